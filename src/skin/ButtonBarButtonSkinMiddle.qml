// The top-menu bar's middle segment.
import QtQuick

MenuSegment {
}
