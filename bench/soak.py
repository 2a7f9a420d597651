#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak: the real program for simulated days on a clock that libfaketime speeds up, side by side
with the anchor (a bare Qt Quick window whose clock line changes every second) on the same clock.
Each runs under its own Xvfb with a tray and the pointer resting on its window, with a private
D-Bus session and a notification server; the program starts on a record that accepted the
agreement (Houston, the defaults). Reported: resident (RSS) and proportional (PSS) memory at the
end of each simulated day, the notifications of that day, and the growth per day after the first
(a line fitted through the hourly samples).

    bench/soak.py build/bin/noorvale [--days 3] [--rate 120] [--hidden]
        [--anchor build/bin/noorvale-soak-anchor]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NOTIFY_SERVER = os.path.join(HERE, "..", "tests", "e2e", "notifyserver.py")
START = "2025-06-21 00:00:00"  # local time at Houston, the default place
ZONE = "America/Chicago"


def memory_mb(pid):
    """RSS and PSS of a process, from /proc/PID/smaps_rollup."""
    values = {}
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            parts = line.split()
            if parts[0] in ("Rss:", "Pss:"):
                values[parts[0]] = int(parts[1]) / 1024
    return values["Rss:"], values["Pss:"]


def slope_per_day(samples):
    """Least-squares growth of (day, MB) samples, in MB a day."""
    n = len(samples)
    if n < 2:
        return 0.0
    mx = sum(d for d, _ in samples) / n
    my = sum(m for _, m in samples) / n
    var = sum((d - mx) ** 2 for d, _ in samples)
    return sum((d - mx) * (m - my) for d, m in samples) / var if var else 0.0


class Run:
    """One program under its own display, session bus and sped-up clock."""

    def __init__(self, name, argv, rate):
        self.name = name
        self.x = XSession(tray=True)
        self.home = tempfile.mkdtemp(prefix="noorvale-soak-")
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        data = os.path.join(self.home, "data", "Noorvale")
        os.makedirs(data)
        with open(os.path.join(data, "nv.json"), "w") as f:
            json.dump({"eula": True}, f)
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.bus.stdout.readline().strip()
        env = dict(self.x.env, XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_RUNTIME_DIR=runtime,
                   HOME=self.home, DBUS_SESSION_BUS_ADDRESS=address, TZ=ZONE)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("QT_QUICK_BACKEND", None)
        self.notices = 0
        self.server = subprocess.Popen(["/usr/bin/python3", NOTIFY_SERVER], env=env, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._count_notices, daemon=True).start()
        time.sleep(1)  # the server owns its name before the program asks for it
        # FAKETIME_DONT_RESET: children (the media framework's helpers) keep the same clock.
        env.update(FAKETIME_DONT_RESET="1")
        self.app = subprocess.Popen(["faketime", "-f", "@%s x%g" % (START, rate)] + argv, env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x.wait(lambda: self.x.visible("Noorvale") or self.app.poll() is not None, "the window of " + name, 60)
        # The pointer rests on the window, as a user's does on a clock left open.
        root = self.x.display.screen().root
        root.warp_pointer(self.x.display.screen().width_in_pixels // 2, self.x.display.screen().height_in_pixels // 2)
        self.x.display.sync()
        self.samples = []  # (simulated day, rss, pss)

    def _count_notices(self):
        for _ in self.server.stdout:
            self.notices += 1

    def pid(self):
        """The program itself: faketime runs it as its child (or becomes it)."""
        try:
            with open("/proc/%d/task/%d/children" % (self.app.pid, self.app.pid)) as f:
                children = [int(c) for c in f.read().split()]
        except OSError:
            children = []
        return children[0] if children else self.app.pid

    def sample(self, day):
        rss, pss = memory_mb(self.pid())
        self.samples.append((day, rss, pss))
        return rss, pss

    def close(self):
        self.app.terminate()
        try:
            self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.app.kill()
            self.app.wait()
        for p in (self.server, self.bus):
            p.kill()
            p.wait()
        self.x.close()
        shutil.rmtree(self.home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--days", type=int, default=3)
    parser.add_argument("--rate", type=float, default=120.0, help="simulated seconds per real second")
    parser.add_argument("--anchor", default=os.path.join(os.path.dirname(os.path.abspath(sys.argv[0])), "..", "build",
                                                         "bin", "noorvale-soak-anchor"))
    parser.add_argument("--hidden", action="store_true", help="start the program in the tray (--hidden)")
    args = parser.parse_args()
    if not shutil.which("faketime"):
        sys.exit("soak: the faketime command is missing (Debian package faketime; ./scripts/setup installs it)")

    argv = [args.program] + (["--hidden"] if args.hidden else [])
    runs = [Run("noorvale", argv, args.rate), Run("anchor", [args.anchor], args.rate)]
    hour = 3600.0 / args.rate  # real seconds per simulated hour
    print("%d simulated days at x%g (an hour every %.1f s), pointer on the window%s" %
          (args.days, args.rate, hour, ", program in the tray" if args.hidden else ""))
    print("%-4s  %-22s  %-22s  %s" % ("day", "noorvale RSS / PSS MB", "anchor RSS / PSS MB", "notices that day"))
    start = time.monotonic()
    notices_before = 0
    try:
        for h in range(1, 24 * args.days + 1):
            time.sleep(max(0.0, start + h * hour - time.monotonic()))
            day = h / 24.0
            values = [r.sample(day) for r in runs]
            if h % 24 == 0:
                notices = runs[0].notices - notices_before
                notices_before = runs[0].notices
                print("%-4d  %7.1f / %7.1f       %7.1f / %7.1f       %d" %
                      (h // 24, values[0][0], values[0][1], values[1][0], values[1][1], notices), flush=True)
    finally:
        for r in runs:
            r.close()
    print("growth per day after the first (MB/day):")
    for r in runs:
        later = [s for s in r.samples if s[0] > 1.0]
        print("  %-8s RSS %+6.2f   PSS %+6.2f" % (r.name, slope_per_day([(d, m) for d, m, _ in later]),
                                                 slope_per_day([(d, p) for d, _, p in later])))
    print("real time %.0f s" % (time.monotonic() - start))


if __name__ == "__main__":
    main()
