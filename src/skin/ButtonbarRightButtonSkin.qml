// The popup bar's last segment.
import QtQuick

ButtonbarLeftButtonSkin {
}
