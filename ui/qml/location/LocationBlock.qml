// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The place: search any city (results listed over what follows), the current place, and
// detection from the network. Each acts at once, without Save.
ColumnLayout {
    id: block
    spacing: 8
    SectionLabel { text: I18n.strings.lblLocation }

    TextField {
        id: citySearch
        objectName: "citySearch"
        Layout.fillWidth: true
        z: 1 // its result list lies over the lines below it
        placeholderText: "Search any city…"
        Accessible.name: I18n.strings.a11yCity
        Accessible.ignored: parent !== null && !parent.enabled
        placeholderTextColor: Theme.textFaint
        color: Theme.text
        font.pixelSize: Theme.scriptPx(13, text)
        selectByMouse: true
        leftPadding: Theme.px(34)
        rightPadding: 12
        onTextEdited: LocationSearch.input(text)
        Connections {
            target: LocationSearch
            function onFieldCleared() { citySearch.text = "" }
        }
        background: Rectangle {
            implicitHeight: 38
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: citySearch.activeFocus ? Theme.focusRing : Theme.hairline
            FocusRing { control: citySearch; radius: 12 }
            Emoji {
                text: "🔎"
                font.pixelSize: Theme.px(13)
                anchors.verticalCenter: parent.verticalCenter
                x: 12 // on the side of the field's wide padding, which does not mirror
                opacity: 0.7
            }
        }

        // Laid over the content below the field.
        Rectangle {
            id: cityResults
            objectName: "cityResults"
            visible: LocationSearch.resultsShown
            y: citySearch.height + 4
            width: citySearch.width
            height: list.implicitHeight + 8
            radius: 10
            color: Theme.popup
            border.width: 1
            border.color: Theme.hairline
            z: 10
            Column {
                id: list
                x: 4
                y: 4
                width: parent.width - 8
                NvText {
                    objectName: "cityHint"
                    visible: LocationSearch.hint !== ""
                    text: LocationSearch.hint
                    color: Theme.danger
                    width: list.width
                    wrapMode: Text.Wrap
                    padding: 8
                }
                Repeater {
                    model: LocationSearch.results
                    ItemDelegate {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "cityResult_" + index
                        text: modelData.detail ? modelData.name + ", " + modelData.detail : modelData.name
                        function press() { clicked() }
                        Keys.onReturnPressed: press()
                        Keys.onEnterPressed: press()
                        Accessible.onPressAction: press()
                        width: list.width
                        height: 34
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        onClicked: LocationSearch.choose(index)
                        background: Rectangle {
                            radius: 8
                            color: row.hovered || row.visualFocus ? Theme.goldSoft : "transparent"
                            FocusRing { control: row; inset: 0 }
                        }
                        contentItem: Row {
                            spacing: 6
                            NvText {
                                objectName: "cityName"
                                text: row.modelData.name
                                color: Theme.popupText
                                font.pixelSize: Theme.scriptPx(13, text)
                                font.weight: Font.Bold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            NvText {
                                text: row.modelData.detail
                                color: Theme.textMuted
                                font.pixelSize: Theme.scriptPx(12, text)
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, list.width - 60)
                            }
                        }
                    }
                }
                NvText {
                    objectName: "cityMessage"
                    visible: LocationSearch.message !== ""
                    text: LocationSearch.message
                    color: Theme.textMuted
                    padding: 8
                }
            }
        }
    }

    // "Current: <place · zone> · detect from network" on one line; a long place name ends in "…".
    Item {
        id: currentLine
        Layout.fillWidth: true
        implicitHeight: Math.max(currentLabel.implicitHeight, btnIpLocate.implicitHeight)
        NvText {
            id: currentLabel
            objectName: "currentLabel"
            text: I18n.strings.current + I18n.colon
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        NvText {
            id: setLoc
            objectName: "setLoc"
            text: DashboardController.setLoc
            font.pixelSize: Theme.px(12)
            font.weight: Font.Bold
            anchors.left: currentLabel.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, currentLine.width - currentLabel.width - separator.width
                                                     - btnIpLocate.width - 12))
            HoverArea { id: setLocHover }
            ToolTip.visible: setLocHover.containsMouse && truncated
            ToolTip.text: text
        }
        NvText {
            id: separator
            text: " · "
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            anchors.left: setLoc.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
        }
        PlainButton {
            id: btnIpLocate
            objectName: "btnIpLocate"
            hoverEnabled: true
            anchors.left: separator.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            onClicked: LocationSearch.detect()
            enabled: !LocationSearch.detecting
            text: LocationSearch.detecting ? LocationSearch.detectLabel : I18n.strings.detectNetwork
            background: FocusRing { control: btnIpLocate; inset: -3; radius: 6 }
            contentItem: NvText {
                text: btnIpLocate.text
                color: Theme.goldText
                font.pixelSize: Theme.px(12)
                font.weight: Font.Bold
                font.underline: btnIpLocate.hovered
            }
        }
    }

    // The place's zone, to be changed where the nearest city's is the wrong side of a border.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        NvText {
            text: I18n.strings.timeZone + I18n.colon
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
        }
        NvComboBox {
            id: setTz
            objectName: "setTz"
            Layout.preferredWidth: 280
            model: LocationSearch.zones
            value: LocationSearch.zone
            label: I18n.strings.timeZone
            onSelected: v => LocationSearch.setZone(v)
        }
    }

    NvCheckBox {
        id: searchOnline
        objectName: "searchOnline"
        text: I18n.strings.searchOnline
        checked: LocationSearch.searchOnline
        onToggled: LocationSearch.searchOnline = checked
        Connections {
            target: LocationSearch
            function onSearchOnlineChanged() { searchOnline.checked = LocationSearch.searchOnline }
        }
    }
}
