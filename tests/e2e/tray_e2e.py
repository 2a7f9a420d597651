# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: a tray that starts after the program and goes away while it runs.
- X11 with a window manager (openbox) and an XEmbed tray (trayer) started late and stopped;
- Wayland (a headless sway) with a StatusNotifierWatcher on a private session bus started late
  and stopped, where the window cannot be minimized at all.
The close request follows the tray: into it, minimized, or (where nothing minimizes) hidden with
a notification saying how to come back."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbus

sys.path.insert(0, os.path.dirname(__file__))
from swaysession import SwaySession  # noqa: E402
from xsession import XSession  # noqa: E402
from Xlib import X, protocol  # noqa: E402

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

    def close_request(self, title=TITLE):
        w = self.client(title)
        protocols = self.d.intern_atom("WM_PROTOCOLS")
        delete = self.d.intern_atom("WM_DELETE_WINDOW")
        w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols,
                                                  data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.d.flush()


def start_trayer(x):
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--width", "10"],
                            env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    selection = x.display.intern_atom("_NET_SYSTEM_TRAY_S0")
    x.wait(lambda: x.display.get_selection_owner(selection) != X.NONE, "the tray")
    return tray


def xembed(program):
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

        # No tray yet: a close request minimizes.
        w.close_request()
        wait(lambda: w.state() == ICONIC, "the window to be minimized (no tray)")

        # The panel starts late: the icon appears, and the window minimized for want of it goes there.
        tray = start_trayer(x)
        icon = wait(lambda: w.tray_icon(app.pid), "the icon in the tray started late")
        wait(lambda: w.state() is None, "the minimized window to move into the tray")
        subprocess.run(["xdotool", "mousemove", "--window", str(icon.id), "8", "8", "click", "1"], env=x.env, check=True)
        wait(lambda: w.state() == NORMAL, "a click on the icon to show the window")
        w.close_request()
        wait(lambda: w.state() is None, "a close request to hide the window into the tray")

        # The tray goes away while the window is hidden in it: it comes back, minimized.
        tray.terminate()
        tray.wait(10)
        wait(lambda: w.state() == ICONIC, "the window hidden in a tray that is gone to come back minimized")
        subprocess.run([program], env=env, timeout=30, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait(lambda: w.state() == NORMAL, "a second start to show the window")
        w.close_request()
        wait(lambda: w.state() == ICONIC, "a close request without a tray to minimize again")
        assert not w.tray_icon(app.pid), "no icon without a tray"

        # And back: a tray again takes the minimized window in.
        procs.append(start_trayer(x))
        wait(lambda: w.tray_icon(app.pid), "the icon in the second tray")
        wait(lambda: w.state() is None, "the window to move into the second tray")
        assert app.poll() is None, "still running"
        print("e2e: XEmbed tray started late, clicked, gone and back: icon and close followed it")
    except BaseException:
        for p in procs[1:2]:
            p.kill()
            print("program output:\n" + p.communicate()[0].decode(errors="replace"), file=sys.stderr)
        raise
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.kill()
                p.wait()
        x.close()
        shutil.rmtree(home, ignore_errors=True)


def start_dbus(tmp):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                            "--address=unix:path=" + os.path.join(tmp, "bus")], stdout=subprocess.PIPE, text=True)
    return bus, bus.stdout.readline().strip()


def helper(name, env):
    p = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, name)], env=env,
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    assert json.loads(p.stdout.readline()).get("ready"), name
    return p


def read_json(pipe, what, timeout=20.0):
    import select
    ready, _, _ = select.select([pipe], [], [], timeout)
    assert ready, "timed out waiting for " + what
    return json.loads(pipe.readline())


