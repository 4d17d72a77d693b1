// The room's bottom button with a cyan label.
import QtQuick

BroadcastingViewBottomButtonSkin {
    restingLabelColor: "#04D4FC"
}
