#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up as a user sees it: from exec to the window mapped, to its first frame, and to the first
frame that shows the clock, for the program and for a bare Qt Quick window with a clock (the
anchor), started in turns in one X server (Xvfb, with a tray), after one start of each not counted.

    bench/startup.py build/bin/noorvale build/bin/noorvale-bare-window [runs]

A frame is what the program puts into its window (X damage); the clock counts as painted once its
place in the window holds both light text and the dark ground.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402
from benchhome import program_env  # noqa: E402

# Where each window draws its clock (window coordinates, 1280 × 820, dark theme): the program's
# large time of day, the anchor's only text.
TARGETS = {
    "program": {"title": "Noorvale", "clock": (284, 130, 340, 52)},
    "anchor": {"title": "Bare window", "clock": (24, 80, 340, 52)},
}


def clock_shown(window, rect):
    x, y, w, h = rect
    try:
        data = window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
    except Exception:
        return False
    light = dark = 0
    for i in range(0, len(data), 4):
        b, g, r = data[i], data[i + 1], data[i + 2]
        if min(r, g, b) > 200:
            light += 1
        elif max(r, g, b) < 48:
            dark += 1
    return light > 150 and dark > 150


def title_of(x, window):
    net_name = x.display.intern_atom("_NET_WM_NAME")
    utf8 = x.display.intern_atom("UTF8_STRING")
    try:
        prop = window.get_full_property(net_name, utf8)
        return prop.value.decode() if prop else (window.get_wm_name() or "")
    except Exception:
        return ""


def start_once(x, program, env, target, timeout=20.0):
    """Seconds from exec to the window mapped, to its first frame, to the clock shown."""
    d = x.display
    t_map = t_frame = t_clock = None
    window = None
    t0 = time.monotonic()
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while t_clock is None:
            if time.monotonic() - t0 > timeout:
                raise AssertionError("%s: no clock within %.0f s" % (program, timeout))
            if not d.pending_events():
                time.sleep(0.0005)
                continue
            e = d.next_event()
            now = time.monotonic() - t0
            if e.type == X.CreateNotify:
                e.window.damage_create(damage.DamageReportNonEmpty)
            elif e.type == X.MapNotify and window is None and title_of(x, e.window) == target["title"]:
                window, t_map = e.window, now
            elif e.type == d.extension_event.DamageNotify and window is not None \
                    and e.drawable.id == window.id:
                d.damage_subtract(e.damage)
                if t_frame is None:
                    t_frame = now
                if clock_shown(window, target["clock"]):
                    t_clock = time.monotonic() - t0
        return t_map, t_frame, t_clock
    finally:
        app.terminate()
        try:
            app.wait(5)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
        d.sync()
        while d.pending_events():
            d.next_event()


def main(program, anchor, runs):
    x = XSession(tray=True)
    home = tempfile.mkdtemp(prefix="noorvale-startup-")
    try:
        # A black root: before its first frame a window shows nothing that looks like text.
        root = x.display.screen().root
        root.change_attributes(background_pixel=x.display.screen().black_pixel,
                               event_mask=X.SubstructureNotifyMask)
        root.clear_area()
        x.display.damage_query_version()
        x.display.sync()
        env = program_env(x, home)
        results = {"program": [], "anchor": []}
        for i in range(runs + 1):  # the first start of each fills the caches and is not counted
            for name, path in (("program", program), ("anchor", anchor)):
                r = start_once(x, path, env, TARGETS[name])
                if i > 0:
                    results[name].append(r)
                time.sleep(0.3)
        print("%d starts each, in turns; seconds from exec, median (min–max)" % runs)
        print("%-8s %-22s %-22s %-22s" % ("", "window mapped", "first frame", "clock shown"))
        for name in ("program", "anchor"):
            cols = []
            for k in range(3):
                v = [r[k] for r in results[name]]
                cols.append("%.3f (%.3f–%.3f)" % (statistics.median(v), min(v), max(v)))
            print("%-8s %-22s %-22s %-22s" % (name, *cols))
        ratios = [a[2] / b[2] for a, b in zip(results["program"], results["anchor"])]
        print("clock shown, program / anchor, pair by pair: median %.2f (%.2f–%.2f)"
              % (statistics.median(ratios), min(ratios), max(ratios)))
    finally:
        x.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 10)
