"""Reads and drives the calculator through the accessibility bus (AT-SPI), as a screen reader
does; run by test_accessibility.py inside the test's private D-Bus session, one command a run,
answering in JSON on stdout.

    atspi_probe.py tree                      the calculator's windows and their children
    atspi_probe.py press PATH NAME...        the press action of each named child of a window
                                             ("ZORVAcalc") or of a child of it ("ZORVAcalc/keypad"),
                                             in order; prints the text-changed events seen and
                                             the lines
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

APP_TIMEOUT = 20.0


def pump(seconds=0.0):
    """Lets the bus deliver what is waiting (events), for at least `seconds`."""
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= until:
            return
        time.sleep(0.01)


def application():
    """The calculator on the bus, once its windows are there."""
    until = time.monotonic() + APP_TIMEOUT
    while time.monotonic() < until:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "zorvacalc" and app.childCount > 0:
                return app
        time.sleep(0.05)
    sys.exit("the calculator did not show on the accessibility bus")


def describe(node):
    interfaces = pyatspi.utils.listInterfaces(node)
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    item = {
        "name": node.name,
        "role": node.getRoleName(),
        "rect": [extents.x, extents.y, extents.width, extents.height],
        "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates()),
    }
    if "Action" in interfaces:
        action = node.queryAction()
        item["actions"] = [action.getName(i) for i in range(action.nActions)]
        item["keys"] = [action.getKeyBinding(i) for i in range(action.nActions)]
    if "Text" in interfaces:
        item["text"] = node.queryText().getText(0, -1)
    if node.getRole() == pyatspi.ROLE_POPUP_MENU:
        item["children"] = [describe(child) for child in node if child is not None]
    return item


def tree():
    app = application()
    windows = []
    for window in app:
        if window is None:
            continue
        entry = describe(window)
        entry["children"] = [describe(child) for child in window if child is not None]
        windows.append(entry)
    return windows


def node_at(path):
    """A window by its name, or a child of it: "ZORVAcalc/keypad"."""
    names = path.split("/")
    until = time.monotonic() + APP_TIMEOUT
    while time.monotonic() < until:
        for node in application():
            for name in names[1:] if node is not None and node.name == names[0] else []:
                node = next((child for child in node if child is not None and child.name == name), None)
                if node is None:
                    break
            if node is not None and node.name == names[-1]:
                return node
        time.sleep(0.05)
    sys.exit(f"no {path!r} on the accessibility bus")


def press(path, names):
    window = node_at(path)
    events = []

    def on_text_changed(event):
        events.append({"type": event.type, "source": event.source.name, "text": event.any_data})

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    children = {child.name: child for child in window}
    for name in names:
        children[name].queryAction().doAction(0)
        pump()
    lines = {}
    until = time.monotonic() + 5.0
    while time.monotonic() < until:
        pump(0.05)
        try:
            lines = {child.name: child.queryText().getText(0, -1) for child in window
                     if "Text" in pyatspi.utils.listInterfaces(child)}
        except GLib.GError:  # the window has gone (a close key, a pick in the pop-up)
            break
        # The events of the last press have come when the number line's event shows its text.
        if any(e["source"] == "number" and e["type"].endswith("insert") and
               e["text"] == lines.get("number") for e in events):
            break
    pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")
    return {"events": events, "lines": lines}


def main(argv):
    if argv[0] == "tree":
        result = tree()
    elif argv[0] == "press":
        result = press(argv[1], argv[2:])
    else:
        sys.exit(f"unknown command {argv[0]}")
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1:])
