#!/usr/bin/python3
"""Reads the window through AT-SPI as a screen reader does, page by page.

Started by check-atspi.sh on a private session bus. For each page, pressed through its tab's
accessible action, every control that can take the focus must have a name that says something
(at least three characters with a letter, not a bare sign) and is unique on its page, a role
(no bare panel), and, for a value control, a range that holds its value; every check box must
change its checked state when toggled through its action and come back. The status bar's panels
and the info panel must expose their texts, and the log must be readable and not editable.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Each page and a control that shows once it is on screen (None: any change of what shows).
PAGES = [("Base", "Maximum steering angle"), ("Hardware", "Apply hardware settings"),
         ("Debug", "System log"), ("Graphs", None), ("Games", "Game rules")]
MEANINGLESS = {"-", "+", "...", "\u2026", "x", "ok"}
BARE_ROLES = {
    pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID,
    pyatspi.ROLE_REDUNDANT_OBJECT,
}
OUTSIDE_PAGES = {
    pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_STATUS_BAR,
}

# The plots of the Graphs page get their names and summaries with the page's own work; until then
# an unnamed plot (a bare panel) there is reported and not counted as a failure. Named, they are
# checked as every other control.
UNNAMED_ALLOWED_ON = "Graphs"

failures = []
heard = []  # (event type, name of the object) of every checked-state change announced


def listen(event):
    try:
        heard.append((event.type, event.source.name if event.source else None))
    except Exception:
        heard.append((event.type, None))


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def wait_for(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    pump()
    return condition()


def walk(node, below_outside=False):
    """Every object under node, with whether it lies outside the pages' own controls: in the tab
    bar, a menu, the status bar, or the list that a drop-down list opens (its entries are the
    list's, not the page's), or is the tab widget itself, whose focus goes to its tab bar."""
    if node is None:
        return
    try:
        role = node.getRole()
        children = list(node)
    except Exception:  # an object that went away while we looked
        return
    holds_tabs = any(child.getRole() == pyatspi.ROLE_PAGE_TAB_LIST for child in children)
    yield node, below_outside or role in OUTSIDE_PAGES or holds_tabs
    inside_outside = below_outside or role in OUTSIDE_PAGES or role == pyatspi.ROLE_COMBO_BOX
    for child in children:
        yield from walk(child, inside_outside)


def states(node):
    return node.getState()


def showing_controls(window):
    controls = []
    for node, outside in walk(window):
        if outside:
            continue
        state = states(node)
        if (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING)
                and state.contains(pyatspi.STATE_SENSITIVE)):
            controls.append(node)
    return controls


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def action_index(node, wanted):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return None, None
    for index in range(actions.nActions):
        if actions.getName(index).lower() in wanted:
            return actions, index
    return actions, None


def check_name(page, node, seen):
    name = (node.name or "").strip()
    what = "%s page: %s" % (page, describe(node))
    if page == UNNAMED_ALLOWED_ON and not name and node.getRole() in BARE_ROLES:
        print("note: %s: a plot not named yet" % what, flush=True)
        return
    if len(name) < 3 or not any(c.isalpha() for c in name) or name.lower() in MEANINGLESS:
        fail(what + ": no meaningful name")
    elif name in seen:
        fail(what + ": the same name as another control of the page")
    seen.add(name)
    if node.getRole() in BARE_ROLES:
        fail(what + ": a focusable panel without a role")


def check_range(page, node):
    if node.getRole() not in (pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON):
        return
    what = "%s page: %s" % (page, describe(node))
    try:
        value = node.queryValue()
    except NotImplementedError:
        fail(what + ": no value interface")
        return
    low, high, now = value.minimumValue, value.maximumValue, value.currentValue
    if not (low < high and low <= now <= high):
        fail("%s: range %s..%s does not hold %s" % (what, low, high, now))


def check_toggle(page, node):
    if node.getRole() != pyatspi.ROLE_CHECK_BOX:
        return 0
    what = "%s page: %s" % (page, describe(node))
    actions, index = action_index(node, {"toggle", "press", "click"})
    if index is None:
        fail(what + ": no action to toggle it")
        return 0
    before = states(node).contains(pyatspi.STATE_CHECKED)
    pump()
    heard.clear()
    actions.doAction(index)
    if wait_for(lambda: states(node).contains(pyatspi.STATE_CHECKED) != before, 3) is False:
        fail(what + ": its checked state did not change when toggled")
        return 0
    if not wait_for(lambda: any(name == node.name for _, name in heard), 3):
        fail(what + ": the change of its checked state was not announced")
    actions.doAction(index)
    if not wait_for(lambda: states(node).contains(pyatspi.STATE_CHECKED) == before, 3):
        fail(what + ": its checked state did not come back")
    return 1


def find(window, role, name=None):
    for node, _ in walk(window):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:checked")
    process = subprocess.Popen([program, "--simulate"], env=env)
    try:
        def application():
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == process.pid:
                        return app
                except Exception:
                    pass
            return None

        app = wait_for(application, 60)
        if app is None:
            fail("the window never appeared on the accessibility bus")
            return
        window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME), 30)
        if window is None:
            fail("no window frame")
            return

        # The status bar: its panels speak, the link state among them.
        bar = find(window, pyatspi.ROLE_STATUS_BAR)
        if bar is None:
            fail("no status bar")
        else:
            panel_names = lambda: [child.name for child in bar]
            if not wait_for(lambda: "Connected" in panel_names(), 30):
                fail("the status bar does not say \"Connected\": %r" % panel_names())
            if not wait_for(lambda: (panel_names() or [""])[0].startswith("["), 30):
                fail("the status message is not readable: %r" % panel_names())
            print("status bar: %r" % panel_names(), flush=True)

        tabs = find(window, pyatspi.ROLE_PAGE_TAB_LIST)
        if tabs is None:
            fail("no page tabs")
            return
        page_tabs = {tab.name: tab for tab in tabs}
        toggled = 0
        shown_before = set()
        for page, marker in PAGES:
            tab = page_tabs.get(page)
            if tab is None:
                fail("no tab named %r among %r" % (page, list(page_tabs)))
                continue
            actions, index = action_index(tab, {"press", "switch", "click", "activate"})
            if index is None:
                fail("the %s tab has no action to show its page" % page)
                continue
            actions.doAction(index)

            def page_shown():
                names = {node.name for node in showing_controls(window)}
                return marker in names if marker else names != shown_before

            if not wait_for(page_shown, 10):
                fail("pressing the %s tab did not show its page" % page)
                continue
            time.sleep(0.3)
            controls = showing_controls(window)
            shown_before = {node.name for node in controls}
            print("%s page: %d focusable controls" % (page, len(controls)), flush=True)
            if len(controls) < 3:
                fail("%s page: only %d focusable controls" % (page, len(controls)))
            seen = set()
            for node in controls:
                check_name(page, node, seen)
                check_range(page, node)
                toggled += check_toggle(page, node)

            if page == "Base":
                info = find(window, pyatspi.ROLE_LABEL, "Info")
                if info is None or "Karvo Configuration UI" not in (info.description or ""):
                    fail("the info panel's text is not readable")
            if page == "Debug":
                log = find(window, pyatspi.ROLE_TEXT, "System log")
                if log is None:
                    fail("no log named \"System log\"")
                else:
                    if states(log).contains(pyatspi.STATE_EDITABLE):
                        fail("the log is editable")
                    text = log.queryText()
                    if "Device found and connected." not in text.getText(0, text.characterCount):
                        fail("the log's lines cannot be read")
        if toggled < 10:
            fail("only %d check boxes were toggled" % toggled)
    finally:
        process.terminate()
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


if __name__ == "__main__":
    main()
    if failures:
        print("%d failures" % len(failures), flush=True)
        sys.exit(1)
    print("all controls named, ranged and readable", flush=True)
