# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: a second start while the window is on another workspace brings it to the user.
- X11 under a window manager (openbox): the running program asks for _NET_ACTIVE_WINDOW with
  the launch's startup id, and the window manager switches to the window's desktop;
- Wayland (a headless sway): the launch's xdg-activation token is handed to the running program,
  which activates its window with it (sway then marks it urgent, as it does by default)."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from swaysession import SwaySession  # noqa: E402
from tray_e2e import X11, NORMAL, home_with_accepted_agreement, wait  # noqa: E402
from wltoken import activation_token  # noqa: E402
from xsession import XSession  # noqa: E402
from Xlib import X, Xatom  # noqa: E402


def server_time(d):
    """The X server's time now, as a launcher stamps its startup id."""
    w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
    w.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"t")
    d.flush()
    while True:
        e = d.next_event()
        if e.type == X.PropertyNotify:
            w.destroy()
            return e.time



def x11(program):
    x = XSession(tray=False)
    home, dirs = home_with_accepted_agreement()
    procs = []
    try:
        procs.append(subprocess.Popen(["openbox"], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env = dict(x.env, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", **dirs)
        env.pop("QT_QPA_PLATFORM", None)
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        procs.append(app)
        w = X11(x)
        wait(lambda: w.state() == NORMAL, "the window")
        d = x.display
        root = d.screen().root
        current = lambda: root.get_full_property(d.intern_atom("_NET_CURRENT_DESKTOP"), X.AnyPropertyType).value[0]  # noqa: E731
        active = lambda: root.get_full_property(d.intern_atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType).value[0]  # noqa: E731
        client = w.client()
        subprocess.run(["xdotool", "set_desktop_for_window", str(client.id), "1"], env=x.env, check=True)
        subprocess.run(["xdotool", "set_desktop", "0"], env=x.env, check=True)
        wait(lambda: current() == 0 and active() != client.id, "the window to be on another desktop")

        startup = "noorvale-e2e-%d_TIME%d" % (os.getpid(), server_time(d))
        subprocess.run([program], env=dict(env, DESKTOP_STARTUP_ID=startup), timeout=30, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait(lambda: current() == 1 and active() == client.id, "the second start to bring the user to the window",
             timeout=10)
        print("e2e: X11, a second start switched to the window's desktop and activated it")
    except BaseException:
        if len(procs) > 1:
            procs[1].kill()
            print("program output:\n" + procs[1].communicate()[0].decode(errors="replace"), file=sys.stderr)
        raise
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.kill()
                p.wait()
        x.close()
        shutil.rmtree(home, ignore_errors=True)


def wayland(program):
    sway = SwaySession()
    home, dirs = home_with_accepted_agreement()
    app = None
    try:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(sway.client_env, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", **dirs)
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        wait(lambda: sway.view("Noorvale"), "the window on sway")
        sway.msg("workspace 2")
        wait(lambda: sway.view("Noorvale")["workspace"] == "1" and not sway.view("Noorvale")["focused"],
             "the window to be on another workspace")
        time.sleep(0.5)
        assert not sway.view("Noorvale")["urgent"]

        token = activation_token(sway.display, "com.noorvale.Noorvale")
        subprocess.run([program], env=dict(env, XDG_ACTIVATION_TOKEN=token), timeout=30, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait(lambda: sway.view("Noorvale")["urgent"], "the window to be activated with the launch's token", timeout=10)
        print("e2e: Wayland, a second start activated the window on another workspace with its token")
    except BaseException:
        if app:
            app.kill()
            print("program output:\n" + app.communicate()[0].decode(errors="replace"), file=sys.stderr)
        print("sway log:\n" + sway.log_text(), file=sys.stderr)
        raise
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        sway.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    x11(sys.argv[1])
    wayland(sys.argv[1])
