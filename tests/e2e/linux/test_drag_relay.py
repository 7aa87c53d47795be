"""Dragging the expression line out as text, and the compact keypad's Enter in the window that
was active before it: both into a real Qt window (zorva-droptarget), which writes down each drop
("drop <actions> <hex of the text>") and each key ("key <Qt key code>")."""

import time

import pytest

from conftest import EXPRESSION_LINE, NUMBER_LINE, wait_for

TARGET_NAME = "ZORVA drop target"
ENTER = "key 16777220"


@pytest.fixture
def drop_target(desktop, tools):
    """Starts a drop target at (600, 500); returns a function that reads its log lines. Its
    parameter (indirect) gives extra arguments, e.g. ["--move-only"]."""

    def start(*args):
        log = desktop.folder / "drops.log"
        log.write_text("")
        desktop.spawn([tools.droptarget, log, *args], log="droptarget.log")
        wid = desktop.wait_window(TARGET_NAME, timeout=10)
        assert wid, "drop target shown"
        desktop.xdotool("windowmove", wid, "600", "500")
        assert wait_for(lambda: desktop.geometry(wid).at == (600, 500))
        return wid, lambda: log.read_text().splitlines()

    return start


def drag_expression_line_into_target(c, desktop):
    """Presses on the expression line and drags into the target, in steps."""
    x, y = c.face_point(*EXPRESSION_LINE)
    desktop.press(x, y)
    for step in range(1, 16):
        desktop.move(x + step * 40, y + step * 30)
        time.sleep(0.03)
    for point in ((700, 560), (702, 562)):
        desktop.move(*point)
        time.sleep(0.1)
    desktop.release()


def test_the_expression_line_drops_as_text(calc, desktop, drop_target):
    _, drops = drop_target()
    c = calc.start("1#1500#1500")
    c.click_keys("1", "+", "2", "=")
    assert c.wait_lines("3", "1 + 2 = 3 ") == ("3", "1 + 2 = 3 ")
    drag_expression_line_into_target(c, desktop)
    # Copy only (1), the trailing space kept.
    want = "drop 1 " + "1 + 2 = 3 ".encode().hex()
    assert wait_for(lambda: want in drops()), drops()
    assert c.lines() == ("3", "1 + 2 = 3 "), "the calculator still shows the lines"


def test_a_target_that_takes_only_moves_gets_nothing(calc, desktop, drop_target):
    _, drops = drop_target("--move-only")
    c = calc.start("1#1500#1500")
    c.click_keys("4", "+", "4", "=")
    assert c.wait_lines("8", "4 + 4 = 8 ") == ("8", "4 + 4 = 8 ")
    drag_expression_line_into_target(c, desktop)
    # The drag is over once a click on the number line reaches the calculator again.
    c.click_face(*NUMBER_LINE)
    c.click_keys("1")
    assert c.wait_lines("1", "4 + 4 = 8 1") == ("1", "4 + 4 = 8 1")
    assert drops() == []


def test_the_compact_keypad_presses_enter_in_the_window_active_before_it(calc, desktop,
                                                                         drop_target):
    # At the start and at C; nothing else reaches it, and the calculator gets no Enter itself.
    target, drops = drop_target()
    desktop.xdotool("windowactivate", "--sync", target)
    c = calc.start("2#1500#1500")
    assert wait_for(lambda: drops().count(ENTER) >= 1), drops()
    c.click_keys("7", "C")
    assert wait_for(lambda: drops().count(ENTER) >= 2), drops()
    assert [line for line in drops() if line != ENTER] == []
    assert c.lines() == ("0", "0")
