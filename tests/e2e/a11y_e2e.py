# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it: on the AT-SPI bus of a private session, the tree
of the agreement, the dashboard and every view, in English and in Arabic. No visible control may
be without a name, the times must be readable, what lies behind the layer on top must not be
shown, and Press and Toggle through AT-SPI must act as a click does."""

import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from a11ysession import A11yDesktop, A11ySession, CONTROL_ROLES, describe, showing, walk  # noqa: E402

import pyatspi  # noqa: E402


def controls(objs):
    return [o for o in objs if o.getRole() in CONTROL_ROLES]


def unnamed(objs):
    return [describe(o) for o in controls(objs) if not o.name.strip()]


def twice_offered(objs):
    """Controls that offer one action twice (a screen reader lists both)."""
    out = []
    for o in controls(objs):
        try:
            a = o.queryAction()
        except NotImplementedError:
            continue
        names = [a.getName(i) for i in range(a.nActions)]
        if len(names) != len(set(names)):
            out.append("%s %s" % (describe(o), names))
    return out


def find(objs, name, role=None):
    for o in objs:
        if o.name == name and (role is None or o.getRole() == role):
            return o
    raise AssertionError("no %s named %r among: %s" % (role, name, sorted(set(o.name for o in objs))[:80]))


def act(obj, action):
    a = obj.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    assert action in names, "%s has no %s action: %s" % (describe(obj), action, names)
    assert a.doAction(names.index(action)), "%s refused %s" % (describe(obj), action)


def enabled(obj):
    return obj.getState().contains(pyatspi.STATE_ENABLED)


def checked(obj):
    return obj.getState().contains(pyatspi.STATE_CHECKED)


def dialogs(objs):
    return [o.name for o in objs if o.getRole() == pyatspi.ROLE_DIALOG]


def settle(s, frame, condition, what):
    """Waits for the tree to show what an action changed, and returns the tree then."""
    found = []

    def check():
        found[:] = walk(frame)
        return condition(found)
    s.wait(check, what, timeout=15)
    return found


def first_run(desktop, program):
    """The agreement: alone in the tree; its box ticked and Accept pressed through AT-SPI."""
    with A11ySession(desktop, program) as s:
        frame = s.frame()
        objs = settle(s, frame, lambda t: "License agreement" in dialogs(t), "the agreement")
        assert not unnamed(objs), unnamed(objs)
        names = [o.name for o in objs]
        for behind in ("Support the Work", "View monthly calendar →", "Settings"):
            assert behind not in names, "%r behind the agreement is in the tree" % behind
        box = find(objs, "I have read and agree to the End User License Agreement", pyatspi.ROLE_CHECK_BOX)
        accept = find(objs, "Accept & continue", pyatspi.ROLE_PUSH_BUTTON)
        assert not checked(box)
        assert not enabled(accept), "Accept reports itself enabled before the box is ticked"
        act(box, "Toggle")
        s.wait(lambda: checked(box) and enabled(accept), "the box ticked and Accept enabled")
        act(accept, "Press")
        objs = settle(s, frame, lambda t: any(o.name == "Support the Work" for o in t), "the dashboard")
        assert "License agreement" not in dialogs(objs)
        with open(os.path.join(s.home, "data", "Noorvale", "nv.json")) as f:
            assert json.load(f).get("eula") is True, "accepting stored the agreement"


def dashboard(objs, lang):
    """The clock, the dates, the countdown and each prayer's time, as text a reader can speak."""
    assert not unnamed(objs), "unnamed controls on the dashboard: %s" % unnamed(objs)
    assert not twice_offered(objs), "actions offered twice on the dashboard: %s" % twice_offered(objs)
    labels = [o.name for o in objs if o.getRole() == pyatspi.ROLE_LABEL]
    assert any(re.fullmatch(r"\d{1,2}:\d{2}:\d{2}( [AP]M)?", t) for t in labels), "no clock among %s" % labels
    assert any(re.search(r"\b(1[34]\d\d|14\d\d) AH", t) for t in labels), "no Hijri date among %s" % labels
    countdown = {"en": r"^(Fajr|Sunrise|Dhuhr|Asr|Maghrib|Isha) in .*\d+ seconds?$",
                 "ar": r"^(الفجر|الشروق|الظهر|العصر|المغرب|العشاء) بعد .*(\d+ (ثانية|ثوانٍ)|ثانية واحدة|ثانيتان)$"}[lang]
    assert any(re.match(countdown, t) for t in labels), "no countdown in words among %s" % labels
    cards = [o.name for o in objs if o.getRole() == pyatspi.ROLE_LIST_ITEM and re.search(r"\d:\d\d", o.name)]
    assert len(cards) == 6, "six prayer cards with their times: %s" % cards
    nxt = {"en": ", next", "ar": "، التالية"}[lang]
    assert sum(c.endswith(nxt) for c in cards) == 1, "one card says it is next: %s" % cards
    return cards


