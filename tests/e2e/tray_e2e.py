# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end: a tray that starts after the program and goes away while it runs.
- X11 with a window manager (openbox) and an XEmbed tray (trayer) started late and stopped;
- Wayland (a headless sway) with a StatusNotifierWatcher on a private session bus started late
  and stopped, where the window cannot be minimized at all.
The close request follows the tray: into it, minimized, or (where nothing minimizes) hidden with
a notification saying how to come back."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbus

sys.path.insert(0, os.path.dirname(__file__))
from desktops import (APP_ID, ICONIC, NORMAL, TITLE, ended, helper, openbox, read_json, start_again,  # noqa: E402
                      start_dbus, sway, wait)
from Xlib import X  # noqa: E402


def start_trayer(x):
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--width", "10"],
                            env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    selection = x.display.intern_atom("_NET_SYSTEM_TRAY_S0")
    x.wait(lambda: x.display.get_selection_owner(selection) != X.NONE, "the tray")
    return tray


def xembed(program):
    trays = []
    with openbox(program) as (x, w, app, env):
        try:
            # No tray yet: a close request minimizes.
            w.close_request()
            wait(lambda: w.state() == ICONIC, "the window to be minimized (no tray)")

            # The panel starts late: the icon appears, and the window minimized for want of it goes there.
            trays.append(start_trayer(x))
            icon = wait(lambda: w.tray_icon(app.pid), "the icon in the tray started late")
            wait(lambda: w.state() is None, "the minimized window to move into the tray")
            subprocess.run(["xdotool", "mousemove", "--window", str(icon.id), "8", "8", "click", "1"],
                           env=x.env, check=True)
            wait(lambda: w.state() == NORMAL, "a click on the icon to show the window")
            w.close_request()
            wait(lambda: w.state() is None, "a close request to hide the window into the tray")

            # A panel that restarts at once (a reload) leaves the window hidden in it.
            trays[0].terminate()
            trays[0].wait(10)
            trays[0] = start_trayer(x)
            wait(lambda: w.tray_icon(app.pid), "the icon in the restarted tray")
            time.sleep(4)  # past the three seconds a tray may be away
            assert w.state() is None, "the window stays in a tray that restarted at once"

            # The tray goes away while the window is hidden in it: it comes back, minimized.
            trays[0].terminate()
            trays[0].wait(10)
            wait(lambda: w.state() == ICONIC, "the window hidden in a tray that is gone to come back minimized")
            start_again(program, env)
            wait(lambda: w.state() == NORMAL, "a second start to show the window")
            w.close_request()
            wait(lambda: w.state() == ICONIC, "a close request without a tray to minimize again")
            assert not w.tray_icon(app.pid), "no icon without a tray"

            # And back: a tray again takes the minimized window in.
            trays.append(start_trayer(x))
            wait(lambda: w.tray_icon(app.pid), "the icon in the second tray")
            wait(lambda: w.state() is None, "the window to move into the second tray")
            assert app.poll() is None, "still running"
        finally:
            ended(trays)
    print("e2e: XEmbed tray started late, clicked, gone and back: icon and close followed it")


def sni(program):
    folder = tempfile.mkdtemp(prefix="noorvale-bus-")
    bus_daemon, address = start_dbus(folder)
    bus_env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    services = [bus_daemon]
    try:
        notes = helper("notifyserver.py", bus_env)
        services.append(notes)
        with sway(program, bus=address) as (session, app, env):
            shown = lambda: session.view(TITLE)  # noqa: E731
            close = lambda: session.msg("[app_id=%s] kill" % APP_ID)  # noqa: E731

            # No tray and nothing to minimize to (sway): a close request hides the window, and
            # a notification says how to bring it back.
            close()
            wait(lambda: not shown(), "the window to be hidden where it cannot be minimized")
            note = read_json(notes.stdout, "the notification that tells how to come back")
            assert note["summary"] == "Noorvale" and "Start Noorvale again" in note["body"], note
            start_again(program, env)
            wait(shown, "a second start to show the window")

            # The panel starts late: the item registers with its watcher.
            watcher = helper("snwatcher.py", bus_env)
            services.append(watcher)
            item = read_json(watcher.stdout, "the item to register with the watcher started late")["item"]
            bus = dbus.bus.BusConnection(address)
            sni_item = bus.get_object(item, "/StatusNotifierItem")
            props = sni_item.GetAll("org.kde.StatusNotifierItem", dbus_interface="org.freedesktop.DBus.Properties")
            assert props["Id"] == APP_ID, props["Id"]
            assert props["Title"] == "Noorvale", props["Title"]
            _, _, tip_title, tip_text = props["ToolTip"]
            assert tip_title == "Noorvale", tip_title
            assert tip_text and "Noorvale" not in tip_text, "the tooltip's lines go under the title: %r" % tip_text
            assert props["IconPixmap"] and all(len(p[2]) == 4 * p[0] * p[1] for p in props["IconPixmap"])
            menu = bus.get_object(item, props["Menu"])
            _, (_, _, children) = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
            labels = {str(c[1].get("label", "")): int(c[0]) for c in children}
            assert "Show Noorvale" in labels and "Exit Noorvale" in labels, labels

            # With the tray: a close request hides at once, with no notification; the icon and
            # its menu bring the window back.
            close()
            wait(lambda: not shown(), "the window to go into the tray", timeout=5)
            sni_item.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
            wait(shown, "a click on the icon to show the window")
            close()
            wait(lambda: not shown(), "the window to go into the tray again", timeout=5)
            menu.Event(labels["Show Noorvale"], "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                       dbus_interface="com.canonical.dbusmenu")
            wait(shown, "Show Noorvale in the tray's menu to show the window")

            # The panel goes away: the item leaves the bus, and closing no longer counts on a tray.
            watcher.stdin.close()
            watcher.wait(10)
            wait(lambda: not bus.name_has_owner(item), "the item to leave the bus with the tray gone")
            close()
            wait(lambda: not shown(), "the window to be hidden again without a tray")
            start_again(program, env)
            wait(shown, "a second start to show the window again")

            # And back: a new watcher gets the item again.
            watcher = helper("snwatcher.py", bus_env)
            services.append(watcher)
            again = read_json(watcher.stdout, "the item to register with the new watcher")["item"]
            assert again == item, (again, item)
            assert app.poll() is None, "still running"
    finally:
        ended(services)
        shutil.rmtree(folder, ignore_errors=True)
    print("e2e: StatusNotifier tray started late, used, gone and back on sway: icon and close followed it")


if __name__ == "__main__":
    xembed(sys.argv[1])
    sni(sys.argv[1])
