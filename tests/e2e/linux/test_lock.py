"""The single-instance lock: whatever an ended copy left at its path is taken over at once, a
lock that cannot be used is reported in one line while the calculator starts, many starts at
once give one calculator, and without a runtime folder the lock is in a folder of the user's
own."""

import fcntl
import os
import pwd
import stat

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


# ---- without a runtime folder -----------------------------------------------------------------
# The lock then lies in zorvacalc-UID in the temporary folder (TMPDIR, here the test's own),
# made for this user alone; what another user put in the shared folder holds no start back.

NO_RUNTIME = {"XDG_RUNTIME_DIR": ""}


def someone_elses(path):
    """Makes path another user's (root), else open to everyone."""
    if os.geteuid() == 0:
        os.chown(path, 65534, 65534)
    else:
        path.chmod(0o777)


def test_without_a_runtime_folder_the_lock_is_in_a_folder_of_the_users_own(calc, desktop):
    tmp = desktop.folder / "tmp"
    # Another user's folder where the temporary runtime folder would be, and a lock held at
    # the shared folder's own path.
    shared = tmp / f"runtime-{pwd.getpwuid(os.getuid()).pw_name}"
    shared.mkdir(mode=0o700)
    someone_elses(shared)
    with open(tmp / LOCK, "w") as held:
        fcntl.flock(held, fcntl.LOCK_EX)  # held by this test's process until the end
        c = calc.start("1#1500#1500", env=NO_RUNTIME)  # fails the test when no window shows
        own = tmp / f"zorvacalc-{os.geteuid()}"
        assert stat.S_IMODE(own.lstat().st_mode) == 0o700 and (own / LOCK).exists()
        second = calc.launch("1#1500#1500", env=NO_RUNTIME)
        assert wait_for(lambda: second.poll() is not None, 10), "a second copy ends at once"
        assert c.alive()


def test_a_lock_folder_another_user_made_is_reported_and_the_calculator_starts(calc, desktop):
    own = desktop.folder / "tmp" / f"zorvacalc-{os.geteuid()}"
    own.mkdir()
    someone_elses(own)
    c = calc.start("1#1500#1500", env=NO_RUNTIME)
    lines = [line for line in (desktop.folder / "calc.log").read_text().splitlines()
             if "single-instance lock" in line]
    assert len(lines) == 1 and str(own) in lines[0], lines
    assert c.alive()
