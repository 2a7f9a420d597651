# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: the real program under Xvfb with a tray, starting with an empty data folder."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from xsession import XSession  # noqa: E402

TITLE = "Noorvale"


def main(program):
    x = XSession(tray=True)
    home = tempfile.mkdtemp(prefix="noorvale-home-")
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(x.env, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"), HOME=home,
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_QUICK_BACKEND", None)  # a normal start
    first = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        x.wait(lambda: x.visible(TITLE), "the window titled Noorvale")
        time.sleep(1)
        # The software scene graph by default: no GL driver (llvmpipe) is loaded, the heavy part
        # of a GPU-less machine's footprint.
        with open("/proc/%d/maps" % first.pid) as f:
            gl = sorted(set(line.split()[-1] for line in f if "/dri/" in line or "libLLVM" in line))
        assert not gl, "a GL driver was loaded: %s" % gl
        window = x.shown_window(TITLE)
        geometry = window.get_geometry()
        assert (geometry.width, geometry.height) == (1280, 820), (geometry.width, geometry.height)
        position = window.translate_coords(x.display.screen().root, 0, 0)
        assert (-position.x, -position.y) == ((1440 - 1280) // 2, (960 - 820) // 2), "centred on the screen"
        hints = window.get_wm_normal_hints()
        assert (hints.min_width, hints.min_height) == (1024, 700), (hints.min_width, hints.min_height)

        x.close_request(TITLE)
        x.wait(lambda: not x.visible(TITLE), "the window to hide on a close request")
        time.sleep(0.5)
        assert first.poll() is None, "the program must keep running after a close request"

        second = subprocess.run([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
        assert second.returncode == 0, "a second start exits with status 0, got %d" % second.returncode
        x.wait(lambda: x.visible(TITLE), "the running instance to show its window")
        assert first.poll() is None
        shown = [w for w, mapped in x.windows(TITLE) if mapped]
        assert len(shown) == 1, "one window on screen: the second start made none"

        # The agreement gate is up (empty data folder): Tab from its check box to Decline, Space.
        x.keys(TITLE, "Tab", "space")
        code = first.wait(30)
        assert code == 0, "quit_app ends the process with status 0, got %d" % code
        assert not os.path.exists(os.path.join(home, "data", "Noorvale", "nv.json")), \
            "declining stores nothing"
        hidden_start(program, x, env, home)
        print("e2e: window, close to tray, single instance, quit and the hidden start all behave")
    except BaseException:
        first.kill()
        output = first.communicate()[0].decode(errors="replace")
        print("program output:\n" + output, file=sys.stderr)
        raise
    finally:
        x.close()
        shutil.rmtree(home, ignore_errors=True)


def hidden_start(program, x, env, home):
    """As the login session starts it: `--hidden` with the agreement accepted waits in the tray."""
    data = os.path.join(home, "data", "Noorvale")
    os.makedirs(data, mode=0o700, exist_ok=True)
    with open(os.path.join(data, "nv.json"), "w") as f:
        f.write('{"eula":true}')
    # What a save killed before its rename leaves: the next start removes it.
    leftover = os.path.join(data, ".nv.json.tmp-0badc0de")
    with open(leftover, "w") as f:
        f.write('{"eula":tr')
    p = subprocess.Popen([program, "--hidden"], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        time.sleep(4)  # time enough for a window that would show
        assert p.poll() is None, "the hidden start must keep running"
        assert not [w for w, mapped in x.windows(TITLE) if mapped], "--hidden shows no window"
        assert not os.path.exists(leftover), "the start removes what a cut-short save left"
        # Clicking the launcher (a second start) shows the waiting one.
        second = subprocess.run([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
        assert second.returncode == 0, "a second start exits with status 0, got %d" % second.returncode
        x.wait(lambda: x.visible(TITLE), "the hidden instance to show its window")
    except BaseException:
        p.kill()
        print("hidden start output:\n" + p.communicate()[0].decode(errors="replace"), file=sys.stderr)
        raise
    p.terminate()
    p.wait(30)


if __name__ == "__main__":
    main(sys.argv[1])
