// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

CheckBox {
    id: control
    font.pixelSize: Theme.px(13)
    spacing: 10
    // Return and Enter tick it as Space does. A screen reader's Toggle or Press goes the user's way,
    // through `toggled`, so what the box drives follows (Qt's own would only flip `checked`).
    function press() {
        if (!enabled)
            return
        toggle()
        toggled()
        clicked()
    }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onToggleAction: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
    indicator: Rectangle {
        implicitWidth: Theme.px(18)
        implicitHeight: Theme.px(18)
        x: control.mirrored ? control.width - width - control.leftPadding : control.leftPadding
        y: (control.height - height) / 2
        radius: 5
        color: control.checked ? Theme.goldStrong : Theme.input
        FocusRing { control: control; radius: 7 }
        border.width: 1
        border.color: control.checked ? Theme.goldStrong : Theme.dim(0.3)
        NvText {
            anchors.centerIn: parent
            text: "✓"
            visible: control.checked
            color: Theme.textOnGold
            font.pixelSize: Theme.px(13)
            font.weight: Font.ExtraBold
        }
    }
    contentItem: NvText {
        text: control.text
        font: control.font
        color: Theme.textSoft
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }
}
