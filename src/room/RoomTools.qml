// The small round buttons over the video: effects, and the aspect and rotation or the camera.
import QtQuick
import Pavilo.Skin
import Pavilo.Room

Row {
    id: tools

    required property BroadcastingViewPage page

    component Tool: IconButton {
        size: 90
        overVideo: true
        focusPolicy: Qt.NoFocus
    }

    spacing: 18

    Tool {
        objectName: "efxBtn"
        icon.name: tools.page.chatComponent.efxOn ? "sparkles" : "sparkles_off"
        text: "효과음"
        onClicked: tools.page.chatComponent.efxHandler()
    }

    Tool {
        objectName: "broRateIconBtn"
        visible: tools.page.orientation.followsPhone
        text: "화면 비율"
        onClicked: tools.page.clickViewRate()

        contentItem: PlainLabel {
            text: tools.page.video.wideAspect ? "16:9" : "4:3"
            color: Theme.textOnDark
            font.pixelSize: 27
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Tool {
        objectName: "broRotationIconBtn"
        visible: tools.page.orientation.followsPhone
        icon.name: tools.page.orientation.autoOrientBoo ? "rotate" : "lock"
        text: "화면 회전"
        onClicked: tools.page.orientation.broadRotationClick()
    }

    Tool {
        objectName: "cameraButton"
        visible: tools.page.isCaster
        icon.name: "camera_switch"
        text: "카메라 전환"
        onClicked: tools.page.video.changeCamera()
    }
}
