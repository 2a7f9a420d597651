# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Xvfb on a private session bus with the accessibility bus running, and
the few AT-SPI walks a screen reader does: the tree of the window, names, roles, states, actions.
Run inside dbus-run-session (the caller's job), with /usr/bin/python3 (python3-pyatspi)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from xsession import XSession  # noqa: E402

import pyatspi  # noqa: E402

TITLE = "Noorvale"

# Roles whose objects a user acts on: each must have a name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM,
}


class A11yDesktop:
    """Xvfb and the accessibility bus launcher on the current (private) session bus, once for a
    whole test: a client's connection to the accessibility bus lasts as long as its process."""

    def __init__(self):
        self.x = XSession(tray=False, size="1440x960x24")
        # The launcher starts the accessibility bus and the registry, and tells the session bus
        # where they are (org.a11y.Bus), as a desktop session does at login.
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                                         env=self.x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        if self.launcher.poll() is None:
            self.launcher.terminate()
            self.launcher.wait(10)
        self.x.close()


class A11ySession:
    """The program on that desktop, with its own empty home (or the record given)."""

    def __init__(self, desktop, program, stored=None, args=()):
        self.home = tempfile.mkdtemp(prefix="noorvale-a11y-")
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(desktop.x.env, XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"), HOME=self.home,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="en_US.UTF-8", TZ="America/Chicago")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_QUICK_BACKEND", None)
        if stored is not None:
            data = os.path.join(self.home, "data", "Noorvale")
            os.makedirs(data, mode=0o700)
            with open(os.path.join(data, "nv.json"), "w") as f:
                f.write(stored)
        self.program = subprocess.Popen([program, *args], env=self.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self.app = None

    def wait(self, condition, what, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                if condition():
                    return
            except Exception:  # an object that went away while the tree changed
                pass
            time.sleep(0.1)
        raise AssertionError("timed out waiting for " + what)

    def application(self):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.get_process_id() == self.program.pid:
                    self.app = a
                    return True
            return False
        self.wait(find, "the program on the accessibility bus")
        return self.app

    def frame(self):
        app = self.app or self.application()
        self.wait(lambda: app.childCount > 0, "the window on the accessibility bus")
        return app.getChildAtIndex(0)

    def close(self):
        if self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()
        shutil.rmtree(self.home, ignore_errors=True)

    # `with A11ySession(...) as s:` closes it, and shows the program's output when the test failed.
    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            print("program output:\n" + self.output(), file=sys.stderr)
        self.close()
        return False

    def output(self):
        if self.program.poll() is None:
            self.program.kill()
        return self.program.communicate()[0].decode(errors="replace")


def showing(obj):
    states = obj.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(obj, only_showing=True):
    """Every object under obj (obj included) that a screen reader would present."""
    out = []
    stack = [obj]
    while stack:
        o = stack.pop()
        if o is None:
            continue
        if only_showing and not showing(o):
            continue
        out.append(o)
        for i in range(o.childCount - 1, -1, -1):
            stack.append(o.getChildAtIndex(i))
    return out


def describe(o):
    return "%s %r" % (o.getRoleName(), o.name)
