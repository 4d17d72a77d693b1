// The groove of the slider.
import QtQuick

ToggleTrackSkin {
    color: Theme.outline
}
