#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Footprint of the running program: resident memory and average CPU over 30 s, once with the
window visible and idle, once hidden in the tray. Xvfb, a tray (trayer), a normal start: the
scene graph the program picks, unless a backend is named (software, opengl), as QT_QUICK_BACKEND.

    bench/footprint.py build/bin/noorvale [seconds] [software|opengl]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402
from benchhome import program_env  # noqa: E402

TITLE = "Noorvale"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def measure(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(pid), time.monotonic()
    return 100.0 * (c1 - c0) / (t1 - t0), rss_mb(pid)


def main(program, seconds, backend=None):
    x = XSession(tray=True)
    home = tempfile.mkdtemp(prefix="noorvale-footprint-")
    env = program_env(x, home)
    if backend:
        env["QT_QUICK_BACKEND"] = backend
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        x.wait(lambda: x.visible(TITLE), "the window")
        time.sleep(5)  # start-up settles
        cpu_visible, rss_visible = measure(app.pid, seconds)
        x.close_request(TITLE)
        x.wait(lambda: not x.visible(TITLE), "the window to hide")
        time.sleep(3)
        cpu_hidden, rss_hidden = measure(app.pid, seconds)
        print("scene graph:   %s" % (backend or "the program's choice"))
        print("visible, idle: %5.2f %% of one core, %6.1f MB resident" % (cpu_visible, rss_visible))
        print("hidden (tray): %5.2f %% of one core, %6.1f MB resident" % (cpu_hidden, rss_hidden))
    finally:
        app.kill()
        app.wait()
        x.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30.0, sys.argv[3] if len(sys.argv) > 3 else None)
