#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a status bar's call of noorvale-times costs: wall time and peak resident memory of
`--next --city NAME --format waybar`, the first time (the city list is read) and once the name is
remembered, side by side with the same call for a place stored by the desktop program (the
anchor), in turns within one run. Medians of the runs, and the slowest.

    bench/statusbar.py build/bin/noorvale-times [runs] [city]
"""

import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def run(binary, args, env):
    start = time.monotonic()
    child = subprocess.Popen([binary] + args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s %s failed" % (binary, " ".join(args)))
    return wall * 1000, usage.ru_maxrss / 1024  # ms, MiB


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/bin/noorvale-times"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    city = sys.argv[3] if len(sys.argv) > 3 else "London"
    with tempfile.TemporaryDirectory() as home:
        data, stored, cache = (os.path.join(home, d) for d in ("data", "stored", "cache"))
        os.makedirs(os.path.join(stored, "Noorvale"))
        with open(os.path.join(stored, "Noorvale", "nv.json"), "w") as f:
            json.dump({"location": {"name": city, "lat": 51.50853, "lon": -0.12574, "tz": "Europe/London"}}, f)
        base = dict(os.environ, XDG_DATA_HOME=data, XDG_CACHE_HOME=cache)
        by_city = ["--next", "--city", city, "--format", "waybar"]
        cases = {
            "--city, first time (list read)": (by_city, base, True),
            "--city, remembered": (by_city, base, False),
            "stored place (anchor)": (["--next", "--format", "waybar"], dict(base, XDG_DATA_HOME=stored), False),
        }
        figures = {name: [] for name in cases}
        for name, (args, env, _) in cases.items():  # warm-up, and the memory filled
            run(binary, args, env)
        for _ in range(runs):
            for name, (args, env, cold) in cases.items():
                if cold:
                    memory = os.path.join(cache, "Noorvale", "last-city.json")
                    if os.path.exists(memory):
                        os.remove(memory)
                figures[name].append(run(binary, args, env))
                if cold:  # leave the memory for the remembered call
                    run(binary, args, env)
    print("%-32s %12s %12s %14s" % ("call (%d runs each)" % runs, "median ms", "slowest ms", "peak RSS MiB"))
    for name, values in figures.items():
        walls = [w for w, _ in values]
        print("%-32s %12.1f %12.1f %14.1f" % (name, statistics.median(walls), max(walls), max(m for _, m in values)))


if __name__ == "__main__":
    main()
