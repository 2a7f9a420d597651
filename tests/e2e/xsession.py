# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server (Xvfb) with an optional system tray, and the window operations the tests
need, for the end-to-end test and the footprint measurement."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, protocol


class XSession:
    def __init__(self, tray=True, size="1440x960x24"):
        self.tmp = tempfile.mkdtemp(prefix="noorvale-x-")
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size, "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        self.name = ":" + number.decode().strip()
        # The program under test fetches a verse at start: point it at a closed loopback port,
        # never at the public service.
        self.env = dict(os.environ, DISPLAY=self.name, NOORVALE_VERSE_API="http://127.0.0.1:9")
        self.display = display.Display(self.name)
        self.tray = None
        if tray:
            self.tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--width", "10"],
                                         env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            selection = self.display.intern_atom("_NET_SYSTEM_TRAY_S0")
            self.wait(lambda: self.display.get_selection_owner(selection) != X.NONE, "the tray")

    def wait(self, condition, what, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError("timed out waiting for " + what)

    def windows(self, title):
        """Top-level windows with the title, as (window, mapped)."""
        found = []
        net_name = self.display.intern_atom("_NET_WM_NAME")
        utf8 = self.display.intern_atom("UTF8_STRING")
        for w in self.display.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(net_name, utf8)
                name = prop.value.decode() if prop else (w.get_wm_name() or "")
                if name == title:
                    found.append((w, w.get_attributes().map_state == X.IsViewable))
            except Exception:
                pass
        return found

    def shown_window(self, title):
        return next(w for w, mapped in self.windows(title) if mapped)

    def visible(self, title):
        return any(mapped for _, mapped in self.windows(title))

    def close_request(self, title):
        """What the title bar's close button sends: WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        for w, mapped in self.windows(title):
            if mapped:
                event = protocol.event.ClientMessage(window=w, client_type=protocols,
                                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
                w.send_event(event)
        self.display.flush()

    def keys(self, title, *names):
        window = next(w for w, mapped in self.windows(title) if mapped)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], env=self.env, check=False)
        for name in names:
            subprocess.run(["xdotool", "key", "--window", str(window.id), name], env=self.env, check=True)
            time.sleep(0.2)

    def close(self):
        for p in (self.tray, self.xvfb):
            if p and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)
