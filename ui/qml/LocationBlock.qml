import QtQuick
import QtQuick.Layouts
import Noorvale.Core

// The place: its current line (search and detection come with the location work).
ColumnLayout {
    spacing: 8
    SectionLabel { text: I18n.strings.lblLocation }
    Flow {
        Layout.fillWidth: true
        spacing: 4
        NvText {
            text: I18n.strings.current + ": "
            color: Theme.textMuted
            font.pixelSize: 12
        }
        NvText {
            objectName: "setLoc"
            text: Clock.setLoc
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }
}
