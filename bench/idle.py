#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program costs visible and idle on the dashboard, beside a bare software-rendered Qt
Quick window with a clock that changes once a second (the anchor), both on screen in one X server
(Xvfb, with a tray) over the same seconds.

    bench/idle.py build/bin/noorvale build/bin/noorvale-bare-window [seconds] [rounds]
    bench/idle.py --callgrind build/bin/noorvale build/bin/noorvale-bare-window [seconds]

The first form reads each process's time on a CPU (/proc/PID/schedstat, nanoseconds) over each
round. The second runs both under valgrind (callgrind) and counts the instructions each executes
in the same seconds once started and settled: the same figure on a quiet or a busy machine, and
the functions they go to (callgrind_annotate on the files it names).
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402
from benchhome import program_env  # noqa: E402

TITLES = {"program": "Noorvale", "anchor": "Bare window"}


def cpu_ns(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0])


def stop(apps):
    for p in apps:
        p.terminate()
    for p in apps:
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def by_schedstat(x, env, programs, seconds, rounds):
    apps = {name: subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for name, path in programs.items()}
    try:
        for name in apps:
            x.wait(lambda: x.visible(TITLES[name]), "the window of " + name)
        time.sleep(5)  # start-up settles
        shares = {name: [] for name in apps}
        for _ in range(rounds):
            c0 = {name: cpu_ns(p.pid) for name, p in apps.items()}
            t0 = time.monotonic()
            time.sleep(seconds)
            c1 = {name: cpu_ns(p.pid) for name, p in apps.items()}
            t1 = time.monotonic()
            for name in apps:
                shares[name].append(100.0 * (c1[name] - c0[name]) / 1e9 / (t1 - t0))
        print("visible and idle, %d rounds of %.0f s, both on screen at once: %% of one core" % (rounds, seconds))
        for name in apps:
            v = shares[name]
            print("%-8s median %.3f %%  (%.3f–%.3f)" % (name, statistics.median(v), min(v), max(v)))
        ratios = [a / b for a, b in zip(shares["program"], shares["anchor"]) if b > 0]
        if ratios:
            print("program / anchor, round by round: median %.2f (%.2f–%.2f)"
                  % (statistics.median(ratios), min(ratios), max(ratios)))
    finally:
        stop(apps.values())


def by_callgrind(x, env, programs, seconds, home):
    apps, outs = {}, {}
    for name, path in programs.items():
        outs[name] = os.path.join(home, "callgrind.%s" % name)
        apps[name] = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + outs[name], path],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for name in apps:
            x.wait(lambda: x.visible(TITLES[name]), "the window of " + name, timeout=300)
        time.sleep(20)  # start-up settles, at valgrind's pace
        for p in apps.values():  # counting starts now
            subprocess.run(["callgrind_control", "--zero", str(p.pid)], check=True, capture_output=True)
        time.sleep(seconds)
        for p in apps.values():
            subprocess.run(["callgrind_control", "--dump", str(p.pid)], check=True, capture_output=True)
    finally:
        stop(apps.values())
    counts = {}
    for name, out in outs.items():
        dump = out + ".1"  # the dump asked for above; the one at exit is left aside
        total = 0
        with open(dump) as fh:
            for line in fh:
                if line.startswith("totals:") or line.startswith("summary:"):
                    total = int(line.split()[1])
        counts[name] = total
        keep = os.path.join(tempfile.gettempdir(), "noorvale-idle-callgrind.%s" % name)
        shutil.copy(dump, keep)
        print("%-8s %.2f million instructions a second over %.0f s   (%s)" % (name, total / seconds / 1e6, seconds, keep))
    if counts.get("anchor"):
        print("program / anchor: %.2f" % (counts["program"] / counts["anchor"]))


def main(args):
    callgrind = args[0] == "--callgrind"
    if callgrind:
        args = args[1:]
    programs = {"program": args[0], "anchor": args[1]}
    seconds = float(args[2]) if len(args) > 2 else (20.0 if callgrind else 30.0)
    rounds = int(args[3]) if len(args) > 3 else 5
    x = XSession(tray=True)
    home = tempfile.mkdtemp(prefix="noorvale-idle-")
    try:
        env = program_env(x, home)
        if callgrind:
            by_callgrind(x, env, programs, seconds, home)
        else:
            by_schedstat(x, env, programs, seconds, rounds)
    finally:
        x.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
