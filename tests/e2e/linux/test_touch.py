"""Quick taps and the drag distance: a press and release at once on the face outside the keys
(a pen's tap, `xdotool click`) leaves the window where it is and the keyboard working; only a
pointer moved past the drag distance with the button down moves the window."""

from conftest import OFF_KEYS, settle


def test_quick_taps_off_the_keys_leave_the_window_in_place_and_keys_working(calc, desktop, tools):
    c = calc.start("1#1500#1500")
    x, y = c.face_point(*OFF_KEYS)
    for _ in range(3):
        desktop.click(x, y)
    # A press nudged within the drag distance is a tap too.
    desktop.press(x, y)
    desktop.move(x + 2, y + 2)
    desktop.release()
    # A window left in the window manager's move would follow the pointer and swallow the keys.
    desktop.move(x + 300, y + 200)
    desktop.keys("4", "2")
    want = tools.core_lines(1, "4", "2")
    assert c.wait_lines(*want) == want
    desktop.move(x + 400, y + 250)
    desktop.keys("1")
    want = tools.core_lines(1, "4", "2", "1")
    assert c.wait_lines(*want) == want
    assert settle(lambda: c.geometry().at, (100, 100)) == (100, 100)
