// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A select: model of maps, {value, text} unless `valueRole` and `textRole` name other members;
// `currentValue` follows the selection; `selected` is emitted only for the user's own choice.
ComboBox {
    id: control
    property string value
    property bool quick: false // the dashboard's bare, extra-bold selectors
    // What a screen reader calls it ("Voice for Asr"); the value shown follows as its description.
    property string label
    Accessible.name: label !== "" ? label : displayText
    Accessible.description: label !== "" ? displayText : ""
    Accessible.ignored: parent !== null && !parent.enabled
    signal selected(string value)
    textRole: "text"
    valueRole: "value"
    font.pixelSize: Theme.px(quick ? 13 : 13)
    font.weight: quick ? Font.ExtraBold : Font.DemiBold
    hoverEnabled: true
    // Depends on count too, so the selection follows a model that arrives after the value, and on
    // the model, which a new one (the same options in another language) resets to its first row.
    currentIndex: count > 0 && model !== null ? indexOfValue(value) : -1
    // Re-choosing the value already shown is no choice at all.
    onActivated: index => { if (valueAt(index) !== control.value) control.selected(valueAt(index)) }
    implicitHeight: quick ? 24 : 36
    leftPadding: quick ? 2 : 12
    rightPadding: quick ? 2 : 12
    // The bare selectors are as wide as the value they show (the arrow included), measured from the
    // text itself: a width taken before the options arrived would cut the value to nothing.
    TextMetrics {
        id: shown
        font: control.font
        text: control.displayText
    }
    implicitWidth: quick ? Math.ceil(shown.advanceWidth) + 1 + 18 + leftPadding + rightPadding
                         : Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)

    contentItem: NvText {
        text: control.displayText
        font: control.font
        color: control.quick ? Theme.goldText : Theme.text
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.mirrored ? 18 : 0
        rightPadding: control.mirrored ? 0 : 18
    }
    indicator: NvText {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        color: control.quick ? Theme.goldText : Theme.textMuted
        font.pixelSize: Theme.px(12)
    }
    background: Item {
        implicitHeight: control.quick ? 24 : 36
        Rectangle {
            anchors.fill: parent
            visible: !control.quick
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: Theme.hairline
        }
        FocusRing { control: control; inset: control.quick ? -2 : -3; radius: control.quick ? 6 : 12 }
    }
    delegate: ItemDelegate {
        id: item
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        text: modelData[control.textRole]
        highlighted: control.highlightedIndex === index
        contentItem: NvText {
            text: item.text
            color: Theme.popupText
            font.pixelSize: Theme.px(13)
            font.weight: control.currentIndex === item.index ? Font.Bold : Font.Medium
        }
        background: Rectangle {
            color: item.highlighted ? Theme.goldSoft : "transparent"
        }
    }
    popup: Popup {
        onOpened: Popups.open++
        onClosed: Popups.open = Math.max(0, Popups.open - 1)
        Component.onDestruction: if (visible) Popups.open = Math.max(0, Popups.open - 1)
        y: control.height + 2
        margins: 8 // kept inside the window: opens upwards, or shorter and scrolling, where room ends
        width: Math.max(control.width, 220)
        padding: 4
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 360)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }
        background: Rectangle {
            color: Theme.popup
            radius: 10
            border.width: 1
            border.color: Theme.hairline
        }
    }
}
