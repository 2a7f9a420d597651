// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// A minute adjustment: free text (Save reads it as a number) with a spinner within the limit.
ColumnLayout {
    id: field
    property string key
    property string name
    property alias text: input.text
    signal edited(string text)
    spacing: 4

    function step(direction) { input.text = SettingsPanel.stepAdjust(field.key, direction) }

    NvText {
        text: field.name
        color: Theme.textMuted
        font.pixelSize: Theme.px(11)
        font.weight: Font.Bold
        Layout.alignment: Qt.AlignHCenter
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.px(36)
        radius: 10
        color: Theme.input
        border.width: 1
        border.color: input.activeFocus ? Theme.focusRing : Theme.hairline
        FocusRing { control: input; radius: 12 }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            spacing: 0
            TextInput {
                id: input
                objectName: "adj_" + field.key
                Layout.fillWidth: true
                color: Theme.text
                font.pixelSize: Theme.px(14)
                font.weight: Font.Bold
                horizontalAlignment: TextInput.AlignHCenter
                selectByMouse: true
                clip: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Accessible.role: Accessible.EditableText
                Accessible.name: I18n.strings.a11yAdjust.arg(field.name)
                Accessible.ignored: !enabled
                onTextEdited: field.edited(text)
                // The arrow keys step like the spinner.
                Keys.onUpPressed: field.step(1)
                Keys.onDownPressed: field.step(-1)
            }
            Column {
                Layout.preferredWidth: Theme.px(18)
                Repeater {
                    model: [1, -1]
                    PlainButton {
                        id: stepper
                        required property int modelData
                        objectName: modelData > 0 ? "adjUp_" + field.key : "adjDown_" + field.key
                        width: Theme.px(18)
                        height: Theme.px(16)
                        focusPolicy: Qt.NoFocus // the field's own Up and Down keys do this
                        Accessible.name: (modelData > 0 ? I18n.strings.a11yAdjLater : I18n.strings.a11yAdjEarlier).arg(field.name)
                        contentItem: NvText {
                            text: stepper.modelData > 0 ? "▴" : "▾"
                            color: Theme.textMuted
                            font.pixelSize: Theme.px(11)
                            horizontalAlignment: Text.AlignHCenter
                        }
                        onClicked: field.step(modelData)
                    }
                }
            }
        }
    }
}
