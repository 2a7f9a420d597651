# SPDX-License-Identifier: GPL-3.0-or-later
"""The home a benchmark starts the program in: a data folder whose record has the agreement
accepted (Houston, the defaults), a runtime and a cache folder of its own, no session bus, and
the program's own choice of platform and scene graph."""

import json
import os


def program_env(x, home):
    """The environment for programs started in the X session x, their files under home."""
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    data = os.path.join(home, "data", "Noorvale")
    os.makedirs(data)
    with open(os.path.join(data, "nv.json"), "w") as f:
        json.dump({"eula": True}, f)
    env = dict(x.env, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime, HOME=home,
               XDG_CACHE_HOME=os.path.join(home, "cache"), DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_QUICK_BACKEND", None)
    return env
