// The popup bar's middle segment.
import QtQuick

MenuSegment {
}
