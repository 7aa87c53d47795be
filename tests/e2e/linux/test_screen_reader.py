"""The calculator with the real screen reader: Orca 43 in the test's private D-Bus session,
configured from a private settings folder, speaking through speech-dispatcher's dummy output
module. Orca's debug log records every utterance ("SPEECH OUTPUT: '...'") before it goes to
speech-dispatcher, also where the machine has no sound device for it; the tests read what a
blind pupil would hear from it. Orca answers slowly on a loaded machine: every check polls."""

import ctypes
from contextlib import contextmanager, nullcontext
import re
import shutil
import tempfile
import time
from pathlib import Path

import pytest

from conftest import settle, wait_for
from test_accessibility import Bus

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'")
# Orca's start-up and its processing of the calculator's events take seconds on a busy machine.
ORCA_TIMEOUT = 60.0
SPEECH_TIMEOUT = 45.0
# Orca started with its debug log written line by line (Orca leaves the file block-buffered, so
# that the last utterances would reach it only kilobytes later), and beside the other tests'
# Orcas (Orca refuses to start while any other process of the user is called "orca", whatever
# its session): argv[1] is the log.
LAUNCH_ORCA = """
import builtins, sys
log = sys.argv[1]
plain_open = builtins.open
def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log and not args:
        kwargs.setdefault("buffering", 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_lines
sys.argv = ["/usr/bin/orca"] + sys.argv[2:]
orca = {"__name__": "orca_in_a_test", "__file__": "/usr/bin/orca"}
exec(compile(plain_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), orca)
orca["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""


class Orca:
    """Orca running in the test's session; `said()` is every utterance so far, `mark()` a place
    in them, `wait_said(text, since)` polls for an utterance."""

    def __init__(self, desktop, bus):
        self.desktop = desktop
        prefs = desktop.folder / "orca-settings"
        prefs.mkdir()
        # speech-dispatcher from the test's own settings: the dummy module, nothing sounds.
        speechd = desktop.folder / "config" / "speech-dispatcher"
        speechd.mkdir(parents=True, exist_ok=True)
        (speechd / "speechd.conf").write_text('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        self.log = desktop.folder / "orca-debug.log"
        # speech-dispatcher, which Orca starts, needs a locale it can set; the sockets of both
        # need a short folder (a socket's path has at most 107 bytes).
        self.runtime = Path(tempfile.mkdtemp(prefix="zorva-orca-"))
        env = dict(desktop.env, LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=str(self.runtime), TMPDIR=str(self.runtime))
        desktop.spawn(["/usr/bin/python3", "-c", LAUNCH_ORCA, self.log, "--user-prefs", prefs,
                       "--debug-file", self.log], env=env, log="orca.log")
        assert wait_for(lambda: "Screen reader on." in self.said(), ORCA_TIMEOUT), "Orca did not start"

    def close(self):
        shutil.rmtree(self.runtime, ignore_errors=True)

    def said(self):
        try:
            return SPOKEN.findall(self.log.read_text(errors="replace"))
        except FileNotFoundError:
            return []

    def mark(self):
        return len(self.said())

    def since(self, mark):
        return self.said()[mark:]

    def log_mark(self):
        try:
            return len(self.log.read_text(errors="replace"))
        except FileNotFoundError:
            return 0

    def wait_logged(self, pattern, since=0, timeout=SPEECH_TIMEOUT):
        """Polls until Orca's debug log matches `pattern` after the mark."""
        return wait_for(lambda: re.search(pattern, self.log.read_text(errors="replace")[since:]), timeout)

    def wait_said(self, text, since=0, timeout=SPEECH_TIMEOUT):
        """Polls until Orca has said `text` after the mark; returns what it said after it."""
        wait_for(lambda: text in self.since(since), timeout)
        return self.since(since)


