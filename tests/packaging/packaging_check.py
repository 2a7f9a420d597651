# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the installed files and of the Debian package, each run by ctest as
   packaging_check.py CHECK --build-dir … [options]
with the tools a distribution checks packages with (desktop-file-validate, appstreamcli, groff,
lintian, dpkg). Every problem found is listed before the check fails."""

import argparse
import gzip
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 96, 128, 256, 512]
PROGRAMS = ["noorvale", "noorvale-times"]


class Problems:
    def __init__(self):
        self.found = []

    def check(self, condition, message):
        if not condition:
            self.found.append(message)
        return condition

    def finish(self, what):
        if self.found:
            print("%s: %d problem(s)" % (what, len(self.found)), file=sys.stderr)
            for p in self.found:
                print("  - " + p, file=sys.stderr)
            sys.exit(1)
        print(what + ": all good")


def run(cmd, **kw):
    kw.setdefault("stdout", subprocess.PIPE)
    kw.setdefault("stderr", subprocess.PIPE)
    kw.setdefault("text", True)
    return subprocess.run(cmd, **kw)


def expected_files(app_id):
    """Every file an installation under /usr holds, relative to /usr."""
    files = {"bin/" + p for p in PROGRAMS}
    files |= {"share/man/man1/%s.1.gz" % p for p in PROGRAMS}
    files |= {"share/applications/%s.desktop" % app_id, "share/metainfo/%s.metainfo.xml" % app_id,
              "share/icons/hicolor/scalable/apps/%s.svg" % app_id,
              "share/doc/noorvale/copyright", "share/doc/noorvale/changelog.gz"}
    files |= {"share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, app_id) for n in ICON_SIZES}
    return files


def desktop_keys(path):
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                k, v = line.split("=", 1)
                keys[k] = v
    return keys


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def elf_dynamic(path):
    return run(["readelf", "-d", path]).stdout


# --- the files as built ---------------------------------------------------------------------

def check_desktop_entry(a):
    p = Problems()
    path = os.path.join(a.build_dir, "dist", a.app_id + ".desktop")
    r = run(["desktop-file-validate", path])
    out = (r.stdout + r.stderr).strip()
    p.check(r.returncode == 0 and not out, "desktop-file-validate: " + (out or "exit %d" % r.returncode))
    keys = desktop_keys(path)
    p.check(keys.get("Type") == "Application", "Type must be Application")
    p.check(keys.get("Name") == "Noorvale", "Name must be Noorvale, got %r" % keys.get("Name"))
    p.check(keys.get("Exec", "").split(" ")[0] == "noorvale", "Exec must start the installed noorvale")
    p.check(keys.get("Icon") == a.app_id, "Icon must be the icon theme name %s" % a.app_id)
    p.check("Utility" in keys.get("Categories", "").split(";"), "a main category (Utility) is needed")
    p.finish("desktop entry")


def check_metainfo(a):
    p = Problems()
    path = os.path.join(a.build_dir, "dist", a.app_id + ".metainfo.xml")
    r = run(["appstreamcli", "validate", "--no-net", path])
    issues = [l for l in (r.stdout + r.stderr).splitlines() if re.match(r"^[EWI]: ", l)]
    p.check(r.returncode == 0, "appstreamcli validate failed:\n" + r.stdout + r.stderr)
    p.check(not issues, "appstreamcli reports: " + "; ".join(issues))

    root = ET.parse(path).getroot()
    p.check(root.get("type") == "desktop-application", "component type must be desktop-application")
    p.check(root.findtext("id") == a.app_id, "id must be %s" % a.app_id)
    p.check(root.findtext("launchable[@type='desktop-id']") == a.app_id + ".desktop",
            "the launchable must name the desktop entry %s.desktop" % a.app_id)
    p.check(root.findtext("metadata_license") == "CC0-1.0", "metadata licence must be CC0-1.0")
    p.check(bool((root.findtext("project_license") or "").strip()), "a project licence is needed")
    provides = sorted(b.text for b in root.findall("provides/binary"))
    p.check(provides == sorted(PROGRAMS), "provides must list %s, got %s" % (PROGRAMS, provides))
    release = root.find("releases/release")
    p.check(release is not None and release.get("version") == a.version,
            "the newest release must be %s" % a.version)
    p.check(release is not None and re.fullmatch(r"\d{4}-\d\d-\d\d", release.get("date") or ""),
            "the release needs a date YYYY-MM-DD")
    p.check(root.find("content_rating[@type='oars-1.1']") is not None, "an OARS 1.1 content rating is needed")

    shots = root.findall("screenshots/screenshot")
    p.check(len(shots) >= 2, "at least two screenshots")
    p.check(sum(s.get("type") == "default" for s in shots) == 1, "exactly one default screenshot")
    # The images are the screenshot tool's, published for this version on the web site.
    rendered = tempfile.mkdtemp(prefix="noorvale-shots-")
    try:
        r = run([a.shots, rendered])
        p.check(r.returncode == 0, "noorvale-shots failed:\n" + r.stderr[-2000:])
        prefix = "%s/screenshots/%s/" % (a.website, a.version)
        for s in shots:
            caption = (s.findtext("caption") or "").strip()
            p.check(len(caption) >= 10, "every screenshot needs a caption")
            image = s.find("image")
            url = image.text.strip() if image is not None and image.text else ""
            if not p.check(url.startswith(prefix), "%s is not under %s" % (url, prefix)):
                continue
            name = url[len(prefix):]
            local = os.path.join(rendered, name)
            if not p.check(os.path.isfile(local), "%s: the screenshot tool renders no %s" % (caption, name)):
                continue
            size = png_size(local)
            p.check(size == (int(image.get("width", 0)), int(image.get("height", 0))),
                    "%s is %s, the metadata says %sx%s" % (name, size, image.get("width"), image.get("height")))
    finally:
        shutil.rmtree(rendered, ignore_errors=True)
    p.finish("AppStream metainfo")


def man_source(path):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        return f.read()


def unescape(roff):
    return roff.replace("\\-", "-").replace("\\e", "\\")


def check_man_pages(a):
    p = Problems()
    man_dir = os.path.join(a.build_dir, "dist", "man")
    for program in PROGRAMS:
        path = os.path.join(man_dir, program + ".1.gz")
        if not p.check(os.path.isfile(path), "no manual page " + path):
            continue
        source = man_source(path)
        th = re.search(r'^\.TH (\S+) 1 "([^"]+)" "([^"]+)"', source, re.M)
        p.check(th and unescape(th.group(1)) == program.upper() and th.group(3) == "Noorvale " + a.version,
                "%s: .TH must name the page and Noorvale %s" % (program, a.version))
        name = re.search(r"^\.SH NAME\n(.*)$", source, re.M)
        p.check(name and unescape(name.group(1)).startswith(program + " - "),
                "%s: the NAME line must be '%s - …' for whatis and apropos" % (program, program))
        r = run(["groff", "-man", "-ww", "-z"], input=source)
        p.check(r.returncode == 0 and not r.stderr.strip(), "%s: groff warns: %s" % (program, r.stderr.strip()))
        r = run(["man", "--warnings", "-l", path], env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
        p.check(r.returncode == 0 and not r.stderr.strip(), "%s: man warns: %s" % (program, r.stderr.strip()))

    # noorvale-times: the page documents exactly the options --help gives, with the same values.
    r = run([a.times, "--help"])
    help_options = dict(re.findall(r"^  (--[a-z-]+)(?: ([A-Z][A-Z-]*))?", r.stdout, re.M))
    p.check(r.returncode == 0 and len(help_options) >= 5, "noorvale-times --help gave no option list")
    path = os.path.join(man_dir, "noorvale-times.1.gz")
    if os.path.isfile(path):
        source = man_source(path)
        section = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", source, re.M | re.S)
        man_options = {}
        if p.check(section, "noorvale-times.1 has no OPTIONS section"):
            for line in section.group(1).splitlines():
                m = re.match(r'^\.BI? (\\-\\-[a-z\\-]+)(?: " ([^"]+)")?$', line)
                if m:
                    man_options[unescape(m.group(1))] = unescape(m.group(2) or "")
        p.check(set(man_options) == set(help_options),
                "options in --help but not the page: %s; in the page but not --help: %s"
                % (sorted(set(help_options) - set(man_options)), sorted(set(man_options) - set(help_options))))
        for option in set(man_options) & set(help_options):
            p.check(man_options[option] == help_options[option],
                    "%s takes %r in --help but %r in the page" % (option, help_options[option], man_options[option]))
    p.finish("manual pages")


# --- an installation ------------------------------------------------------------------------

def tree_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for f in files:
            found.add(os.path.relpath(os.path.join(folder, f), root))
    return found


def check_tree(p, usr, a, where):
    """What an installed /usr (at usr) must hold, and how the pieces refer to each other."""
    files = tree_files(usr)
    expected = expected_files(a.app_id)
    p.check(files == expected, "%s: missing %s; not expected %s"
            % (where, sorted(expected - files), sorted(files - expected)))
    for rel in files & expected:
        full = os.path.join(usr, rel)
        mode = stat.S_IMODE(os.lstat(full).st_mode)
        want = 0o755 if rel.startswith("bin/") else 0o644
        p.check(mode == want, "%s: %s has mode %o, not %o" % (where, rel, mode, want))
        if rel.startswith("bin/"):
            dynamic = elf_dynamic(full)
            p.check("(RPATH)" not in dynamic and "(RUNPATH)" not in dynamic,
                    "%s: %s carries a run path" % (where, rel))
    for folder, dirs, _ in os.walk(usr):
        for d in dirs:
            mode = stat.S_IMODE(os.lstat(os.path.join(folder, d)).st_mode)
            p.check(mode == 0o755, "%s: folder %s has mode %o" % (where, os.path.join(folder, d), mode))

    desktop = os.path.join(usr, "share/applications", a.app_id + ".desktop")
    if os.path.isfile(desktop):
        keys = desktop_keys(desktop)
        program = keys.get("Exec", "").split(" ")[0]
        p.check(os.path.isfile(os.path.join(usr, "bin", program)), "%s: Exec=%s is not installed" % (where, program))
        icon = keys.get("Icon", "")
        p.check(all(os.path.isfile(os.path.join(usr, "share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, icon)))
                    for n in ICON_SIZES), "%s: Icon=%s is not in the hicolor theme" % (where, icon))
    metainfo = os.path.join(usr, "share/metainfo", a.app_id + ".metainfo.xml")
    if os.path.isfile(metainfo):
        launchable = ET.parse(metainfo).getroot().findtext("launchable")
        p.check(os.path.isfile(os.path.join(usr, "share/applications", launchable or "-")),
                "%s: the metainfo launches %s, which is not installed" % (where, launchable))


def check_install_tree(a):
    p = Problems()
    dest = tempfile.mkdtemp(prefix="noorvale-destdir-")
    try:
        r = run(["cmake", "--install", a.build_dir, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=dest))
        if not p.check(r.returncode == 0, "cmake --install failed:\n" + r.stdout + r.stderr):
            p.finish("installation")
        p.check(set(os.listdir(dest)) == {"usr"}, "everything goes under the prefix, got %s" % os.listdir(dest))
        usr = os.path.join(dest, "usr")
        check_tree(p, usr, a, "DESTDIR install")

        # The installed command works on its own, away from the build folder.
        times = os.path.join(usr, "bin", "noorvale-times")
        r = run([times, "--lat", "21.4225", "--lon", "39.8262", "--tz", "Asia/Riyadh", "--date", "2025-03-30"],
                cwd=dest)
        p.check(r.returncode == 0 and "2025-03-30" in r.stdout, "the installed noorvale-times failed: " + r.stderr)
    finally:
        shutil.rmtree(dest, ignore_errors=True)
    p.finish("installation")


def check_wayland_app_id(a):
    """On Wayland the compositor ties a window to its desktop entry by the app_id alone: the
    installed program's window must carry the installed entry's name, as must the icon, the
    AppStream component and the login entry the program keeps."""
    sys.path.insert(0, os.path.join(a.source_dir, "tests", "e2e"))
    from swaysession import SwaySession

    p = Problems()
    dest = tempfile.mkdtemp(prefix="noorvale-destdir-")
    home = tempfile.mkdtemp(prefix="noorvale-home-")
    sway = None
    proc = None
    try:
        r = run(["cmake", "--install", a.build_dir, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=dest))
        if not p.check(r.returncode == 0, "cmake --install failed:\n" + r.stdout + r.stderr):
            p.finish("Wayland app_id")
        usr = os.path.join(dest, "usr")
        entries = [f[:-len(".desktop")] for f in os.listdir(os.path.join(usr, "share/applications"))]
        p.check(len(entries) == 1, "one desktop entry is installed, found %s" % entries)
        entry = entries[0] if entries else ""
        keys = desktop_keys(os.path.join(usr, "share/applications", entry + ".desktop"))
        p.check(keys.get("Icon") == entry, "Icon=%s, not the entry's name %s" % (keys.get("Icon"), entry))
        metainfo = ET.parse(os.path.join(usr, "share/metainfo", entry + ".metainfo.xml")).getroot()
        p.check(metainfo.findtext("id") == entry, "the AppStream id %s is not %s" % (metainfo.findtext("id"), entry))

        # A login entry of the releases up to 1.4.0, switched off by its user.
        autostart = os.path.join(home, "config", "autostart")
        os.makedirs(autostart)
        former = os.path.join(autostart, "com.noorvale.desktop.desktop")
        with open(former, "w") as f:
            f.write("[Desktop Entry]\nType=Application\nExec=noorvale --hidden\nHidden=true\n")
        runtime = os.path.join(home, "run")
        os.makedirs(runtime, mode=0o700)
        data = os.path.join(home, "data", "Noorvale")
        os.makedirs(data)
        with open(os.path.join(data, "nv.json"), "w") as f:
            f.write('{"eula": true}')
        sway = SwaySession()
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH")}
        env.update(sway.client_env, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"), HOME=home,
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", NOORVALE_VERSE_API="http://127.0.0.1:9")
        proc = subprocess.Popen([os.path.join(usr, "bin", "noorvale")], env=env, cwd=home,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        sway.wait(lambda: sway.view("Noorvale") or proc.poll() is not None, "the window on sway", timeout=60)
        view = sway.view("Noorvale")
        if p.check(view, "no window titled Noorvale on sway (the program exited with %s)" % proc.poll()):
            p.check(view.get("app_id") == entry, "the window's app_id is %r, the desktop entry %s.desktop"
                    % (view.get("app_id"), entry))
        p.check(not os.path.exists(former), "the former login entry is still there")
        moved = os.path.join(autostart, entry + ".desktop")
        p.check(os.path.isfile(moved) and "Hidden=true" in open(moved).read(),
                "the login entry was not moved to %s as its user left it" % moved)
        p.check(os.path.isfile(os.path.join(data, "nv.json")), "the settings are no longer in %s" % data)
        p.check(os.listdir(os.path.join(home, "data")) == ["Noorvale"],
                "the program's data moved: %s" % os.listdir(os.path.join(home, "data")))
    finally:
        if proc:
            proc.kill()
            output = proc.communicate()[0].decode(errors="replace")
            if p.found:
                print("program output:\n" + output, file=sys.stderr)
        if sway:
            sway.close()
        shutil.rmtree(dest, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)
    p.finish("Wayland app_id")


# --- the Debian package ---------------------------------------------------------------------

def deb_path(a):
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    return os.path.join(a.deb_dir, "noorvale_%s_%s.deb" % (a.version, arch))


def check_deb_build(a):
    p = Problems()
    shutil.rmtree(a.deb_dir, ignore_errors=True)
    os.makedirs(a.deb_dir)
    started = time.monotonic()
    r = run(["cpack", "-G", "DEB", "--config", os.path.join(a.build_dir, "CPackConfig.cmake"), "-B", a.deb_dir])
    p.check(r.returncode == 0, "cpack failed:\n" + r.stdout + r.stderr)
    debs = sorted(f for f in os.listdir(a.deb_dir) if f.endswith(".deb"))
    p.check(debs == [os.path.basename(deb_path(a))], "cpack made %s, expected %s" % (debs, os.path.basename(deb_path(a))))
    print("cpack: %.1f s" % (time.monotonic() - started))
    shutil.rmtree(os.path.join(a.deb_dir, "_CPack_Packages"), ignore_errors=True)
    p.finish("Debian package build")


def check_deb_lintian(a):
    p = Problems()
    r = run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0", "--info", deb_path(a)])
    print(r.stdout, end="")
    tags = [l for l in r.stdout.splitlines() if re.match(r"^[EW]: ", l)]
    p.check(r.returncode == 0 and not tags, "lintian reports errors or warnings:\n" + "\n".join(tags) + r.stderr)
    p.finish("lintian")


def parse_relations(text):
    """'a (>= 1), b | c' -> [['a', 'b'...]] as lists of alternative package names."""
    groups = []
    for group in filter(None, (g.strip() for g in (text or "").split(","))):
        alternatives = []
        for alt in group.split("|"):
            name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip().split(":")[0]
            if name:
                alternatives.append(name)
        groups.append(alternatives)
    return groups


def deb_field(deb, field):
    return run(["dpkg-deb", "-f", deb, field]).stdout.strip()


def library_owners(paths):
    """The installed package of each file (None where no package owns it). One query for all:
    dpkg-query reads every package's file list each time it is asked."""
    candidates = {}
    for path in paths:
        names = [path, os.path.realpath(path)]
        for c in list(names):
            if c.startswith("/usr/lib/"):
                names.append(c[len("/usr"):])  # the packages that still ship /lib (merged /usr)
            elif c.startswith("/lib/"):
                names.append("/usr" + c)
        candidates[path] = list(dict.fromkeys(names))
    everything = sorted({c for names in candidates.values() for c in names})
    owned = {}
    if everything:
        for line in run(["dpkg-query", "-S"] + everything).stdout.splitlines():
            if line.startswith("diversion ") or ": " not in line:
                continue
            packages, _, file = line.partition(": ")
            owned.setdefault(file, packages.split(",")[0].split(":")[0].strip())
    return {path: next((owned[c] for c in names if c in owned), None) for path, names in candidates.items()}


