"""Saved settings at the start, SIGTERM, and the single instance."""

from conftest import wait_for


def test_saved_place_and_keypad_open_and_sigterm_saves(calc, desktop):
    desktop.write_settings(Left=3000, Top=2250, Type=2)
    c = calc.start()
    assert c.wait_at(200, 150) == (200, 150), "an empty command line opens at the saved place"
    assert c.geometry().size == (221, 251), "... with the saved compact keypad"
    c.move_to(300, 200)

    # A second copy ends at once and leaves the first alone.
    second = calc.launch("1#0#0")
    assert wait_for(lambda: second.poll() is not None, 10), "a second copy ends at once"
    assert desktop.windows("ZORVAcalculator") == [c.wid]
    assert c.geometry().at == (300, 200) and c.geometry().size == (221, 251)

    assert c.terminate(), "SIGTERM ends the program"
    saved = desktop.settings()
    assert (saved.get("Left"), saved.get("Top")) == ("4500", "3000"), "SIGTERM saves the place"


def test_a_crash_leaves_the_lock_and_the_next_start_takes_it_over(calc, desktop):
    c = calc.start("1#1500#1500")
    c.kill()
    assert wait_for(lambda: not desktop.find_window("ZORVAcalculator"))
    # calc.start fails the test when no window shows.
    calc.start("1#1500#1500")
