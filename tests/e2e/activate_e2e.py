# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: a second start while the window is on another workspace brings it to the user.
- X11 under a window manager (openbox): the running program asks for the window's desktop and
  _NET_ACTIVE_WINDOW with the launch's startup id, and the window manager switches there;
- Wayland (a headless sway): the launch's xdg-activation token is handed to the running program,
  which activates its window with it (sway then marks it urgent, as it does by default)."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from desktops import APP_ID, TITLE, openbox, start_again, sway, wait  # noqa: E402
from wltoken import activation_token  # noqa: E402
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
    with openbox(program) as (x, w, app, env):
        client = w.client()
        subprocess.run(["xdotool", "set_desktop_for_window", str(client.id), "1"], env=x.env, check=True)
        subprocess.run(["xdotool", "set_desktop", "0"], env=x.env, check=True)
        current = lambda: w.root_cardinal("_NET_CURRENT_DESKTOP")  # noqa: E731
        active = lambda: w.root_cardinal("_NET_ACTIVE_WINDOW")  # noqa: E731
        wait(lambda: current() == 0 and active() != client.id, "the window to be on another desktop")

        start_again(program, env, DESKTOP_STARTUP_ID="noorvale-e2e-%d_TIME%d" % (os.getpid(), server_time(x.display)))
        wait(lambda: current() == 1 and active() == client.id, "the second start to bring the user to the window",
             timeout=10)
    print("e2e: X11, a second start switched to the window's desktop and activated it")


def wayland(program):
    with sway(program) as (session, app, env):
        view = lambda: session.view(TITLE)  # noqa: E731
        session.msg("workspace 2")
        wait(lambda: view()["workspace"] == "1" and not view()["focused"], "the window to be on another workspace")
        time.sleep(0.5)
        assert not view()["urgent"]

        start_again(program, env, XDG_ACTIVATION_TOKEN=activation_token(session.display, APP_ID))
        wait(lambda: view()["urgent"], "the window to be activated with the launch's token", timeout=10)
    print("e2e: Wayland, a second start activated the window on another workspace with its token")


if __name__ == "__main__":
    x11(sys.argv[1])
    wayland(sys.argv[1])
