# SPDX-License-Identifier: GPL-3.0-or-later
"""A StatusNotifierWatcher with one host registered, as a panel (waybar, KDE Plasma, GNOME's
AppIndicator extension) runs it, for the end-to-end tests. Prints one JSON line per item
registered; ends, giving its name up, at the end of stdin."""

import json
import os
import sys

import dbus
import dbus.service

sys.path.insert(0, os.path.dirname(__file__))
from notifyserver import serve  # noqa: E402

NAME = "org.kde.StatusNotifierWatcher"
PATH = "/StatusNotifierWatcher"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        self.bus_name = dbus.service.BusName(NAME, bus)
        super().__init__(self.bus_name, PATH)
        self.items = []

    @dbus.service.method(NAME, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        item = str(service) if str(service).startswith(("org.", ":")) else str(sender)
        self.items.append(item)
        print(json.dumps({"item": item, "sender": str(sender)}), flush=True)
        self.StatusNotifierItemRegistered(item)

    @dbus.service.method(NAME, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                "ProtocolVersion": dbus.Int32(0)}

    @dbus.service.signal(NAME, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(NAME, signature="")
    def StatusNotifierHostRegistered(self):
        pass


def start(bus):
    watcher = Watcher(bus)
    watcher.StatusNotifierHostRegistered()
    return watcher


if __name__ == "__main__":
    serve(start)