def any_version_will_do(package, imported):
    """Whether the package's symbols file gives every symbol the programs take from it the
    version 0 (there since the library began): then dpkg-shlibdeps rightly asks for no version."""
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    path = "/var/lib/dpkg/info/%s:%s.symbols" % (package, arch)
    if not os.path.isfile(path):
        return False
    with open(path) as f:
        versions = dict(m.groups() for m in re.finditer(r"^ (\w+)@\S+ (\S+)", f.read(), re.M))
    used = [versions[name] for name in imported if name in versions]
    return bool(used) and all(v == "0" for v in used)


def check_deb_control(a):
    p = Problems()
    deb = deb_path(a)
    fields = {f: deb_field(deb, f) for f in ["Package", "Version", "Architecture", "Maintainer", "Section",
                                              "Priority", "Homepage", "Description", "Depends", "Installed-Size"]}
    p.check(fields["Package"] == "noorvale", "Package: %r" % fields["Package"])
    p.check(fields["Version"] == a.version, "Version: %r, not %s" % (fields["Version"], a.version))
    p.check(fields["Architecture"] == run(["dpkg", "--print-architecture"]).stdout.strip(),
            "Architecture: %r" % fields["Architecture"])
    p.check(re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields["Maintainer"]), "Maintainer: %r" % fields["Maintainer"])
    p.check(fields["Section"] and fields["Priority"] == "optional", "Section and Priority: optional are needed")
    p.check(fields["Homepage"] == a.website, "Homepage: %r" % fields["Homepage"])
    summary, _, long_text = fields["Description"].partition("\n")
    p.check(0 < len(summary) <= 80 and len(long_text.split()) > 30, "a one-line summary and a long description")
    p.check(fields["Installed-Size"].isdigit(), "Installed-Size: %r" % fields["Installed-Size"])

    # dpkg-shlibdeps ran: every library the programs link comes from a package the control file
    # depends on, with the lowest version the programs need.
    depends = {g[0]: g for g in parse_relations(fields["Depends"])}
    versioned = set(re.findall(r"([a-z0-9][a-z0-9.+-]*) \(>= [^)]+\)", fields["Depends"]))
    extract = tempfile.mkdtemp(prefix="noorvale-deb-")
    try:
        run(["dpkg-deb", "-x", deb, extract], check=True)
        needed = set()
        for program in PROGRAMS:
            binary = os.path.join(extract, "usr/bin", program)
            needed |= set(re.findall(r"\(NEEDED\).*\[(.+)\]", elf_dynamic(binary)))
            p.check(".symtab" not in run(["readelf", "-S", binary]).stdout, "%s is not stripped" % program)
        cache = run(["ldconfig", "-p"]).stdout
        paths = []
        for lib in sorted(needed):
            m = re.search(r"^\s+%s \(libc6,x86-64[^)]*\) => (\S+)$" % re.escape(lib), cache, re.M)
            if p.check(m, "%s is not a library of this system" % lib):
                paths.append(m.group(1))
        imported = set()
        for program in PROGRAMS:
            dyn = run(["readelf", "--dyn-syms", "-W", os.path.join(extract, "usr/bin", program)]).stdout
            imported |= set(re.findall(r"\sUND\s+(\w+)", dyn))
        for path, owner in library_owners(paths).items():
            if p.check(owner, "no package owns " + path):
                p.check(owner in depends and (owner in versioned or any_version_will_do(owner, imported)),
                        "%s (package %s) is linked but not a versioned dependency" % (path, owner))
    finally:
        shutil.rmtree(extract, ignore_errors=True)

    # The file list: what an installation holds, owned by root, with Debian's modes.
    listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
    files = set()
    for line in listing:
        parts = line.split(None, 5)
        mode, owner, path = parts[0], parts[1], parts[5]
        p.check(owner == "root/root", "%s is owned by %s" % (path, owner))
        if not path.startswith("./usr/"):
            p.check(path in ("./", "./usr/"), "%s lies outside /usr" % path)
            continue
        rel = path[len("./usr/"):]
        if mode.startswith("d"):
            p.check(mode == "drwxr-xr-x", "folder %s has mode %s" % (path, mode))
        else:
            files.add(rel)
            want = "-rwxr-xr-x" if rel.startswith("bin/") else "-rw-r--r--"
            p.check(mode == want, "%s has mode %s, not %s" % (path, mode, want))
    expected = expected_files(a.app_id)
    p.check(files == expected, "package files: missing %s; not expected %s"
            % (sorted(expected - files), sorted(files - expected)))
    p.finish("Debian control data and file list")


