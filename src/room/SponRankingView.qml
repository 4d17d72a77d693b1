// The broadcast's top sponsors. The room gives it its place; it swallows the taps on it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavilo.Skin
import Pavilo.Chat
import Pavilo.Room

T.Pane {
    id: view

    required property SponRankingPanel ranking

    objectName: "sponRankingPanel"
    visible: ranking.shown
    padding: Theme.space

    background: Rectangle {
        color: Theme.darkSurface
    }

    contentItem: ColumnLayout {
        spacing: Theme.spaceSmall

        RowLayout {
            spacing: Theme.spaceSmall

            Icon {
                name: "trophy"
                color: Theme.gold
                size: 66
            }

            PlainLabel {
                Layout.fillWidth: true
                text: view.ranking.title
                color: Theme.textOnDark
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
            }
        }

        Divider {
            color: Theme.darkDivider
        }

        ScrollList {
            id: listSponRanking

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.ranking.rows
            delegate: SponRankingListRenderer {
                required property var modelData

                width: listSponRanking.width
                sponsor: modelData
            }
        }

        RowLayout {
            spacing: Theme.spaceSmall

            PrimaryButton {
                objectName: "sendRankingButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "채팅으로 보내기"
                onClicked: view.ranking.send()
            }

            BasicButton {
                objectName: "closeRankingButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                fillColor: up ? Theme.darkRaised : Qt.lighter(Theme.darkRaised, 1.3)
                labelColor: Theme.textOnDark
                text: "확인"
                onClicked: view.ranking.hide()
            }
        }
    }
}
