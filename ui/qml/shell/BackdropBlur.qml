// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Qt5Compat.GraphicalEffects

// The frame blurred behind a view or the gate; loaded only where the scene graph can blur.
FastBlur {
    radius: 24
}
