"""Keys typed by a program without a pause: a key typed twice in one millisecond (a release and
a press with one timestamp, as X11 also repeats a held key) is two presses, none lost."""

from conftest import NUMBER_LINE, settle


def test_keys_typed_without_a_pause_are_each_a_press(calc, desktop):
    c = calc.start("1#1500#1500")
    c.click_face(*NUMBER_LINE)
    assert c.wait_active()
    typed = "68778653333"
    desktop.keys(*typed, delay=0)
    assert settle(lambda: (c.lines() or ("",))[0], typed) == typed