def sni(program):
    sway = SwaySession()
    home, dirs = home_with_accepted_agreement()
    procs = []
    try:
        bus_daemon, address = start_dbus(home)
        procs.append(bus_daemon)
        bus_env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        notes = helper("notifyserver.py", bus_env)
        procs.append(notes)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(sway.client_env, DBUS_SESSION_BUS_ADDRESS=address, **dirs)
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        procs.append(app)
        shown = lambda: sway.view(TITLE)  # noqa: E731
        wait(shown, "the window on sway")

        # No tray and nothing to minimize to (sway): a close request hides the window, and a
        # notification says how to bring it back.
        sway.msg("[app_id=%s] kill" % APP_ID)
        wait(lambda: not shown(), "the window to be hidden where it cannot be minimized")
        note = read_json(notes.stdout, "the notification that tells how to come back")
        assert note["summary"] == "Noorvale" and "Start Noorvale again" in note["body"], note
        subprocess.run([program], env=env, timeout=30, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait(shown, "a second start to show the window")

        # The panel starts late: the item registers with its watcher.
        watcher = helper("snwatcher.py", bus_env)
        procs.append(watcher)
        item = read_json(watcher.stdout, "the item to register with the watcher started late")["item"]
        session = dbus.bus.BusConnection(address)
        props = session.get_object(item, "/StatusNotifierItem").GetAll(
            "org.kde.StatusNotifierItem", dbus_interface="org.freedesktop.DBus.Properties")
        assert props["Id"] == APP_ID, props["Id"]
        assert props["Title"] == "Noorvale", props["Title"]
        icon, pixmaps, tip_title, tip_text = props["ToolTip"]
        assert tip_title == "Noorvale", tip_title
        assert tip_text and "Noorvale" not in tip_text, "the tooltip's lines go under the title: %r" % tip_text
        assert props["IconPixmap"] and all(len(p[2]) == 4 * p[0] * p[1] for p in props["IconPixmap"])
        menu = session.get_object(item, props["Menu"])
        _, (_, _, children) = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
        labels = {str(c[1].get("label", "")): int(c[0]) for c in children}
        assert "Show Noorvale" in labels and "Exit Noorvale" in labels, labels
        sni_item = session.get_object(item, "/StatusNotifierItem")

        # With the tray: a close request hides at once, with no notification; the icon and its
        # menu bring the window back.
        sway.msg("[app_id=%s] kill" % APP_ID)
        wait(lambda: not shown(), "the window to go into the tray", timeout=5)
        sni_item.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
        wait(shown, "a click on the icon to show the window")
        sway.msg("[app_id=%s] kill" % APP_ID)
        wait(lambda: not shown(), "the window to go into the tray again", timeout=5)
        menu.Event(labels["Show Noorvale"], "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                   dbus_interface="com.canonical.dbusmenu")
        wait(shown, "Show Noorvale in the tray's menu to show the window")

        # The panel goes away: the item leaves the bus, and closing no longer counts on a tray.
        watcher.stdin.close()
        watcher.wait(10)
        wait(lambda: not session.name_has_owner(item), "the item to leave the bus with the tray gone")
        sway.msg("[app_id=%s] kill" % APP_ID)
        wait(lambda: not shown(), "the window to be hidden again without a tray")
        subprocess.run([program], env=env, timeout=30, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait(shown, "a second start to show the window again")

        # And back: a new watcher gets the item again.
        watcher = helper("snwatcher.py", bus_env)
        procs.append(watcher)
        again = read_json(watcher.stdout, "the item to register with the new watcher")["item"]
        assert again == item, (again, item)
        assert app.poll() is None, "still running"
        print("e2e: StatusNotifier tray started late, used, gone and back on sway: icon and close followed it")
    except BaseException:
        if len(procs) > 2:
            procs[2].kill()
            print("program output:\n" + procs[2].communicate()[0].decode(errors="replace"), file=sys.stderr)
        print("sway log:\n" + sway.log_text(), file=sys.stderr)
        raise
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.kill()
                p.wait()
        sway.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    xembed(sys.argv[1])
    sni(sys.argv[1])
