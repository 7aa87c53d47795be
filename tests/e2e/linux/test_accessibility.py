"""What a screen reader finds on the accessibility bus (AT-SPI) and what its actions do: the
face as a window of named push buttons with their places and press actions, the two display
lines as read-only text that announces its changes, and the keypad pop-up's items. Each test
has its own D-Bus session with the accessibility bus switched on, as a screen reader does."""

import json
import os
import signal
import subprocess
from pathlib import Path

import pytest

from conftest import OFF_KEYS, settle, wait_for

PROBE = Path(__file__).resolve().parent / "atspi_probe.py"
PYTHON = "/usr/bin/python3"

FULL_KEY_NAMES = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "decimal point", "plus", "minus", "times",
    "divided by", "equals", "percent", "square root", "reciprocal", "change sign", "memory clear",
    "memory recall", "memory store", "memory add", "clear", "clear entry", "backspace", "close",
}
COMPACT_KEY_NAMES = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "decimal point", "plus", "minus", "times",
    "divided by", "equals", "clear", "close",
}


class Bus:
    """A private D-Bus session whose accessibility bus is switched on; the calculator and the
    probe run in it."""

    def __init__(self, desktop):
        self.desktop = desktop
        # Its own process group: the bus, the accessibility bus launcher and the registry it
        # starts on demand end together.
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       env=desktop.env, stdout=subprocess.PIPE, text=True,
                                       start_new_session=True)
        address = self.daemon.stdout.readline().strip()
        desktop.env.pop("NO_AT_BRIDGE", None)
        desktop.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # What a screen reader does when it starts: the toolkits then expose their objects.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:true"], env=desktop.env, check=True, capture_output=True, timeout=30)

    def probe(self, *args):
        done = subprocess.run([PYTHON, str(PROBE), *args], env=self.desktop.env, capture_output=True,
                              text=True, timeout=60)
        assert done.returncode == 0, done.stderr[-2000:]
        return json.loads(done.stdout)

    def windows(self):
        return {w["name"]: w for w in self.probe("tree")}

    def close(self):
        try:
            os.killpg(self.daemon.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.daemon.wait(timeout=10)


@pytest.fixture
def bus(desktop):
    b = Bus(desktop)
    yield b
    b.close()


def keys_of(window):
    return {c["name"]: c for c in window["children"] if c["role"] == "push button"}


def lines_of(window):
    return {c.get("text") for c in window["children"] if c["role"] == "text"}


def test_face_is_a_window_of_named_keys_in_their_places_with_both_lines(calc, bus):
    c = calc.start("1#1500#1500")
    face = bus.windows()["ZORVAcalc"]
    assert face["role"] == "frame"
    keys = keys_of(face)
    assert set(keys) == FULL_KEY_NAMES
    assert all(k["actions"] == ["Press"] for k in keys.values())
    g = c.geometry()
    # Each key where the face draws it: the rectangle clicks aim at.
    for name, tool_name in (("7", "7"), ("close", "close"), ("clear", "C"), ("square root", "sqrt")):
        r = c.keys[tool_name]
        assert keys[name]["rect"] == [g.x + r.l, g.y + r.t, r.r - r.l, r.b - r.t], name
    # The lines: read-only text named by what they show; the focus on the number line.
    lines = [l for l in face["children"] if l["role"] == "text"]
    assert [(l["name"], l["text"]) for l in lines] == [("number", "0"), ("calculation", "0")]
    assert all("read only" in l["states"] and "Press" not in l.get("actions", []) for l in lines)
    assert [l["name"] for l in face["children"] if "focused" in l["states"]] == ["number"]


def test_press_actions_do_what_clicks_do_and_the_lines_announce_their_text(calc, bus):
    c = calc.start("1#1500#1500")
    got = bus.probe("press", "ZORVAcalc", "1", "2", "plus", "3", "equals")
    # Each press once: the same lines as clicks give.
    assert c.wait_lines("15", "12 + 3 = 15 ") == ("15", "12 + 3 = 15 ")
    assert got["lines"] == {"number": "15", "calculation": "12 + 3 = 15 "}
    inserted = [(e["source"], e["text"]) for e in got["events"] if e["type"].endswith("insert")]
    assert ("number", "15") in inserted
    assert ("calculation", "12 + 3 = 15 ") in inserted
    # The memory keys, which no typed key reaches, by their actions.
    bus.probe("press", "ZORVAcalc", "memory store", "clear", "memory recall")
    assert c.wait_lines("15", " MR  15 ") == ("15", " MR  15 ")


def test_the_close_key_closes_by_its_action(calc, bus, desktop):
    c = calc.start("2#1500#1500")
    assert set(keys_of(bus.windows()["ZORVAcalc"])) == COMPACT_KEY_NAMES
    bus.probe("press", "ZORVAcalc", "close")
    assert c.wait_gone()
    assert desktop.settings().get("Type") == "2"


def popup_of(bus):
    face = bus.windows()["ZORVAcalc"]
    return next((c for c in face["children"] if c["name"] == "keypad"), {})


def test_popup_items_are_named_and_picking_one_switches_the_keypad(calc, bus):
    c = calc.start("1#1500#1500")
    c.click_face(*OFF_KEYS, button=3)
    assert settle(lambda: popup_of(bus).get("role"), "popup menu") == "popup menu"
    items = {i["name"]: i for i in popup_of(bus)["children"]}
    assert list(items) == ["full keypad", "compact keypad", "size 100%", "size 150%", "size 200%", "size 300%"]
    assert [n for n, i in items.items() if "checked" in i["states"]] == ["full keypad", "size 100%"]
    assert all(i["actions"] == ["Press"] for i in items.values())
    bus.probe("press", "ZORVAcalc/keypad", "compact keypad")
    assert settle(lambda: set(keys_of(bus.windows()["ZORVAcalc"])), COMPACT_KEY_NAMES) == COMPACT_KEY_NAMES
    assert popup_of(bus) == {}
    assert c.wait_size(221, 251) == (221, 251)
