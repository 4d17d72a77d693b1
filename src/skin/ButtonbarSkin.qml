// The segmented bar of pages and top menus; see SegmentedBar for its use.
import QtQuick

SegmentedBar {
    spacing: Theme.spaceTiny
    firstButton: ButtonBarButtonSkinLeft {
    }
    middleButton: ButtonBarButtonSkinMiddle {
    }
    lastButton: ButtonBarButtonSkinRight {
    }
}
