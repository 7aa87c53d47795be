"""Beside a whiteboard program's full-screen board: the calculator stays above it (after taps,
the board's own raises, quick taps) without taking the focus from it, and the compact keypad's
Enter goes into the window worked in last, which is active again afterwards; never into the
calculator, also right after a drag of the worked line.

The board is zorva-droptarget --board: frameless and full-screen, so that its window-type list
reads _KDE_NET_WM_WINDOW_TYPE_OVERRIDE, _NET_WM_WINDOW_TYPE_NORMAL, as OpenBoard's does; it
takes the focus at a click and writes down the keys and drops it gets; F11 switches it between
full-screen and a window, as Xournal++ does.

Classrooms run GNOME, KDE Plasma or Xfce as well as lighter desktops: the tests marked
UNDER_EVERY_WM run under openbox, xfwm4, mutter and KWin."""

import re

import pytest

from conftest import EXPRESSION_LINE, wait_for

UNDER_EVERY_WM = pytest.mark.parametrize("window_manager", ["openbox", "xfwm4", "mutter", "kwin"])
# The window managers that stack an active full-screen window over windows that stay on top.
BOARD_OVER_STAYING_ON_TOP = ("openbox", "kwin")

BOARD_NAME = "ZORVA board"
EDITOR_NAME = "ZORVA drop target"
BOARD_COLOUR = (40, 90, 200)  # what the board paints; the face has no pixel of it
ENTER = "key 16777220"
# A place on the board far from the calculator (which the tests start at 100, 100).
ON_BOARD = (1500, 900)


class KeyWindow:
    """A window of zorva-droptarget: `wid`, `log()` (its lines), `enters()` (Enters it got)."""

    def __init__(self, wid, log_file):
        self.wid, self.log_file = wid, log_file

    def log(self):
        return self.log_file.read_text().splitlines()

    def enters(self):
        return self.log().count(ENTER)


def start_key_window(desktop, tools, name, *args):
    log = desktop.folder / f"{name.replace(' ', '-')}.log"
    log.write_text("")
    desktop.spawn([tools.droptarget, log, *args], log="droptarget.log")
    wid = desktop.wait_window(name, timeout=10)
    assert wid, f"{name} shown"
    desktop.xdotool("windowactivate", "--sync", wid)
    return KeyWindow(wid, log)


