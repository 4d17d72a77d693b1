// The list of heart stickers.
import QtQuick

ScrollList {
}
