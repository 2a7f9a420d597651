#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What opening Settings and Daily Dua leaves in memory once they are closed again: the running
program (Xvfb, a tray, the window shown) is read before, then after each round of opening both
with the mouse and closing them with Escape, as a user would.

    bench/viewmemory.py build/bin/noorvale [rounds]

Memory is read from /proc/PID/smaps_rollup: PSS (the process's share of every page it maps, what
it costs the machine), its private part, and RSS for comparison; the anchor is the same program
before the first opening, in the same run.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402
from benchhome import program_env  # noqa: E402

TITLE = "Noorvale"
# Sidebar entries of the 1280 × 820 window (window coordinates).
SETTINGS = (83, 420)
DUA = (85, 126)
# A patch of the dashboard that a view's dimmed backdrop covers.
PATCH = (520, 300, 40, 20)


def rollup(pid):
    fields = {}
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and parts[2] == "kB":
                fields[parts[0].rstrip(":")] = int(parts[1]) / 1024.0
    return {"pss": fields.get("Pss", 0.0), "heap": fields.get("Anonymous", 0.0), "rss": fields.get("Rss", 0.0)}


def patch(window):
    x, y, w, h = PATCH
    return bytes(window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data)


def click(x, window, at):
    origin = window.translate_coords(x.display.screen().root, 0, 0)
    sx, sy = -origin.x + at[0], -origin.y + at[1]
    subprocess.run(["xdotool", "mousemove", "--sync", str(sx), str(sy), "click", "1"], env=x.env, check=True)


def open_and_close(x, window, at, settle):
    before = patch(window)
    click(x, window, at)
    x.wait(lambda: patch(window) != before, "the view to open", timeout=10)
    time.sleep(settle)
    subprocess.run(["xdotool", "key", "--window", str(window.id), "Escape"], env=x.env, check=True)
    x.wait(lambda: patch(window) == before, "the view to close", timeout=10)


def show(label, m, base=None):
    if base is None:
        print("%-28s PSS %6.1f MB   anonymous %6.1f MB   RSS %6.1f MB" % (label, m["pss"], m["heap"], m["rss"]))
    else:
        print("%-28s PSS %6.1f MB (%+5.1f)   anonymous %6.1f MB (%+5.1f)   RSS %6.1f MB (%+5.1f)"
              % (label, m["pss"], m["pss"] - base["pss"], m["heap"], m["heap"] - base["heap"],
                 m["rss"], m["rss"] - base["rss"]))


def main(program, rounds):
    x = XSession(tray=True)
    home = tempfile.mkdtemp(prefix="noorvale-viewmemory-")
    env = program_env(x, home)
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        x.wait(lambda: x.visible(TITLE), "the window")
        window = x.shown_window(TITLE)
        time.sleep(5)  # start-up settles
        base = rollup(app.pid)
        show("before opening (the anchor)", base)
        for r in range(1, rounds + 1):
            open_and_close(x, window, SETTINGS, 2.0)  # the city list is read while Settings is open
            open_and_close(x, window, DUA, 1.0)
            time.sleep(3)
            show("after round %d" % r, rollup(app.pid), base)
    finally:
        app.kill()
        app.wait()
        x.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 3)