@pytest.fixture
def board(desktop, tools):
    b = start_key_window(desktop, tools, BOARD_NAME, "--board")
    state = desktop.run(["xprop", "-id", b.wid, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"]).stdout
    assert "_NET_WM_STATE_FULLSCREEN" in state, state
    assert re.search(r"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE, _NET_WM_WINDOW_TYPE_NORMAL", state), state
    return b


def active_window(desktop):
    out = desktop.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else 0


def is_active(desktop, window):
    return active_window(desktop) == int(window.wid)


def is_full_screen(desktop, window):
    return "_NET_WM_STATE_FULLSCREEN" in desktop.run(["xprop", "-id", window.wid,
                                                      "_NET_WM_STATE"]).stdout


def keeps_above(desktop, c):
    """The window the calculator is a transient of (0: none)."""
    out = desktop.run(["xprop", "-id", c.wid, "WM_TRANSIENT_FOR"]).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else 0


def in_view(desktop, c):
    """The calculator's face shows at its middle and at its C key, not the board."""
    g = c.geometry()
    shot = desktop.screenshot()
    points = [(g.x + g.w // 2, g.y + g.h // 2), c.key_point("C")]
    return all(shot.getpixel(p) != BOARD_COLOUR for p in points)


def tap_board(desktop, board, c, *points):
    """Taps on the board (quickly, one after another); the board is active afterwards and the
    calculator still in view."""
    for point in points or (ON_BOARD,):
        desktop.click(*point)
    assert wait_for(lambda: is_active(desktop, board)), "the board took the focus"
    assert wait_for(lambda: in_view(desktop, c)), desktop.screenshot("covered") and "covered"
    # Staying above took nothing from the board.
    assert is_active(desktop, board)


@UNDER_EVERY_WM
def test_the_calculator_stays_above_the_board_and_its_enter_goes_there(calc, desktop, tools,
                                                                       board, window_manager):
    c = calc.start("2#1500#1500")
    # The start presses Enter in the window active then: the board.
    assert wait_for(lambda: board.enters() == 1), board.log()
    tap_board(desktop, board, c)
    # The board's own raises and activations.
    desktop.xdotool("windowraise", board.wid)
    desktop.xdotool("windowactivate", "--sync", board.wid)
    assert wait_for(lambda: in_view(desktop, c)), "covered after the board raised itself"
    # C: the Enter into the board, which is active again; the calculator only cleared.
    c.click_keys("1", "+", "2", "C")
    assert wait_for(lambda: board.enters() == 2), board.log()
    assert c.wait_lines("0", "0") == ("0", "0")
    assert wait_for(lambda: is_active(desktop, board)), "the board has the focus again"
    assert wait_for(lambda: in_view(desktop, c))
    # Quick taps.
    tap_board(desktop, board, c, ON_BOARD, (1400, 800), (1600, 700), ON_BOARD)
    # Right after a drag of the worked line onto the board, C once more.
    c.click_keys("3", "+", "4", "=")
    assert c.wait_lines("7", "3 + 4 = 7 ") == ("7", "3 + 4 = 7 ")
    x, y = c.face_point(*EXPRESSION_LINE)
    desktop.drag([(x, y)] + [(x + s * 60, y + s * 45) for s in range(1, 16)] + [(1200, 800)] * 2)
    dropped = "drop 1 " + "3 + 4 = 7 ".encode().hex()
    assert wait_for(lambda: dropped in board.log()), board.log()
    c.click_keys("C")
    assert wait_for(lambda: board.enters() == 3), board.log()
    assert c.wait_lines("0", "0") == ("0", "0"), "the Enter went into the calculator"
    assert wait_for(lambda: in_view(desktop, c))


@UNDER_EVERY_WM
def test_the_enter_goes_to_the_window_worked_in_last_not_the_one_behind(calc, desktop, tools, window_manager):
    editor = start_key_window(desktop, tools, EDITOR_NAME)
    board = start_key_window(desktop, tools, BOARD_NAME, "--board")
    c = calc.start("2#1500#1500")
    assert wait_for(lambda: board.enters() == 1), board.log()
    c.click_keys("C")
    assert wait_for(lambda: board.enters() == 2), board.log()
    assert editor.enters() == 0, "the editor behind the board got the Enter"
    # Back to the editor: now the Enter goes there, and it keeps the focus. (The Enter left the
    # board active; where the window manager stacks it over the calculator, the calculator
    # stood above it, and letting go of it shows that the calculator saw the editor's
    # activation before the next tap.)
    stacked_over = window_manager in BOARD_OVER_STAYING_ON_TOP
    if stacked_over:
        assert wait_for(lambda: keeps_above(desktop, c) == int(board.wid))
    desktop.xdotool("windowactivate", "--sync", editor.wid)
    assert wait_for(lambda: is_active(desktop, editor))
    if stacked_over:
        assert wait_for(lambda: keeps_above(desktop, c) == 0)
    c.click_keys("C")
    assert wait_for(lambda: editor.enters() == 1), editor.log()
    assert wait_for(lambda: is_active(desktop, editor)), "the editor has the focus again"
    assert board.enters() == 2
    assert c.lines() == ("0", "0")


@UNDER_EVERY_WM
def test_a_board_minimised_or_hidden_and_back_keeps_the_calculator(calc, desktop, tools, window_manager):
    # The calculator is kept above the board as its transient, which the window manager
    # minimises with it: it comes back, and leaves the focus where the manager put it.
    editor = start_key_window(desktop, tools, EDITOR_NAME)
    board = start_key_window(desktop, tools, BOARD_NAME, "--board")
    c = calc.start("1#1500#1500")
    if window_manager == "mutter":
        # mutter focuses the window used last before the minimised one, and the calculator,
        # started last, would be that one (it keeps no transient there): the editor is worked
        # in after it.
        desktop.xdotool("windowactivate", "--sync", editor.wid)
        assert wait_for(lambda: is_active(desktop, editor))
    tap_board(desktop, board, c)
    desktop.xdotool("windowminimize", board.wid)
    assert wait_for(lambda: is_active(desktop, editor)), "the focus went to the editor"
    assert wait_for(lambda: desktop.find_window("ZORVAcalculator") is not None), "shown again"
    assert wait_for(lambda: in_view(desktop, c))
    assert is_active(desktop, editor)
    # And above the board again once it is back.
    desktop.xdotool("windowactivate", "--sync", board.wid)
    tap_board(desktop, board, c)
    # A board that hides itself and shows again (OpenBoard's desktop mode and back) is a new
    # window to the window manager: still below the calculator.
    desktop.keys("h")
    assert wait_for(lambda: "shown again" in board.log()), board.log()
    tap_board(desktop, board, c)


def type_into(desktop, window, c, text):
    """Types digits; they reach the window (its log shows their keys), not the calculator."""
    lines = c.lines()
    before = window.log()
    desktop.keys(*text)
    want = [f"key {ord(ch)}" for ch in text]
    assert wait_for(lambda: window.log()[len(before):] == want), (window.log(), c.lines())
    assert c.lines() == lines, "the typing went into the calculator"


@UNDER_EVERY_WM
def test_a_board_that_goes_full_screen_while_active_stays_below_the_calculator(
        calc, desktop, tools, window_manager):
    board = start_key_window(desktop, tools, BOARD_NAME, "--board", "--windowed")
    c = calc.start("1#1500#1500")
    desktop.click(900, 600)
    assert wait_for(lambda: is_active(desktop, board)), "the board took the focus"
    # F11 in the active board: it covers the screen, and the calculator stays in view.
    desktop.keys("F11")
    assert wait_for(lambda: is_full_screen(desktop, board)), board.log()
    assert wait_for(lambda: in_view(desktop, c)), desktop.screenshot("covered") and "covered"
    tap_board(desktop, board, c)
    type_into(desktop, board, c, "12")
    # Back to a window: the calculator lets go of it, and the board keeps the focus.
    desktop.keys("F11")
    assert wait_for(lambda: not is_full_screen(desktop, board)), board.log()
    assert wait_for(lambda: keeps_above(desktop, c) == 0), "still the board's transient"
    assert is_active(desktop, board)
    type_into(desktop, board, c, "3")


@UNDER_EVERY_WM
def test_the_board_gets_the_keyboard_back_from_the_calculator_above_it(calc, desktop, tools,
                                                                       window_manager):
    board = start_key_window(desktop, tools, BOARD_NAME, "--board")
    c = calc.start("2#1500#1500")
    assert wait_for(lambda: board.enters() == 1), board.log()
    # A tap on the calculator, then on the board: the board's keyboard.
    c.click_keys("5")
    assert c.wait_lines("5", "5") == ("5", "5")
    tap_board(desktop, board, c)
    type_into(desktop, board, c, "123")
    # A tap on the calculator, then the board activated as a task bar or a pager does.
    c.click_keys("6")
    assert c.wait_lines("56", "56") == ("56", "56")
    desktop.run(["wmctrl", "-i", "-a", board.wid])
    assert wait_for(lambda: is_active(desktop, board))
    type_into(desktop, board, c, "4")
    # C: the Enter into the board, and the typing after it too.
    c.click_keys("C")
    assert wait_for(lambda: board.enters() == 2), board.log()
    assert wait_for(lambda: in_view(desktop, c))
    type_into(desktop, board, c, "7")
