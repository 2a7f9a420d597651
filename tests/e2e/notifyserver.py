# SPDX-License-Identifier: GPL-3.0-or-later
"""A small org.freedesktop.Notifications server for the end-to-end tests. Prints one JSON line
per Notify and CloseNotification call; reads "invoke <id> <key>" lines on stdin to emit ActionInvoked."""

import json
import sys
import threading

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(dbus.service.BusName(NAME, bus), PATH)
        self.next_id = 0

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body", "actions"]

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.next_id += 1
        print(json.dumps({"id": self.next_id, "app": str(app_name), "summary": str(summary), "body": str(body),
                          "actions": [str(a) for a in actions],
                          "desktop_entry": str(hints.get("desktop-entry", "")),
                          "category": str(hints.get("category", "")), "app_icon": str(app_icon),
                          "image_path": str(hints.get("image-path", "")), "timeout": int(timeout)}), flush=True)
        return self.next_id

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        print(json.dumps({"closed": int(nid)}), flush=True)
        self.NotificationClosed(nid, 3)

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("test", "noorvale", "1", "1.2")

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass


def serve(start, on_line=None):
    """Runs a D-Bus service on the session bus until the end of stdin: start(bus) makes it, and
    each line read is handed to on_line(service, line) on the service's loop."""
    DBusGMainLoop(set_as_default=True)
    service = start(dbus.SessionBus())
    loop = GLib.MainLoop()

    def commands():
        for line in sys.stdin:
            if on_line:
                GLib.idle_add(on_line, service, line)
        GLib.idle_add(loop.quit)

    threading.Thread(target=commands, daemon=True).start()
    print(json.dumps({"ready": True}), flush=True)
    loop.run()


def invoke(server, line):
    parts = line.split()
    if len(parts) == 3 and parts[0] == "invoke":
        server.ActionInvoked(dbus.UInt32(int(parts[1])), parts[2])


if __name__ == "__main__":
    serve(Server, invoke)
