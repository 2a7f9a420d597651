# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops the end-to-end tests put the real program on: X11 under a window manager
(openbox), where windows are framed and have an ICCCM state, and a headless sway; with the
program started on each, past its agreement, and its output shown when a test fails."""

import contextlib
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from swaysession import SwaySession
from xsession import XSession
from Xlib import X, protocol

TITLE = "Noorvale"
APP_ID = "com.noorvale.Noorvale"
HERE = os.path.dirname(os.path.abspath(__file__))
NORMAL, ICONIC = 1, 3


def wait(condition, what, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def home_with_accepted_agreement():
    home = tempfile.mkdtemp(prefix="noorvale-home-")
    os.makedirs(os.path.join(home, "data", "Noorvale"))
    with open(os.path.join(home, "data", "Noorvale", "nv.json"), "w") as f:
        f.write('{"eula": true}')
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    return home, {"XDG_DATA_HOME": os.path.join(home, "data"), "XDG_RUNTIME_DIR": os.path.join(home, "run"),
                  "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
                  "HOME": home, "NOORVALE_VERSE_API": "http://127.0.0.1:9"}


class X11:
    """Client windows under a window manager, which frames them (they are no longer the root's
    children), and their ICCCM state: 1 normal, 3 minimized (iconic), None withdrawn (hidden)."""

    def __init__(self, x):
        self.x = x
        self.d = x.display
        self.wm_state = self.d.intern_atom("WM_STATE")
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")

    def walk(self, window=None):
        window = window or self.d.screen().root
        try:
            children = window.query_tree().children
        except Exception:
            return
        for c in children:
            yield c
            yield from self.walk(c)

    def client(self, title=TITLE):
        for w in self.walk():
            try:
                if w.get_wm_name() == title and w.get_wm_class():
                    return w
            except Exception:
                pass
        return None

    def state(self, title=TITLE):
        w = self.client(title)
        try:
            prop = w.get_full_property(self.wm_state, self.wm_state) if w else None
        except Exception:
            return None
        return prop.value[0] if prop and prop.value[0] in (NORMAL, ICONIC) else None

    def tray_icon(self, pid):
        """The program's small window embedded in the tray, if it is shown there."""
        for w in self.walk():
            try:
                prop = w.get_full_property(self.pid_atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                    g = w.get_geometry()
                    if g.width <= 64 and w.query_tree().parent != self.d.screen().root:
                        return w
            except Exception:
                pass
        return None

    def root_cardinal(self, name):
        prop = self.d.screen().root.get_full_property(self.d.intern_atom(name), X.AnyPropertyType)
        return prop.value[0] if prop else None

    def close_request(self, title=TITLE):
        w = self.client(title)
        protocols = self.d.intern_atom("WM_PROTOCOLS")
        delete = self.d.intern_atom("WM_DELETE_WINDOW")
        w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols,
                                                  data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.d.flush()


def ended(procs):
    for p in reversed(procs):
        if p.poll() is None:
            p.kill()
            p.wait()


@contextlib.contextmanager
def openbox(program):
    """Xvfb with openbox and the program, without a tray or a session bus: (x, windows, app, env)."""
    x = XSession(tray=False)
    home, dirs = home_with_accepted_agreement()
    procs = [subprocess.Popen(["openbox"], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    app = None
    try:
        env = dict(x.env, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", **dirs)
        env.pop("QT_QPA_PLATFORM", None)
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        procs.append(app)
        w = X11(x)
        wait(lambda: w.state() == NORMAL, "the window")
        yield x, w, app, env
    except BaseException:
        if app:
            app.kill()
            print("program output:\n" + app.communicate()[0].decode(errors="replace"), file=sys.stderr)
        raise
    finally:
        ended(procs)
        x.close()
        shutil.rmtree(home, ignore_errors=True)


@contextlib.contextmanager
def sway(program, bus=None):
    """A headless sway with the program on it (on the session bus at address bus, else none):
    (sway, app, env)."""
    session = SwaySession()
    home, dirs = home_with_accepted_agreement()
    app = None
    try:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(session.client_env, DBUS_SESSION_BUS_ADDRESS=bus or "unix:path=/nonexistent", **dirs)
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        wait(lambda: session.view(TITLE), "the window on sway")
        yield session, app, env
    except BaseException:
        if app:
            app.kill()
            print("program output:\n" + app.communicate()[0].decode(errors="replace"), file=sys.stderr)
        print("sway log:\n" + session.log_text(), file=sys.stderr)
        raise
    finally:
        ended([app] if app else [])
        session.close()
        shutil.rmtree(home, ignore_errors=True)


def start_again(program, env, **extra):
    """A second start: it hands over to the running one and exits."""
    subprocess.run([program], env=dict(env, **extra), timeout=30, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_dbus(folder):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                            "--address=unix:path=" + os.path.join(folder, "bus")], stdout=subprocess.PIPE, text=True)
    return bus, bus.stdout.readline().strip()


def helper(name, env):
    """One of the small D-Bus services beside this file, once it is ready."""
    p = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, name)], env=env,
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    assert json.loads(p.stdout.readline()).get("ready"), name
    return p


def read_json(pipe, what, timeout=20.0):
    ready, _, _ = select.select([pipe], [], [], timeout)
    assert ready, "timed out waiting for " + what
    return json.loads(pipe.readline())
