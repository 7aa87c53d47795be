"""The single-instance lock: whatever an ended copy left at its path is taken over at once, and
a lock that cannot be used is reported in one line while the calculator starts."""

import pytest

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
