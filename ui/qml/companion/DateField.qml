// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// A date: typed as YYYY-MM-DD or picked from a month grid. `value` is the ISO date, or "" for an
// empty field or a text that is no date; `edited` reports each change the user makes.
RowLayout {
    id: root
    property alias text: field.text
    property string label // what a screen reader calls the field
    readonly property string value: isoOf(field.text)
    signal edited(string date)
    spacing: 6

    function isoOf(t) {
        const m = /^\s*(\d{4})-(\d{2})-(\d{2})\s*$/.exec(t)
        if (!m)
            return ""
        const y = Number(m[1]), mo = Number(m[2]), d = Number(m[3])
        const dt = new Date(Date.UTC(y, mo - 1, d))
        return dt.getUTCFullYear() === y && dt.getUTCMonth() === mo - 1 && dt.getUTCDate() === d ? m[1] + "-" + m[2] + "-" + m[3] : ""
    }
    function pad(n) { return n < 10 ? "0" + n : String(n) }
    function pick(y, m, d) {
        field.text = y + "-" + pad(m) + "-" + pad(d)
        picker.close()
        root.edited(root.isoOf(field.text))
    }

    TextField {
        id: field
        objectName: root.objectName + "Text"
        font.family: Theme.uiFamily
        Layout.fillWidth: true
        placeholderText: "YYYY-MM-DD"
        placeholderTextColor: Theme.textFaint
        color: Theme.text
        font.pixelSize: Theme.px(13)
        selectByMouse: true
        inputMethodHints: Qt.ImhDate
        Accessible.name: root.label
        Accessible.ignored: parent !== null && !parent.enabled
        validator: RegularExpressionValidator { regularExpression: /[0-9-]{0,10}/ }
        LayoutMirroring.enabled: false
        onTextEdited: root.edited(root.isoOf(text))
        background: Rectangle {
            implicitHeight: 38
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: field.activeFocus ? Theme.focusRing : Theme.hairline
            FocusRing { control: field; radius: 12 }
        }
    }

    NvButton {
        id: opener
        objectName: root.objectName + "Pick"
        //% "Choose a date"
        Accessible.name: qsTrId("a11yChooseDate")
        implicitWidth: 40
        implicitHeight: 38
        hoverEnabled: true
        contentItem: Emoji { text: "📅"; font.pixelSize: Theme.px(15); horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
        background: Rectangle {
            radius: 10
            color: opener.hovered ? Theme.fillHover : Theme.fill
            border.width: 1
            border.color: Theme.hairline
            FocusRing { control: opener; radius: 12 }
        }
        onClicked: {
            const v = root.value
            const now = new Date()
            picker.year = v ? Number(v.substr(0, 4)) : now.getFullYear()
            picker.month = v ? Number(v.substr(5, 2)) : now.getMonth() + 1
            picker.open()
        }
    }

    Popup {
        id: picker
        objectName: root.objectName + "Grid"
        property int year: 2000
        property int month: 1 // 1..12
        y: opener.height + 4
        x: root.width - width
        width: 266
        padding: 10
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // While the grid is open, Escape closes it and not the view beneath.
        onOpened: Popups.open++
        onClosed: Popups.open = Math.max(0, Popups.open - 1)
        Component.onDestruction: if (visible) Popups.open = Math.max(0, Popups.open - 1)
        background: Rectangle { radius: 12; color: Theme.popup; border.width: 1; border.color: Theme.hairline }
        readonly property var monthNames: ["January", "February", "March", "April", "May", "June", "July",
                                           "August", "September", "October", "November", "December"]
        // A day of the grid, declared outside the content so that nothing in it carries an id.
        readonly property Component dayCell: Component {
            NvButton {
                id: cell
                required property var modelData
                width: 32; height: 28
                // The style's padding leaves 16 px: too little for the wider two-digit days ("20").
                padding: 0
                horizontalPadding: 0
                enabled: modelData > 0
                opacity: modelData > 0 ? 1 : 0
                hoverEnabled: true
                objectName: modelData > 0 ? root.objectName + "Day_" + modelData : ""
                readonly property bool chosen: root.value === picker.year + "-" + root.pad(picker.month) + "-" + root.pad(modelData)
                contentItem: NvText {
                    text: I18n.inDigits(String(cell.modelData), I18n.digits)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: cell.chosen ? Theme.textOnGold : Theme.popupText
                    font.weight: cell.chosen ? Font.ExtraBold : Font.Medium
                }
                background: Rectangle {
                    radius: 7
                    color: cell.chosen ? Theme.goldStrong : cell.hovered ? Theme.fillHover : "transparent"
                    FocusRing { control: cell; radius: 8 }
                }
                onClicked: root.pick(picker.year, picker.month, modelData)
            }
        }
        function step(n) {
            let m = month + n, y = year
            if (m < 1) { m = 12; --y }
            if (m > 12) { m = 1; ++y }
            month = m; year = y
        }
        contentItem: ColumnLayout {
            spacing: 6
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            RowLayout {
                Layout.fillWidth: true
                PillButton {
                    text: "‹"
                    onClicked: picker.step(-1)
                    //% "Previous month"
                    Accessible.name: qsTrId("a11yPrevMonth")
                }
                NvText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: picker.monthNames[picker.month - 1] + " " + I18n.inDigits(String(picker.year), I18n.digits)
                    color: Theme.popupText
                    font.weight: Font.ExtraBold
                }
                PillButton {
                    text: "›"
                    onClicked: picker.step(1)
                    //% "Next month"
                    Accessible.name: qsTrId("a11yNextMonth")
                }
            }
            Grid {
                columns: 7
                spacing: 2
                Repeater {
                    model: ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
                    NvText {
                        required property var modelData
                        width: 32; height: 22
                        text: modelData
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.px(11)
                        font.weight: Font.Bold
                    }
                }
                Repeater {
                    // Leading blanks up to the first weekday, then the days of the month.
                    model: {
                        const lead = new Date(Date.UTC(picker.year, picker.month - 1, 1)).getUTCDay()
                        const days = new Date(Date.UTC(picker.year, picker.month, 0)).getUTCDate()
                        const cells = []
                        for (let i = 0; i < lead; ++i) cells.push(0)
                        for (let d = 1; d <= days; ++d) cells.push(d)
                        return cells
                    }
                    delegate: picker.dayCell
                }
            }
        }
    }
}