def check_deb_hardening(a):
    """The packaged programs carry Debian's hardening (dpkg-buildflags with hardening=+all), as
    hardening-check would see it in their ELF data: position independent, relocations read-only
    and bound at start, the stack protector and _FORTIFY_SOURCE's checked functions in use."""
    p = Problems()
    extract = tempfile.mkdtemp(prefix="noorvale-deb-")
    try:
        run(["dpkg-deb", "-x", deb_path(a), extract], check=True)
        for program in PROGRAMS:
            binary = os.path.join(extract, "usr/bin", program)
            header = run(["readelf", "-hW", binary]).stdout
            segments = run(["readelf", "-lW", binary]).stdout
            dynamic = elf_dynamic(binary)
            symbols = run(["readelf", "--dyn-syms", "-W", binary]).stdout
            p.check(re.search(r"^\s*Type:\s+DYN", header, re.M), "%s is not position independent (PIE)" % program)
            p.check("GNU_RELRO" in segments, "%s has no read-only relocations (-z relro)" % program)
            p.check(re.search(r"\(FLAGS\)\s.*BIND_NOW|\(FLAGS_1\)\s.*\bNOW\b", dynamic),
                    "%s binds its symbols lazily (no -z now)" % program)
            p.check("__stack_chk_fail" in symbols, "%s has no stack protector (-fstack-protector-strong)" % program)
            checked = sorted(set(re.findall(r"\b(__\w+_chk)@", symbols)))
            p.check(checked, "%s calls none of _FORTIFY_SOURCE's checked functions" % program)
            print("%s: checked calls of _FORTIFY_SOURCE: %s" % (program, ", ".join(checked) or "none"))
    finally:
        shutil.rmtree(extract, ignore_errors=True)
    p.finish("hardening of the packaged programs")


