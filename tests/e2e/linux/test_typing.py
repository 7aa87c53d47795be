"""Keys typed by a program without a pause: a key typed twice in one millisecond (a release and
a press with one timestamp, as X11 also repeats a held key) is two presses, none lost; and a
key held while X repeats it acts once."""

import time

from conftest import NUMBER_LINE, settle, wait_for


def test_keys_typed_without_a_pause_are_each_a_press(calc, desktop):
    c = calc.start("1#1500#1500")
    c.click_face(*NUMBER_LINE)
    assert c.wait_active()
    typed = "68778653333"
    desktop.keys(*typed, delay=0)
    assert settle(lambda: (c.lines() or ("",))[0], typed) == typed


def test_a_held_key_acts_once(calc, desktop):
    c = calc.start("1#1500#1500")
    c.click_face(*NUMBER_LINE)
    assert c.wait_active()
    desktop.run(["xset", "r", "rate", "200", "30"])  # repeats from 0.2 s on, 30 a second
    try:
        desktop.key_down("8")
        time.sleep(1)  # the key held: what is tested is the holding, not a wait for a result
        desktop.key_up("8")
    finally:
        desktop.run(["xset", "r", "rate"])
    desktop.keys("KP_Add")
    assert wait_for(lambda: "+" in (c.lines() or ("", ""))[1]), "the keys after it are read"
    assert c.lines()[0] == "8", "one 8 for the whole hold"
