// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Noorvale

// The progress ring around the countdown: a circle of radius 52 in a 120 × 120 drawing, drawn
// as far as the clock's progress (0 = empty, 1 = full).
Item {
    id: ring
    property real size: 150
    readonly property real band: size / Theme.textScale // the size at 100 %, which picks the type sizes
    implicitWidth: size
    implicitHeight: size
    // One line for a screen reader: "Asr in 14 minutes 52 seconds", the time after it.
    Accessible.role: Accessible.StaticText
    Accessible.name: A11y.countdown(spokenName, spokenMinutes, Clock.countdownSeconds)
    // What only a new prayer or a new minute changes, looked up in the translations then, not
    // every second.
    readonly property string spokenName: A11y.prayerNamed(nextName.text)
    readonly property int minutesLeft: Math.floor(Clock.countdownSeconds / 60)
    readonly property string spokenMinutes: A11y.hoursMinutes(minutesLeft)
    Accessible.description: Clock.nextAt
    Accessible.ignored: !enabled

    // Every change of the arc draws it anew, so it changes only by what can be seen: half a pixel
    // along the circumference (2π·52 in the drawing), some seconds apart between two prayers. A
    // jump of a few pixels or more (a new prayer, a new place) moves linearly over a second; a
    // continuous animation would redraw the window sixty times a second for nothing.
    readonly property real pixels: 326.7 * size / 120
    property real shown // where the arc is drawn to: the clock's progress, moved as above
    readonly property real target: Clock.ringProgress
    Component.onCompleted: shown = target
    onTargetChanged: {
        const seen = Math.abs(target - shown) * pixels
        const onScreen = ring.visible && ring.Window.visibility !== Window.Hidden
                && ring.Window.visibility !== Window.Minimized
        if (seen >= 4 && onScreen) {
            anim.from = shown
            anim.to = target
            anim.restart()
        } else if (seen >= 0.5) {
            anim.stop()
            shown = target
        } else if (!onScreen) {
            anim.stop()
        }
    }
    NumberAnimation {
        id: anim
        objectName: "ringArc"
        target: ring
        property: "shown"
        duration: 1000
        easing.type: Easing.Linear
    }

    // Drawn into an image of its own, again only when the arc or the theme changes; the countdown
    // changing inside it copies back just what the text covered. (A Shape is stroked anew, whole,
    // whenever anything over it changes; a layer is copied whole every frame.)
    Canvas {
        id: arcs
        anchors.fill: parent
        antialiasing: true
        readonly property var look: [ring.shown, ring.size, Theme.track, Theme.gold]
        onLookChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            c.reset()
            c.scale(ring.size / 120, ring.size / 120)
            c.lineWidth = 7
            c.strokeStyle = Theme.track
            c.beginPath()
            c.arc(60, 60, 52, 0, 2 * Math.PI)
            c.stroke()
            c.strokeStyle = Theme.gold
            c.lineCap = "round"
            c.beginPath()
            c.arc(60, 60, 52, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * ring.shown)
            c.stroke()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 2
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false // an English label
            NvText {
                text: "NEXT · "
                spoken: false
                color: Theme.goldText
                font.pixelSize: Theme.px(ring.band > 120 ? 10 : 9)
                font.weight: Font.ExtraBold
                font.letterSpacing: 1
            }
            NvText {
                id: nextName
                objectName: "nextName"
                spoken: false
                text: DashboardExtras.nextName || Clock.nextName
                color: Theme.goldText
                font.pixelSize: Theme.px(ring.band > 120 ? 10 : 9)
                font.weight: Font.ExtraBold
                font.letterSpacing: 1
            }
        }
        TabularText {
            objectName: "countdown"
            spoken: false
            text: Clock.countdown
            pixelSize: ring.band > 140 ? 21 : ring.band > 120 ? 18 : 16
            weight: Font.ExtraBold
            anchors.horizontalCenter: parent.horizontalCenter
        }
        NvText {
            objectName: "nextAt"
            spoken: false
            text: Clock.nextAt
            color: Theme.textMuted
            font.pixelSize: Theme.px(11)
            font.weight: Font.DemiBold
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
