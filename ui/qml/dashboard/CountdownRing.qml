// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes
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
    Accessible.name: A11y.countdown(A11y.prayerNamed(nextName.text), Clock.countdown)
    Accessible.description: Clock.nextAt
    Accessible.ignored: !enabled

    // Moves linearly over a second, but only when the change is large enough to be seen: a
    // continuous animation would redraw the window sixty times a second for nothing.
    property real shown: Clock.ringProgress
    readonly property real target: Clock.ringProgress
    onTargetChanged: {
        // Half a pixel along the circumference (2π·52 in the drawing) is the least change seen.
        if (Math.abs(target - shown) * 326.7 * size / 120 >= 0.5 && ring.visible
                && ring.Window.visibility !== Window.Hidden && ring.Window.visibility !== Window.Minimized) {
            anim.from = shown
            anim.to = target
            anim.restart()
        } else {
            anim.stop()
            shown = target
        }
    }
    NumberAnimation {
        id: anim
        target: ring
        property: "shown"
        duration: 1000
        easing.type: Easing.Linear
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: false
        transform: Scale { xScale: ring.size / 120; yScale: ring.size / 120 }
        ShapePath {
            strokeColor: Theme.track
            strokeWidth: 7
            fillColor: "transparent"
            PathAngleArc { centerX: 60; centerY: 60; radiusX: 52; radiusY: 52; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 60; centerY: 60; radiusX: 52; radiusY: 52
                startAngle: -90
                sweepAngle: 360 * ring.shown
            }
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