VIEWS = {  # the sidebar's entries and the dialog each opens
    "en": [("Daily Dua", "Daily Dua"), ("Prayers", "Daily Prayers"), ("Ramadan", "Ramadan Countdown"),
           ("Calendar", "Monthly prayer calendar"), ("Tasbih", "Tasbih counter"), ("Tools", "Islamic Tools"),
           ("Guides", "Islamic Guides"), ("Settings", "Settings")],
}


def views(s, frame, objs, lang, entries):
    nav = [o for o in objs if o.getRole() == pyatspi.ROLE_LIST_ITEM and not re.search(r"\d:\d\d", o.name)]
    for entry, title in entries:
        item = find(nav, entry, pyatspi.ROLE_LIST_ITEM)
        act(item, "Press")
        inside = settle(s, frame, lambda t: title in dialogs(t), "the %s view" % title)
        assert not unnamed(inside), "unnamed controls in %s: %s" % (title, unnamed(inside))
        assert not twice_offered(inside), "actions offered twice in %s: %s" % (title, twice_offered(inside))
        others = [o.name for o in inside if o.getRole() == pyatspi.ROLE_LIST_ITEM and o.name in [e for e, _ in entries]]
        assert not others, "the sidebar behind %s is in the tree: %s" % (title, others)
        if title in ("Monthly prayer calendar", "مواقيت الصلاة الشهرية"):
            table = [o for o in inside if o.getRole() == pyatspi.ROLE_TABLE]
            assert table, "the calendar reads as a table"
            # (Only the rows on screen are showing: the others are scrolled out of the card.)
            rows = [o.name for o in walk(table[0]) if o.getRole() == pyatspi.ROLE_TABLE_ROW]
            days = [r for r in rows if len(re.findall(r"\d{1,2}:\d\d", r)) == 6]
            assert len(days) >= 10 and len(rows) == len(days) + 1, "a row of heads, then a row a day: %s" % rows
        if title in ("Islamic Tools", "أدوات إسلامية"):
            tools(s, frame, inside)
        close = find(inside, {"en": "Close", "ar": "إغلاق"}[lang], pyatspi.ROLE_PUSH_BUTTON)
        act(close, "Press")
        settle(s, frame, lambda t: title not in dialogs(t), "the %s view to close" % title)