# --- the package on a machine ---------------------------------------------------------------

def installed_packages():
    out = run(["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Abbrev}\t${Pre-Depends}\t${Depends}\t${Provides}\n"]).stdout
    packages, provided = {}, {}
    for line in out.splitlines():
        name, status, pre, deps, provides = (line.split("\t") + [""] * 5)[:5]
        if not status.startswith("ii"):
            continue
        packages[name] = parse_relations(pre) + parse_relations(deps)
        for virtual in parse_relations(provides):
            provided.setdefault(virtual[0], []).append(name)
    return packages, provided


def dependency_closure(groups, p, optional=()):
    """The installed packages the dependency groups pull in, taking the first alternative
    installed here (what apt takes on a fresh machine, unless it is not installable). Groups
    in optional may be missing here."""
    packages, provided = installed_packages()
    closure, todo = set(), list(groups) + [g + [None] for g in optional]
    while todo:
        group = todo.pop()
        if group[-1] is None:
            group = group[:-1]
            if not any(alt in packages or alt in provided for alt in group):
                continue
        choice = None
        for alt in group:
            if alt in packages:
                choice = alt
                break
            if alt in provided:
                choice = provided[alt][0]
                break
        if not p.check(choice, "dependency %s is not installed here: run scripts/setup" % " | ".join(group)):
            continue
        if choice not in closure:
            closure.add(choice)
            todo.extend(packages[choice])
    return closure


