// The segmented bar inside popups; see SegmentedBar for its use.
import QtQuick

SegmentedBar {
    implicitHeight: 108
    spacing: Theme.spaceTiny
    firstButton: ButtonbarLeftButtonSkin {
    }
    middleButton: ButtonbarCenterButtonSkin {
    }
    lastButton: ButtonbarRightButtonSkin {
    }
}