def tools(s, frame, inside):
    """The tools read as four tabs in a tab list, the chosen one selected, and Press chooses one."""
    lists = [o for o in inside if o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
    assert len(lists) == 1 and lists[0].name, "one named tab list: %s" % [describe(o) for o in lists]
    tabs = [o for o in walk(lists[0]) if o.getRole() == pyatspi.ROLE_PAGE_TAB]
    selected = [o.name for o in tabs if o.getState().contains(pyatspi.STATE_SELECTED)]
    assert len(tabs) == 4 and len(selected) == 1, "four tabs, one chosen: %s, %s" % ([describe(o) for o in tabs], selected)
    other = next(o for o in tabs if o.name != selected[0])
    act(other, "Press")
    settle(s, frame, lambda t: any(o.getRole() == pyatspi.ROLE_PAGE_TAB and o.name == other.name
                                   and o.getState().contains(pyatspi.STATE_SELECTED) for o in t),
           "the %s tab to be chosen" % other.name)
    act(find(walk(frame), selected[0], pyatspi.ROLE_PAGE_TAB), "Press")


MOSQUE = {  # the settings' dialog, its button, the mosque view's dialog, and what it must name
    "en": ("Settings", "Match my mosque's timetable…", "Match my mosque's timetable",
           ["Open a file…", "Match", "Add the iqamah times", "Close"], "The timetable's text"),
    "ar": ("الإعدادات", "مطابقة جدول أوقات مسجدي…", "مطابقة جدول أوقات مسجدي",
           ["فتح ملف…", "طابِق", "إضافة أوقات الإقامة", "إغلاق"], "نص الجدول"),
}


def mosque(s, frame, objs, lang):
    """Settings → the mosque view, through AT-SPI alone: named controls, the settings behind it
    out of the tree, and its Close."""
    settings, button, title, buttons, text = MOSQUE[lang]
    nav = [o for o in objs if o.getRole() == pyatspi.ROLE_LIST_ITEM and not re.search(r"\d:\d\d", o.name)]
    act(find(nav, settings, pyatspi.ROLE_LIST_ITEM), "Press")
    inside = settle(s, frame, lambda t: settings in dialogs(t), "the settings")
    act(find(inside, button, pyatspi.ROLE_PUSH_BUTTON), "Press")
    inside = settle(s, frame, lambda t: title in dialogs(t), "the mosque view")
    assert not unnamed(inside), "unnamed controls in %s: %s" % (title, unnamed(inside))
    assert dialogs(inside) == [title], "the settings behind the mosque view are in the tree: %s" % dialogs(inside)
    for name in buttons:
        find(inside, name, pyatspi.ROLE_PUSH_BUTTON)
    find(inside, text)
    act(find(inside, buttons[-1], pyatspi.ROLE_PUSH_BUTTON), "Press")
    inside = settle(s, frame, lambda t: title not in dialogs(t), "the mosque view to close")
    act(find(inside, buttons[-1], pyatspi.ROLE_PUSH_BUTTON), "Press")
    settle(s, frame, lambda t: not dialogs(t), "the settings to close")


def recording(s, frame, objs):
    """Settings → "Use my own recording…" opens the desktop's file chooser (here, with no portal
    on the bus, Qt's own) as a window of its own, and cancelling it leaves the program as it was."""
    nav = [o for o in objs if o.getRole() == pyatspi.ROLE_LIST_ITEM and not re.search(r"\d:\d\d", o.name)]
    act(find(nav, "Settings", pyatspi.ROLE_LIST_ITEM), "Press")
    inside = settle(s, frame, lambda t: "Settings" in dialogs(t), "the settings")
    # Further down the settings: focused first, which scrolls it into view, as Tab would.
    button = find(walk(frame, only_showing=False), "Use my own recording…", pyatspi.ROLE_PUSH_BUTTON)
    act(button, "SetFocus")
    s.wait(lambda: showing(button), "the recording button scrolled into view", timeout=10)
    act(button, "Press")
    app = s.application()
    s.wait(lambda: app.childCount >= 2, "the file chooser's window", timeout=15)
    chooser = [app.getChildAtIndex(i) for i in range(app.childCount)][1:]
    cancel = [o for w in chooser for o in walk(w) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Cancel"]
    assert cancel, "the chooser has a Cancel button: %s" % [describe(o) for w in chooser for o in walk(w)][:40]
    act(cancel[0], "Press")
    s.wait(lambda: app.childCount == 1, "the file chooser to close", timeout=15)
    assert s.program.poll() is None, "the program is still running"
    inside = settle(s, frame, lambda t: "Settings" in dialogs(t), "the settings, still open")
    act(find(inside, "Close", pyatspi.ROLE_PUSH_BUTTON), "Press")
    settle(s, frame, lambda t: not dialogs(t), "the settings to close")


def english(desktop, program):
    with A11ySession(desktop, program, stored='{"eula":true}') as s:
        frame = s.frame()
        objs = settle(s, frame, lambda t: any(o.name == "Support the Work" for o in t), "the dashboard")
        dashboard(objs, "en")
        assert any(o.name.startswith("Mute ") and o.getRole() == pyatspi.ROLE_CHECK_BOX for o in objs)
        # The calendar opened from its button, and closed, through AT-SPI alone.
        act(find(objs, "View monthly calendar →", pyatspi.ROLE_PUSH_BUTTON), "Press")
        cal = settle(s, frame, lambda t: "Monthly prayer calendar" in dialogs(t), "the calendar")
        for name in ("Previous month", "Next month", "This month"):
            find(cal, name, pyatspi.ROLE_PUSH_BUTTON)
        act(find(cal, "Close", pyatspi.ROLE_PUSH_BUTTON), "Press")
        objs = settle(s, frame, lambda t: not dialogs(t), "the calendar to close")
        # A toast is an alert with its text.
        act(find(objs, "Copy", pyatspi.ROLE_PUSH_BUTTON), "Press")
        settle(s, frame, lambda t: any(o.getRole() == pyatspi.ROLE_ALERT and o.name for o in t), "the toast")
        views(s, frame, walk(frame), "en", VIEWS["en"])
        mosque(s, frame, walk(frame), "en")
        recording(s, frame, walk(frame))


def arabic(desktop, program):
    with A11ySession(desktop, program, stored='{"eula":true,"lang":"ar"}') as s:
        frame = s.frame()
        objs = settle(s, frame, lambda t: sum(o.getRole() == pyatspi.ROLE_LIST_ITEM for o in t) >= 15, "the dashboard")
        dashboard(objs, "ar")
        assert any(o.name.startswith("كتم ") for o in objs), "the bells are named in Arabic"
        views(s, frame, objs, "ar", [("الإعدادات", "الإعدادات"), ("التقويم", "مواقيت الصلاة الشهرية")])
        mosque(s, frame, walk(frame), "ar")


def main(program):
    start = time.monotonic()
    desktop = A11yDesktop()
    try:
        first_run(desktop, program)
        english(desktop, program)
        arabic(desktop, program)
    finally:
        desktop.close()
    print("a11y: the agreement, the dashboard and every view read and act through AT-SPI (%.1f s)"
          % (time.monotonic() - start))


if __name__ == "__main__":
    main(sys.argv[1])