def module_uri(qmldir):
    with open(qmldir, encoding="utf-8") as fh:
        for line in fh:
            words = line.split()
            if len(words) == 2 and words[0] == "module":
                return words[1]
    return None


def implementation_modules(uri, folder):
    """The modules under a module's folder that only its own C++ loads, by Qt's naming
    (QtQuick.Dialogs.quickimpl, QtQuick.Controls.impl, Qt5Compat.GraphicalEffects.private):
    qmlimportscanner cannot see what they import."""
    found = []
    for sub, _, files in os.walk(folder):
        if sub == folder or "qmldir" not in files:
            continue
        inner = module_uri(os.path.join(sub, "qmldir")) or ""
        head, _, last = inner.rpartition(".")
        if head == uri and (last.endswith("impl") or last == "private"):
            found.append((inner, sub))
    return found


def scanned_modules(scanner, module_dir, qml_dir, p):
    """Every QML module the program loads, found by Qt's own qmlimportscanner over the built
    module, and over the QML that the implementation modules of what it finds load in turn:
    {uri: folder}. Our own module is compiled into the program."""
    def scan(args):
        r = run([scanner] + args + ["-importPath", qml_dir])
        if not p.check(r.returncode == 0, "qmlimportscanner failed:\n" + r.stderr):
            return []
        return [m for m in json.loads(r.stdout or "[]") if m.get("type") == "module" and m.get("path")]

    modules, scanned = {}, set()
    todo = scan(["-rootPath", module_dir])
    while todo:
        m = todo.pop()
        uri, folder = m["name"], m["path"]
        if uri in modules:
            continue
        modules[uri] = folder
        for inner, sub in implementation_modules(uri, folder):
            if inner in scanned:
                continue
            scanned.add(inner)
            qml = [os.path.join(d, f) for d, _, fs in os.walk(sub) for f in fs if f.endswith(".qml")]
            todo.extend([{"name": inner, "path": sub}] + (scan(["-qmlFiles"] + qml) if qml else []))
    return modules


