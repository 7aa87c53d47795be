"""The compact keypad's Enter and its host window: the face keeps answering taps while the relay
waits for the host to take the focus, the wait is bounded, and the Enter never lands anywhere but
in the host; the host is never the calculator's own frame, and a window's kind list is read whole
and trusted only when well formed.

The windows are zorva-droptarget's: they write down the keys they get ("key 16777220" is Enter);
M opens a modal dialog over one."""

import ctypes
import ctypes.util
import re

import pytest

from conftest import wait_for
from test_board import ENTER, active_window, start_key_window

HOST = "ZORVA drop target"
OTHER = "ZORVA other"
ONE_DAY_MS = "86400000"


def start_compact(calc, desktop, host, env=None):
    """The calculator with the compact keypad, started beside `host`: its start's Enter went
    there."""
    c = calc.start("2#1500#1500", env=env)
    assert wait_for(lambda: host.enters() == 1), host.log()
    return c


def typed_into(desktop, window, marker="x"):
    """Types a marker key into the window (made active), and waits until it wrote it down: every
    key sent before it has then arrived."""
    desktop.xdotool("windowactivate", "--sync", window.wid)
    assert wait_for(lambda: active_window(desktop) == int(window.wid))
    before = window.log().count("key 88")
    desktop.keys(marker)
    assert wait_for(lambda: window.log().count("key 88") == before + 1), window.log()


def test_a_hidden_host_never_stops_the_face_and_gets_the_enter_once_back(calc, desktop, tools):
    # The wait made long: the host comes back within it, whatever the machine's load.
    host = start_key_window(desktop, tools, HOST)
    c = start_compact(calc, desktop, host, env={"ZORVA_TEST_RELAY_WAIT_MS": ONE_DAY_MS})
    desktop.xdotool("windowunmap", "--sync", host.wid)
    c.click_keys("C")
    # The relay waits for the host; meanwhile the face answers every tap.
    c.click_keys("5", "+", "4")
    expected = tools.core_lines(2, "C", "5", "+", "4")
    assert c.wait_lines(*expected) == expected
    assert host.enters() == 1
    # Back, and active: now the Enter goes there, and the calculator got none.
    desktop.xdotool("windowmap", "--sync", host.wid)
    desktop.xdotool("windowactivate", "--sync", host.wid)
    assert wait_for(lambda: host.enters() == 2), host.log()
    assert c.lines() == expected
    assert wait_for(lambda: active_window(desktop) == int(host.wid)), "the host keeps the focus"


def test_a_host_behind_its_modal_dialog_gets_no_late_enter_and_the_dialog_none(calc, desktop, tools):
    # A wait shorter than any step of the test: it is over before the dialog closes.
    host = start_key_window(desktop, tools, HOST)
    c = start_compact(calc, desktop, host, env={"ZORVA_TEST_RELAY_WAIT_MS": "1"})
    desktop.xdotool("windowactivate", "--sync", host.wid)
    desktop.keys("m")
    dialog = desktop.wait_window("ZORVA dialog", timeout=10)
    assert dialog
    assert wait_for(lambda: active_window(desktop) == int(dialog))
    c.click_keys("1", "C", "5")
    expected = tools.core_lines(2, "1", "C", "5")
    assert c.wait_lines(*expected) == expected
    # The dialog takes the focus, never the host: the wait ends quietly.
    desktop.xdotool("windowactivate", "--sync", dialog)
    desktop.keys("Escape")
    assert wait_for(lambda: "dialog closed" in host.log()), host.log()
    typed_into(desktop, host)
    assert host.enters() == 1, "an Enter arrived after the wait"
    assert not [line for line in host.log() if line.startswith("dialog key") and ENTER[4:] in line]
    assert c.lines() == expected


def frame_of(desktop, wid):
    out = desktop.run(["xwininfo", "-id", wid, "-children"]).stdout
    return int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)


def test_the_calculators_frame_named_active_is_never_the_host(calc, desktop, tools):
    host = start_key_window(desktop, tools, HOST)
    c = start_compact(calc, desktop, host)
    frame = frame_of(desktop, c.wid)
    assert frame not in (0, int(c.wid))
    # The calculator active, and the active window named by its frame, as some window managers
    # name it.
    desktop.xdotool("windowactivate", "--sync", c.wid)
    root = re.search(r"Window id: (0x[0-9a-f]+)", desktop.run(["xwininfo", "-root"]).stdout).group(1)
    set_property(desktop, int(root, 16), "_NET_ACTIVE_WINDOW", "WINDOW", 32, [frame])
    assert active_window(desktop) == frame
    c.click_keys("7", "C")
    assert wait_for(lambda: host.enters() == 2), host.log()
    expected = tools.core_lines(2, "7", "C")
    assert c.wait_lines(*expected) == expected, "the Enter went into the calculator"


def set_property(desktop, wid, name, kind, form, values):
    """Sets a window's property to a list of atoms (names) or numbers, of any type and format
    (xprop sets one atom only)."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(desktop.env["DISPLAY"].encode())
    assert display
    atom = lambda n: x11.XInternAtom(display, n.encode(), 0)
    numbers = [atom(v) if isinstance(v, str) else v for v in values]
    item = {8: ctypes.c_ubyte, 16: ctypes.c_ushort, 32: ctypes.c_ulong}[form]  # Xlib: long for 32
    data = (item * len(numbers))(*[n & ((1 << form) - 1) for n in numbers])
    x11.XChangeProperty(display, wid, atom(name), atom(kind), form, 0, data, len(numbers))
    x11.XCloseDisplay(display)


KINDS = [f"_ZORVA_KIND_{i}" for i in range(69)]


@pytest.mark.parametrize("kind, form, kinds, hosts", [
    pytest.param("ATOM", 32, KINDS + ["_NET_WM_WINDOW_TYPE_NORMAL"], True, id="normal-at-70"),
    pytest.param("ATOM", 16, ["_NET_WM_WINDOW_TYPE_DOCK"], False, id="16-bit-dock"),
    pytest.param("ATOM", 8, ["_NET_WM_WINDOW_TYPE_NORMAL"], False, id="8-bit-normal"),
    pytest.param("CARDINAL", 32, ["_NET_WM_WINDOW_TYPE_NORMAL"], False, id="numbers"),
])
def test_a_window_kind_list_is_read_whole_and_a_malformed_one_hosts_nothing(calc, desktop, tools,
                                                                          kind, form, kinds, hosts):
    host = start_key_window(desktop, tools, HOST)
    other = start_key_window(desktop, tools, OTHER, "--title", OTHER)
    desktop.xdotool("windowactivate", "--sync", host.wid)
    c = start_compact(calc, desktop, host)
    set_property(desktop, int(other.wid), "_NET_WM_WINDOW_TYPE", kind, form, kinds)
    # Worked in last: the other window, then a tap on C.
    desktop.xdotool("windowactivate", "--sync", other.wid)
    assert wait_for(lambda: active_window(desktop) == int(other.wid))
    c.click_keys("C")
    taker, passed = (other, host) if hosts else (host, other)
    assert wait_for(lambda: taker.enters() == (1 if hosts else 2)), taker.log()
    typed_into(desktop, passed)
    assert passed.enters() == (1 if hosts else 0), passed.log()
