// The top-menu bar's first segment.
import QtQuick

MenuSegment {
}
