// The top-menu bar's last segment.
import QtQuick

MenuSegment {
}
