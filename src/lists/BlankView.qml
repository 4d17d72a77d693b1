// Stands in for a route that has no page yet.
import QtQuick
import Pavilo.Shell

Item {
    required property Page page
}
