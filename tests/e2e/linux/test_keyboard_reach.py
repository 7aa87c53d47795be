"""The keyboard alone: the keypad pop-up's keys (arrows, Enter, Space, Esc), whose releases
never reach the face once the pop-up has closed."""

import pytest

from conftest import NUMBER_LINE, OFF_KEYS, settle

FULL, COMPACT = (173, 211), (221, 251)


@pytest.mark.parametrize("keys, size, lines, then", [
    # Right to the compact picture and Enter: the keypad switches and clears; the release of
    # Enter, which the pop-up took, presses no equals on the new face.
    (["Right", "Return"], COMPACT, ("0", "0"), ("3", "3")),
    # Down into the size row at 100 %, Right to 150 %, Space picks it: the calculation stays.
    (["Down", "Right", "space"], (260, 317), ("12", "12"), ("123", "123")),
    # Esc closes without a change; its release is no clear entry on the face.
    (["Right", "Down", "Escape"], FULL, ("12", "12"), ("123", "123")),
])
def test_popup_keys_move_pick_and_dismiss(calc, desktop, keys, size, lines, then):
    c = calc.start("1#1500#1500")
    c.click_keys("1", "2")
    assert c.wait_lines("12", "12") == ("12", "12")
    popups_before = set(desktop.windows(""))
    c.click_face(*OFF_KEYS, button=3)
    # The pop-up is up when a new window shows.
    assert settle(lambda: bool(set(desktop.windows("")) - popups_before), True) is True
    desktop.keys(*keys)
    assert c.wait_size(*size) == size
    assert c.wait_lines(*lines) == lines
    # The face takes keys again: the pop-up has gone.
    desktop.keys("3")
    assert c.wait_lines(*then) == then


# Keys typed and the same keys as clicks (calc-keys): the lines must agree.
@pytest.mark.parametrize("keypad, typed, clicked", [
    (1, ["9", "ctrl+m", "Delete", "ctrl+r", "KP_Add", "ctrl+p", "ctrl+l", "ctrl+r"],
     ["9", "MS", "C", "MR", "+", "M+", "MC", "MR"]),
    (1, ["4", "s", "r", "F9"], ["4", "sqrt", "1/x", "+/-"]),
    # The compact keypad has none of those keys but C, and ignores the others.
    (2, ["9", "ctrl+m", "s", "r", "F9", "ctrl+r"], ["9"]),
    (2, ["9", "Delete"], ["9", "C"]),
])
def test_keys_reach_memory_root_reciprocal_sign_and_clear(calc, tools, keypad, typed, clicked):
    c = calc.start(f"{keypad}#1500#1500")
    c.click_face(*NUMBER_LINE)
    c.desktop.keys(*typed)
    want = tools.core_lines(keypad, *clicked)
    assert c.wait_lines(*want) == want


@pytest.mark.parametrize("opener", ["shift+F10", "Menu"])
def test_shift_f10_and_the_menu_key_open_the_popup_at_the_face(calc, opener):
    c = calc.start("1#1500#1500")
    c.click_face(*NUMBER_LINE)
    c.desktop.keys(opener)
    c.desktop.keys("Right", "Return")
    assert c.wait_size(*COMPACT) == COMPACT


def test_ctrl_w_closes_as_the_close_key(calc, desktop):
    c = calc.start("2#1500#1500")
    c.click_face(*NUMBER_LINE)
    desktop.keys("ctrl+w")
    assert c.wait_gone()
    assert desktop.settings().get("Type") == "2"
