# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: the real program, hidden in the tray, at a place where Dhuhr is a minute or two
away. The prayer-time notification arrives on a private D-Bus session with its title and body, the
adhan plays on a PulseAudio null sink, and the notification's "Stop adhan" stops it."""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from xsession import XSession  # noqa: E402

SKIP = 77
TITLE = "Noorvale"


def dhuhr_ms(times, lon, date):
    out = subprocess.run([times, "--lat", "0", "--lon", "%.6f" % lon, "--date", date, "--format", "json"],
                         check=True, capture_output=True, text=True).stdout
    iso = json.loads(out)["dhuhr"]
    return datetime.datetime.strptime(iso, "%Y-%m-%dT%H:%M:%S.%fZ").replace(tzinfo=datetime.timezone.utc).timestamp() * 1000


def place_with_dhuhr_soon(times):
    """A longitude on the equator where today's (UTC) Dhuhr is 80 to 150 s away."""
    now = time.time() * 1000
    date = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d")
    lo, hi = -180.0, 180.0  # Dhuhr comes earlier the further east
    target = now + 115_000
    for _ in range(60):
        mid = (lo + hi) / 2
        if dhuhr_ms(times, mid, date) > target:
            lo = mid
        else:
            hi = mid
    # Dhuhr moves in whole minutes: one side of the step found is 80 to 150 s away.
    for lon in (round(lo, 6), round(hi, 6)):  # the very longitude the program will be given
        at = dhuhr_ms(times, lon, date)
        if now + 80_000 <= at <= now + 150_000:
            return lon, at
    return None


def start_dbus(tmp):
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, text=True)
    return daemon, daemon.stdout.readline().strip()


def start_pulse(tmp):
    runtime = os.path.join(tmp, "pulse-run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=tmp)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    pulse = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-level=error",
                              "--load=module-native-protocol-unix auth-anonymous=1",
                              "--load=module-null-sink sink_name=test"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = "unix:" + os.path.join(runtime, "pulse", "native")
    for _ in range(100):
        if subprocess.run(["pactl", "--server", server, "info"], capture_output=True).returncode == 0:
            return pulse, server
        time.sleep(0.1)
    pulse.kill()
    return None, None


def sink_inputs(server):
    """The streams that are sounding (a paused stream stays, corked, and is silent)."""
    out = subprocess.run(["pactl", "--server", server, "list", "sink-inputs"], capture_output=True, text=True).stdout
    return [block for block in out.split("Sink Input #")[1:] if "Corked: no" in block]


def wait_for(condition, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def main(program, times):
    found = place_with_dhuhr_soon(times)
    if not found:
        print("skipped: no place has today's Dhuhr a minute or two away right now (near midnight UTC)")
        return SKIP
    lon, dhuhr = found
    for tool in ("pulseaudio", "pactl", "dbus-daemon"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/setup installs it)" % tool)
            return SKIP

    tmp = tempfile.mkdtemp(prefix="noorvale-reminder-")
    procs = []
    x = None
    try:
        pulse, pulse_server = start_pulse(tmp)
        if not pulse:
            print("skipped: the PulseAudio null sink did not start on this machine")
            return SKIP
        procs.append(pulse)
        bus, address = start_dbus(tmp)
        procs.append(bus)
        env_bus = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        notes = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "notifyserver.py")],
                                 env=env_bus, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        procs.append(notes)
        assert json.loads(notes.stdout.readline()).get("ready")

        x = XSession(tray=True)
        data = os.path.join(tmp, "data", "Noorvale")
        os.makedirs(data)
        with open(os.path.join(data, "nv.json"), "w") as f:
            json.dump({"eula": True, "location": {"name": "Equator", "lat": 0, "lon": lon, "tz": "UTC"}}, f)
        runtime = os.path.join(tmp, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(x.env, DBUS_SESSION_BUS_ADDRESS=address, PULSE_SERVER=pulse_server,
                   XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_RUNTIME_DIR=runtime, HOME=tmp,
                   XDG_CACHE_HOME=os.path.join(tmp, "cache"),
                   QT_QUICK_BACKEND="software")
        env.pop("QT_QPA_PLATFORM", None)
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(app)

        x.wait(lambda: x.visible(TITLE), "the window")
        x.close_request(TITLE)
        x.wait(lambda: not x.visible(TITLE), "the window to hide")
        assert not sink_inputs(pulse_server), "nothing plays before the prayer"

        wait_seconds = (dhuhr - time.time() * 1000) / 1000 + 15
        note = json.loads(wait_for(lambda: notes.stdout.readline(), wait_seconds, "the prayer notification"))
        received = time.time() * 1000
        assert note["app"] == "Noorvale", note
        assert note["desktop_entry"] == "com.noorvale.Noorvale", note  # the application id
        assert note["summary"] == "Noorvale — Dhuhr", note
        expected_time = datetime.datetime.fromtimestamp(dhuhr / 1000, datetime.timezone.utc).strftime("%-I:%M %p")
        assert note["body"] == "It's time for Dhuhr (%s)" % expected_time, note
        assert dhuhr - 1000 <= received <= dhuhr + 5000, "on time: %.1f s from the instant" % ((received - dhuhr) / 1000)
        assert "stop" in note["actions"], note
        # It stays while the adhan plays, as the program's own, with its picture.
        assert note["timeout"] == 0 and note["category"] == "x-noorvale.prayer", note
        assert note["app_icon"] and note["app_icon"] == note["image_path"], note
        if note["app_icon"].startswith("file://"):
            assert os.path.isfile(note["app_icon"][len("file://"):]), note

        wait_for(lambda: sink_inputs(pulse_server), 10, "the adhan on the audio sink")
        time.sleep(2)
        assert sink_inputs(pulse_server), "the adhan keeps playing"
        notes.stdin.write("invoke %d stop\n" % note["id"])
        notes.stdin.flush()
        wait_for(lambda: not sink_inputs(pulse_server), 15, "Stop adhan to stop the playback")
        closed = json.loads(wait_for(lambda: notes.stdout.readline(), 10, "the notification to be withdrawn"))
        assert closed == {"closed": note["id"]}, closed
        assert app.poll() is None, "still running in the tray"
        print("e2e: Dhuhr notified on time, adhan played hidden in the tray, stopped from the notification, "
              "which was then withdrawn")
        return 0
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.kill()
                p.wait()
        if x:
            x.close()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
