"""The single-instance lock: whatever an ended copy left at its path is taken over at once, a
lock that cannot be used is reported in one line while the calculator starts, and many starts
at once give one calculator."""

import pytest

from conftest import WINDOW_NAME, wait_for

LOCK = "zorvacalc.lock"


@pytest.mark.parametrize("contents", [b"", b"\x00garbage\xff\n"], ids=["empty", "garbage"])
def test_a_lock_file_left_behind_is_taken_over(calc, desktop, contents):
    (desktop.folder / "runtime" / LOCK).write_bytes(contents)
    calc.start("1#1500#1500")  # fails the test when no window shows


def test_a_folder_at_the_lock_path_is_reported_and_the_calculator_starts(calc, desktop):
    (desktop.folder / "runtime" / LOCK).mkdir()
    c = calc.start("1#1500#1500")
    said = [line for line in (desktop.folder / "calc.log").read_text().splitlines()
            if "single-instance lock" in line]
    assert len(said) == 1 and LOCK in said[0] and "Is a directory" in said[0], said
    assert c.alive()


def test_twenty_starts_at_once_give_one_window(calc, desktop):
    starts = [calc.launch("1#1500#1500") for _ in range(20)]
    assert wait_for(lambda: sum(p.poll() is None for p in starts) == 1, 30), "all but one end"
    assert [p.returncode for p in starts if p.poll() is not None] == [0] * 19
    assert wait_for(lambda: desktop.windows(WINDOW_NAME), 20)
    assert len(desktop.windows(WINDOW_NAME)) == 1