# Qt registers QtQml's types itself: the program runs without that folder (tried with the
# window's QML); only the build's linter reads it.
BUILT_INTO_QT = ("QtQml",)


def qml_modules(modules, qml_dir, p, skip=()):
    """The qmldir files and plug-ins of the QML modules given ({uri: folder}), with the modules
    those import in turn, less those in skip."""
    files, seen, todo = [], set(), sorted(modules)
    while todo:
        uri = todo.pop()
        if uri in seen or uri in skip:
            continue
        seen.add(uri)
        folder = modules.get(uri) or os.path.join(qml_dir, *uri.split("."))
        qmldir = os.path.join(folder, "qmldir")
        if not p.check(os.path.isfile(qmldir), "QML module %s: no %s" % (uri, qmldir)):
            continue
        files.append(qmldir)
        with open(qmldir, encoding="utf-8") as fh:
            for line in fh:
                words = line.split()
                if len(words) >= 2 and words[0] in ("import", "depends"):
                    todo.append(words[1])
                elif len(words) >= 2 and words[0] == "plugin":
                    files.append(os.path.join(folder, "lib%s.so" % words[1]))
                elif len(words) >= 3 and words[:2] == ["optional", "plugin"]:
                    # Needed only where the module's types are not built into its library.
                    plugin = os.path.join(folder, "lib%s.so" % words[2])
                    if os.path.exists(plugin):
                        files.append(plugin)
    return files


def setup_packages(source_dir):
    return run(["bash", os.path.join(source_dir, "scripts", "setup"), "--list"]).stdout.split()


def cpack_depends(build_dir):
    with open(os.path.join(build_dir, "CPackConfig.cmake"), encoding="utf-8") as f:
        m = re.search(r'^set\(CPACK_DEBIAN_PACKAGE_DEPENDS "([^"]*)"\)', f.read(), re.M)
    return m.group(1) if m else ""


def check_qml_modules(a):
    """Every QML module the program loads comes with scripts/setup and with the package's
    dependencies, and neither lists a QML module package the program does not load: a module
    missing at run time can take the program down, and none is found by the linker."""
    p = Problems()
    modules = scanned_modules(a.scanner, a.qml_module_dir, a.qml_dir, p)

    def packages(files):
        found = {}  # package -> the modules it holds
        for path, owner in sorted(library_owners(files).items()):
            if p.check(owner, "%s belongs to no package" % path) and path.endswith("/qmldir"):
                found.setdefault(owner, []).append(module_uri(path) or path)
        return found
    needed = packages(qml_modules(modules, a.qml_dir, p))
    for_deb = packages(qml_modules(modules, a.qml_dir, p, skip=BUILT_INTO_QT))
    listed_setup = setup_packages(a.source_dir)
    p.check(len(listed_setup) > 10, "scripts/setup --list names %d packages" % len(listed_setup))
    listed_deb = [g[0] for g in parse_relations(cpack_depends(a.build_dir))]
    for where, listed, wanted in (("scripts/setup", listed_setup, needed),
                                  ("the package's dependencies", listed_deb, for_deb)):
        closure = dependency_closure([[n] for n in listed], p)
        for package, uris in sorted(wanted.items()):
            p.check(package in closure, "%s, which holds %s, is not pulled in by %s"
                    % (package, ", ".join(sorted(uris)), where))
        for package in listed:
            p.check(not package.startswith("qml6-module-") or package in wanted,
                    "%s names %s, but the program loads no QML module of it" % (where, package))
    print("%d QML modules from %d packages: %s" % (len(modules), len(needed), ", ".join(sorted(modules))))
    p.finish("QML modules")


# GStreamer plug-ins Qt Multimedia's back-end loads to play the adhan (MP3) and a user's own
# MP3, Ogg Vorbis, WAV or FLAC recording to the sound server; measured with LD_DEBUG=files.
GSTREAMER_PLUGINS = {
    "coreelements": "queues and the pipeline's plumbing",
    "playback": "uridecodebin, decodebin",
    "typefindfunctions": "recognising the file type",
    "app": "appsrc, which feeds the embedded recordings",
    "audioconvert": "sample format conversion",
    "audioresample": "rate conversion",
    "volume": "the volume control",
    "autodetect": "autoaudiosink",
    "pulseaudio": "pulsesink, to PulseAudio or PipeWire",
    "audioparsers": "MP3 and FLAC parsing",
    "id3demux": "ID3 tags in front of MP3 data",
    "mpg123": "MP3 decoding",
    "ogg": "Ogg demuxing",
    "vorbis": "Vorbis decoding",
    "wavparse": "WAV",
    "flac": "FLAC decoding",
}


# Plug-in folders Qt loads every plug-in of, whatever is installed, without needing any: the
# program's images are PNG (built into QtGui) and it draws its own icons.
OPTIONAL_PLUGIN_FOLDERS = ("imageformats", "iconengines")

# Loaded when present and worth having, but Qt does without: the package recommends them.
RECOMMENDED_FILES = {
    "libXcursor.so.1": "the desktop's cursor theme on X11 (else X's core cursors)",
}


def linked_libraries(objects):
    """Every library the objects link, directly or through others, as ldd resolves them."""
    found = set()
    for o in objects:
        for line in run(["ldd", o]).stdout.splitlines():
            m = re.search(r"=> (/\S+)", line)
            if m:
                found.add(os.path.realpath(m.group(1)))
    return found


