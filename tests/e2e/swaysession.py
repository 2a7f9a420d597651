# SPDX-License-Identifier: GPL-3.0-or-later
"""A private headless sway (Wayland, wlroots) for the tests that need a real compositor: the
app_id a window gets, workspaces, activation. sway refuses to run as root, so as root it runs as
nobody in a folder of its own; the programs under test reach its socket by path."""

import json
import os
import shutil
import subprocess
import tempfile

from xsession import XSession

NOBODY = 65534


class SwaySession:
    def __init__(self, config=""):
        self.tmp = tempfile.mkdtemp(prefix="noorvale-sway-")
        os.chmod(self.tmp, 0o755)
        self.runtime = os.path.join(self.tmp, "run")
        os.mkdir(self.runtime, 0o700)
        conf = os.path.join(self.tmp, "config")
        with open(conf, "w") as f:
            f.write("output HEADLESS-1 resolution 1440x960\n" + config)
        os.chmod(conf, 0o644)
        cmd = ["sway", "-c", conf]
        if os.getuid() == 0:
            os.chown(self.runtime, NOBODY, NOBODY)
            cmd = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"] + cmd
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.tmp, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = open(os.path.join(self.tmp, "sway.log"), "w")
        self.sway = subprocess.Popen(cmd, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.wait(lambda: self._sockets(), "sway's sockets")
        self.display, self.ipc = self._sockets()
        # What a program needs to be a client of this compositor (and of no X server).
        self.client_env = {"WAYLAND_DISPLAY": self.display, "QT_QPA_PLATFORM": "wayland", "XDG_SESSION_TYPE": "wayland"}

    def _sockets(self):
        if self.sway.poll() is not None:
            raise RuntimeError("sway exited with status %d: %s" % (self.sway.returncode, self.log_text()))
        names = os.listdir(self.runtime)
        display = next((n for n in names if n.startswith("wayland-") and not n.endswith(".lock")), None)
        ipc = next((n for n in names if n.startswith("sway-ipc.")), None)
        if display and ipc:
            return os.path.join(self.runtime, display), os.path.join(self.runtime, ipc)
        return None

    def log_text(self):
        with open(os.path.join(self.tmp, "sway.log")) as f:
            return f.read()[-4000:]

    def msg(self, *args, kind=None):
        cmd = ["swaymsg", "-s", self.ipc, "-r"] + (["-t", kind] if kind else []) + list(args)
        r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=10)
        return json.loads(r.stdout) if r.stdout.strip() else None

    def views(self):
        """Every window sway manages, with its workspace: dicts of the tree's view nodes."""
        found = []

        def walk(node, workspace):
            if node.get("type") == "workspace":
                workspace = node.get("name")
            if node.get("pid") is not None:
                found.append(dict(node, workspace=workspace))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child, workspace)
        walk(self.msg(kind="get_tree") or {}, None)
        return found

    def view(self, title):
        return next((v for v in self.views() if v.get("name") == title), None)

    wait = XSession.wait

    def close(self):
        if self.sway.poll() is None:
            self.sway.terminate()
            try:
                self.sway.wait(5)
            except subprocess.TimeoutExpired:
                self.sway.kill()
        self.log.close()
        shutil.rmtree(self.tmp, ignore_errors=True)