class _XTest:
    """Keys pressed by their key codes through XTest, as the keyboard presses them: xdotool
    toggles Num Lock around a number-pad key to reach the key symbol it is asked for."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        assert self.display, "no X display"

    def code(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        assert code, name
        return code

    def tap(self, *names):
        for name in names:
            code = self.code(name)
            for down in (1, 0):
                self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
                self.x11.XFlush(self.display)
                time.sleep(0.03)

    @contextmanager
    def held(self, name):
        code = self.code(name)
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x11.XFlush(self.display)
        try:
            yield
        finally:
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
            self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def number_pad(desktop, *names):
    """Presses number-pad keys by their key codes (KP_1 is the key of KP_1 and KP_End)."""
    keys = _XTest(desktop.env["DISPLAY"])
    try:
        keys.tap(*names)
    finally:
        keys.close()


def numlock_on(desktop):
    return "Num Lock:    on" in desktop.run(["xset", "q"]).stdout


def set_numlock(desktop, on):
    if numlock_on(desktop) != on:
        desktop.keys("Num_Lock")
    assert settle(lambda: numlock_on(desktop), on) == on


@pytest.fixture
def orca(desktop):
    bus = Bus(desktop)
    reader = None
    try:
        reader = Orca(desktop, bus)
        yield reader
    finally:
        if reader is not None:
            reader.close()
        # The display is shared with the next test: Num Lock off as it was.
        set_numlock(desktop, False)
        bus.close()


def started(calc, orca, *args, env=None, number="number"):
    """The calculator started under Orca, once Orca has read the focus on the number line."""
    c = calc.start(*args, env=env)
    said = orca.wait_said(f"{number} read only text.")
    assert f"{number} read only text." in said, said
    return c


def test_at_start_the_number_line_has_the_focus_and_its_number_is_spoken(calc, orca):
    c = started(calc, orca, "1#1500#1500")
    said = orca.said()
    at = said.index("number read only text.")
    assert said[at + 1] == "0."
    assert c.lines() == ("0", "0")


def test_a_result_is_heard_once_unasked(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    mark = orca.mark()
    # Keys reach the calculator only after Orca has seen them: each step waits for its lines.
    desktop.keys("1", "2")
    assert c.wait_lines("12", "12", timeout=SPEECH_TIMEOUT) == ("12", "12")
    c.click_keys("+")
    desktop.keys("3", "Return")
    assert c.wait_lines("15", "12 + 3 = 15 ", timeout=SPEECH_TIMEOUT) == ("15", "12 + 3 = 15 ")
    orca.wait_said("notification 15.", mark)
    # Once: Orca handles the calculator's events in order, so when it has spoken the focus
    # moved after the result, any second utterance of the result would be there.
    desktop.keys("Tab")
    orca.wait_said("backspace push button.", mark)
    results = [s for s in orca.since(mark) if "15" in s]
    assert results == ["notification 15."], orca.since(mark)


def test_where_am_i_reads_the_number_line(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    mark = orca.mark()
    desktop.keys("7")
    orca.wait_said("notification 7.", mark)
    # Orca's Where am I: the number pad's Enter with Num Lock off.
    mark = orca.mark()
    number_pad(desktop, "KP_Enter")
    said = orca.wait_said("7.", mark)
    assert "7." in said and said[said.index("7.") - 1] == "number read only text.", said
    assert c.lines()[0] == "7"


def test_tab_and_the_arrows_reach_the_keys_and_space_presses_one(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    mark = orca.mark()
    desktop.keys("Tab")
    assert "backspace push button." in orca.wait_said("backspace push button.", mark)
    mark = orca.mark()
    desktop.keys("Down", "Down")
    assert "4 push button." in orca.wait_said("4 push button.", mark)
    mark = orca.mark()
    desktop.keys("space")
    assert c.wait_lines("4", "4", timeout=SPEECH_TIMEOUT) == ("4", "4")
    assert "notification 4." in orca.wait_said("notification 4.", mark)
    # Enter stays equals with the focus on a key; Space presses the focused key again.
    c.click_keys("+")
    assert c.wait_lines("4", "4 + ", timeout=SPEECH_TIMEOUT) == ("4", "4 + ")
    desktop.keys("space", "Return")
    assert c.wait_lines("8", "4 + 4 = 8 ", timeout=SPEECH_TIMEOUT) == ("8", "4 + 4 = 8 ")
    # Shift+Tab goes back over the keys.
    mark = orca.mark()
    desktop.keys("shift+Tab")
    assert "memory recall push button." in orca.wait_said("memory recall push button.", mark)


# Orca takes a number-pad key that comes without Num Lock among its modifiers for its own
# flat-review command: the program reports Num Lock with each key.
def test_the_number_pad_types_with_num_lock_on(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    set_numlock(desktop, True)
    number_pad(desktop, "KP_7", "KP_Multiply", "KP_6", "KP_Subtract", "KP_2", "KP_Divide", "KP_4", "KP_Enter")
    assert c.wait_lines("10", "7 x 6 - 2 \u00f7 4 = 10 ", timeout=SPEECH_TIMEOUT) == ("10", "7 x 6 - 2 \u00f7 4 = 10 ")


def test_a_german_face_speaks_german_names(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500", env={"LANG": "de_DE.UTF-8"}, number="Zahl")
    mark = orca.mark()
    desktop.keys("Tab")
    assert "R\u00fccktaste push button." in orca.wait_said("R\u00fccktaste push button.", mark)
    mark = orca.mark()
    desktop.keys("shift+Tab", "shift+Tab")
    assert "schlie\u00dfen push button." in orca.wait_said("schlie\u00dfen push button.", mark)
    assert c.lines() == ("0", "0")


# Twice: under Orca every key event reaches the program through the accessibility bridge, which
# drops its time, and the release of the first Shift+F10 goes to the pop-up; the second press
# is a new one all the same.
def test_the_focus_comes_back_to_the_face_when_the_popup_closes(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    for close in ("Escape", "Return"):
        mark = orca.mark()
        desktop.keys("shift+F10")
        assert wait_for(lambda: any("full keypad" in s for s in orca.since(mark)), SPEECH_TIMEOUT), \
            orca.since(mark)
        mark = orca.mark()
        desktop.keys(close)
        assert "number read only text." in orca.wait_said("number read only text.", mark)
    assert c.lines() == ("0", "0")



def test_the_number_pads_review_commands_change_nothing_and_flat_review_reads_each_line(calc, orca, desktop):
    c = started(calc, orca, "1#1500#1500")
    desktop.keys("1", "2", "plus", "3", "Return")
    assert c.wait_lines("15", "12 + 3 = 15 ", timeout=SPEECH_TIMEOUT) == ("15", "12 + 3 = 15 ")
    orca.wait_said("notification 15.")
    sum_shown = ("15", "12 + 3 = 15 ")
    start = orca.mark()
    keys = _XTest(desktop.env["DISPLAY"])
    try:
        def review(*names, orca_key=False, says=None):
            """Taps number-pad keys with Num Lock off (with Orca's own modifier held), once Orca
            has dealt with the keys before; returns what Orca said after them."""
            mark = orca.mark()
            logged = orca.log_mark()
            with keys.held("Insert") if orca_key else nullcontext():
                keys.tap(*names)
            # Orca has handled a key once it has processed its release (after the click that
            # KP_Divide and KP_Multiply make, which holds Orca for seconds).
            for name in names:
                done = rf"\^ PROCESS ATSPI_KEY_RELEASED_EVENT: '[^']*' \({keys.code(name)}\) \^"
                assert orca.wait_logged(done, logged), name
            if says is not None:
                orca.wait_said(says, mark)
            return orca.since(mark)

        # Into flat review: the line with the focus, the number line, read as it is now.
        assert review("KP_Subtract", says="15")[-1] == "15"
        # A left and a right click on the flat-review item (the number line): nothing typed.
        review("KP_Divide")
        review("KP_Multiply")
        # Orca's read-the-item command: the line's name and current text.
        said = review("KP_Begin", orca_key=True, says="number read only text.")
        assert said[said.index("number read only text.") + 1] == "15.", said
        # The line above: the calculation, as it is now, and its name.
        assert "12 + 3 = 15  close" in review("KP_Home", says="12 + 3 = 15  close")
        said = review("KP_Begin", orca_key=True, says="calculation read only text.")
        assert said[said.index("calculation read only text.") + 1] == "12 + 3 = 15 ", said
        review("KP_Subtract", says="Leaving flat review.")
    finally:
        keys.close()
    assert c.lines() == sum_shown
    # Nor did a click open the keypad pop-up (Orca would have read its items).
    assert not any("keypad" in s for s in orca.since(start)), orca.since(start)