def without_optional_plugins(loaded, program):
    """The loaded files less the optional plug-ins and the libraries only they brought in."""
    optional = {f for f in loaded if os.path.basename(os.path.dirname(f)) in OPTIONAL_PLUGIN_FOLDERS}
    kept = loaded - optional
    only_optional = linked_libraries(optional) - linked_libraries([program] + sorted(kept))
    return {f for f in kept if os.path.realpath(f) not in only_optional}


def run_installed_program(program, root, x, app_id, p):
    """Starts the unpacked program under X and returns the shared objects it has loaded once
    its window shows the dashboard."""
    home = tempfile.mkdtemp(prefix="noorvale-home-")
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    data = os.path.join(home, "data", "Noorvale")
    os.makedirs(data)
    with open(os.path.join(data, "nv.json"), "w") as f:
        f.write('{"eula": true}')  # past the agreement, to the dashboard
    env = dict(x.env, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"), HOME=home,
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("LD_LIBRARY_PATH", None)
    proc = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    loaded = set()
    try:
        x.wait(lambda: x.visible("Noorvale") or proc.poll() is not None, "the window titled Noorvale", timeout=60)
        if p.check(proc.poll() is None, "the installed program exited at start (%s)" % proc.poll()):
            time.sleep(2)  # the dashboard's views load after the window maps
            window = x.shown_window("Noorvale")
            wm_class = window.get_wm_class()
            desktop = desktop_keys(os.path.join(root, "usr/share/applications", app_id + ".desktop"))
            p.check(wm_class and desktop.get("StartupWMClass") == wm_class[1],
                    "StartupWMClass=%s but the window's class is %s" % (desktop.get("StartupWMClass"), wm_class))
            with open("/proc/%d/maps" % proc.pid) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 6 and ".so" in os.path.basename(parts[5]):
                        loaded.add(parts[5])
    finally:
        proc.kill()
        output = proc.communicate()[0].decode(errors="replace")
        shutil.rmtree(home, ignore_errors=True)
    if p.found:
        print("program output:\n" + output, file=sys.stderr)
    return without_optional_plugins({f for f in loaded if not f.startswith(root)}, program)


def check_deb_runtime(a):
    """Everything the installed program loads comes from a package that the .deb's dependencies
    pull in: on a fresh machine apt installs exactly those."""
    sys.path.insert(0, os.path.join(a.source_dir, "tests", "e2e"))
    from xsession import XSession

    p = Problems()
    deb = deb_path(a)
    root = tempfile.mkdtemp(prefix="noorvale-root-")
    x = None
    try:
        run(["dpkg-deb", "-x", deb, root], check=True)
        hard = parse_relations(deb_field(deb, "Pre-Depends")) + parse_relations(deb_field(deb, "Depends"))
        closure = dependency_closure(hard, p)
        recommended = dependency_closure(hard, p, optional=parse_relations(deb_field(deb, "Recommends")))
        needed = {}  # file -> why
        x = XSession(tray=True)
        for f in run_installed_program(os.path.join(root, "usr/bin/noorvale"), root, x, a.app_id, p):
            needed[f] = "loaded by the running program"
        modules = scanned_modules(a.scanner, a.qml_module_dir, a.qml_dir, p)
        for f in qml_modules(modules, a.qml_dir, p, skip=BUILT_INTO_QT):
            needed[f] = "a QML module the window loads"
        gst = run(["pkg-config", "--variable=pluginsdir", "gstreamer-1.0"]).stdout.strip() \
            or "/usr/lib/x86_64-linux-gnu/gstreamer-1.0"
        for name, why in GSTREAMER_PLUGINS.items():
            needed[os.path.join(gst, "libgst%s.so" % name)] = "GStreamer: " + why
        plugins = os.path.join(os.path.dirname(a.qml_dir), "plugins")
        needed[os.path.join(plugins, "tls", "libqopensslbackend.so")] = "HTTPS (Qt's TLS back-end)"
        ssl = re.search(r"^\s+libssl\.so\.3 \(libc6,x86-64[^)]*\) => (\S+)$", run(["ldconfig", "-p"]).stdout, re.M)
        if p.check(ssl, "libssl.so.3 is not installed"):
            needed[ssl.group(1)] = "OpenSSL, which the TLS back-end opens by name"
        needed["/usr/share/zoneinfo/Asia/Riyadh"] = "the time zone files"
        emoji = run(["fc-match", "-f", "%{file}", "Noto Color Emoji"]).stdout.strip()
        if p.check("NotoColorEmoji" in emoji, "fontconfig finds no Noto Color Emoji (got %r)" % emoji):
            needed[emoji] = "the emoji font"
        for path, owner in sorted(library_owners(needed).items()):
            soft = next((why for name, why in RECOMMENDED_FILES.items() if os.path.basename(path).startswith(name)), None)
            if not p.check(owner, "%s (%s) belongs to no package" % (path, needed[path])):
                continue
            if soft:
                p.check(owner in recommended, "%s (%s) comes from %s, which the package does not recommend"
                        % (path, soft, owner))
            else:
                p.check(owner in closure, "%s (%s) comes from %s, which the package does not pull in"
                        % (path, needed[path], owner))
        # The CA bundle is built by ca-certificates' hook, so no package owns the file.
        p.check("ca-certificates" in closure, "ca-certificates (the HTTPS certificate checks) is not pulled in")
        print("%d files checked against %d packages the dependencies pull in" % (len(needed), len(closure)))
    finally:
        if x:
            x.close()
        shutil.rmtree(root, ignore_errors=True)
    p.finish("run-time dependencies")


def check_deb_install(a):
    """dpkg installs the package into an empty throwaway root and purges it without a trace.
    The dependencies are forced: that root has no system; check_deb_runtime judges them."""
    p = Problems()
    deb = deb_path(a)
    root = tempfile.mkdtemp(prefix="noorvale-dpkgroot-")
    try:
        admin = os.path.join(root, "var/lib/dpkg")
        for d in ("info", "updates", "triggers"):
            os.makedirs(os.path.join(admin, d))
        for f in ("status", "available"):
            open(os.path.join(admin, f), "w").close()
        wrap = [] if os.geteuid() == 0 else ["fakeroot"]
        # --path-include: this machine's dpkg settings may leave out documents (slim images).
        dpkg = wrap + ["dpkg", "--root=" + root, "--log=/dev/null", "--force-depends", "--force-not-root",
                       "--path-include=*"]
        r = run(dpkg + ["--install", deb])
        p.check(r.returncode == 0, "dpkg --install failed:\n" + r.stdout + r.stderr)
        status = run(["dpkg-query", "--admindir=" + admin, "-W", "-f", "${db:Status-Abbrev}|${Version}", "noorvale"])
        p.check(status.stdout.strip() == "ii |" + a.version, "installed state: %r" % status.stdout)
        check_tree(p, os.path.join(root, "usr"), a, "dpkg --install")
        listed = set(run(["dpkg-query", "--admindir=" + admin, "-L", "noorvale"]).stdout.split())
        p.check({"/usr/" + f for f in expected_files(a.app_id)} <= listed, "dpkg -L lacks installed files")

        r = run(dpkg + ["--purge", "noorvale"])
        p.check(r.returncode == 0, "dpkg --purge failed:\n" + r.stdout + r.stderr)
        left = tree_files(os.path.join(root, "usr")) if os.path.isdir(os.path.join(root, "usr")) else set()
        p.check(not left, "files left after purge: %s" % sorted(left))
        status = run(["dpkg-query", "--admindir=" + admin, "-W", "-f", "${db:Status-Abbrev}", "noorvale"])
        p.check(not status.stdout.strip().startswith("ii"), "still installed after purge: %r" % status.stdout)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    p.finish("install and purge with dpkg")


def check_deb_resolves(a):
    """apt, given an empty package database, finds every dependency in the archive this machine
    uses: what `apt install ./noorvale_….deb` does on a fresh system."""
    lists = "/var/lib/apt/lists"
    if not any(f.endswith("_Packages") or "_Packages." in f for f in os.listdir(lists)):
        print("skipped: no package lists in %s (apt-get update has not run)" % lists)
        sys.exit(77)
    p = Problems()
    state = tempfile.mkdtemp(prefix="noorvale-apt-")
    try:
        open(os.path.join(state, "status"), "w").close()
        r = run(["apt-get", "install", "--simulate", "--no-install-recommends",
                 "-o", "Dir::State::status=" + os.path.join(state, "status"), deb_path(a)])
        installs = re.findall(r"^Inst (\S+)", r.stdout, re.M)
        p.check(r.returncode == 0, "apt cannot install the package on an empty system:\n" + r.stdout[-3000:] + r.stderr)
        p.check("noorvale" in installs, "apt would not install noorvale")
        print("an empty system gets %d packages" % len(installs))
    finally:
        shutil.rmtree(state, ignore_errors=True)
    p.finish("dependencies resolve on a fresh system")


def licensed_sources(source_dir):
    """The project's own source files that carry the licence identifier, by kind."""
    out = run(["git", "-C", source_dir, "ls-files"]).stdout
    for f in out.splitlines():
        if f.startswith(("node_modules/", "fuzz/corpus/", "tests/assets/", "dist/debian/")) or "/golden/" in f:
            continue
        name = os.path.basename(f)
        if (f.endswith((".cpp", ".h", ".qml", ".js", ".py", ".cmake", ".sh")) or name == "CMakeLists.txt"
                or f.startswith(("scripts/", ".ci/"))):
            yield f


def check_licence_headers(a):
    # GPL-3.0-or-later, as libgeonames (GPL-3.0) requires: the text, and the identifier in each file.
    p = Problems()
    with open(os.path.join(a.source_dir, "LICENSE"), encoding="utf-8") as f:
        head = f.read(200)
    p.check("GNU GENERAL PUBLIC LICENSE" in head and "Version 3" in head, "LICENSE is not the GPL version 3 text")
    files = list(licensed_sources(a.source_dir))
    p.check(len(files) > 100, "only %d source files found" % len(files))
    for f in files:
        path = os.path.join(a.source_dir, f)
        if os.path.islink(path):
            continue
        with open(path, encoding="utf-8") as fh:
            first = [fh.readline() for _ in range(3)]
        p.check(any("SPDX-License-Identifier: GPL-3.0-or-later" in line for line in first),
                f + ": no SPDX-License-Identifier: GPL-3.0-or-later in its first lines")
    p.finish("licence headers")


CHECKS = {
    "licence-headers": check_licence_headers,
    "desktop-entry": check_desktop_entry,
    "metainfo": check_metainfo,
    "man-pages": check_man_pages,
    "install-tree": check_install_tree,
    "wayland-app-id": check_wayland_app_id,
    "deb-build": check_deb_build,
    "deb-lintian": check_deb_lintian,
    "deb-control": check_deb_control,
    "deb-hardening": check_deb_hardening,
    "deb-runtime": check_deb_runtime,
    "deb-install": check_deb_install,
    "deb-resolves": check_deb_resolves,
    "qml-modules": check_qml_modules,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--deb-dir", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--website", required=True)
    parser.add_argument("--shots")
    parser.add_argument("--times")
    parser.add_argument("--qml-dir")
    parser.add_argument("--qml-module-dir")
    parser.add_argument("--scanner")
    a = parser.parse_args()
    CHECKS[a.check](a)


if __name__ == "__main__":
    main()
