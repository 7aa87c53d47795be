"""The close's save on a disk that is full, and killed at each step of the save: the settings
file is the old one or the new one, whole, and nothing stays beside it."""

import os
import shutil
import signal
import subprocess

import pytest

from conftest import WINDOW_NAME, wait_for

# Saved before the test: the window opens at (200, 100), compact keypad, 100 %.
OLD = "; the teacher's note\n[Calc]\nLeft=3000\nTop=1500\nType=2\nScale=100\n\n[Other]\nKept=yes\n"
# A start at another place, which the close saves (the program placed the window itself, so
# it knows the place without waiting for the window manager's word).
ELSEWHERE = "2#4500#3000"
NEW = OLD.replace("Left=3000", "Left=4500").replace("Top=1500", "Top=3000")


def entries(folder):
    return sorted(os.listdir(folder))


@pytest.fixture
def small_disk(desktop):
    """The settings folder on a filesystem of 16 KB (a tmpfs; root only)."""
    if os.geteuid() != 0 or not shutil.which("mount"):
        pytest.skip("mounting a small filesystem needs root")
    folder = desktop.settings_file.parent
    folder.mkdir(parents=True, exist_ok=True)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", str(folder)]).returncode:
        pytest.skip("no tmpfs could be mounted")
    yield folder
    subprocess.run(["umount", "-l", str(folder)])


def test_a_close_on_a_full_disk_keeps_the_saved_settings_byte_for_byte(calc, desktop, small_disk):
    desktop.settings_file.write_text(OLD)
    filler = small_disk / "filler"
    with open(filler, "wb", buffering=0) as out:  # up to the disk's last free byte
        try:
            while True:
                out.write(b"x" * 1024)
        except OSError:
            pass
    c = calc.start(ELSEWHERE)
    assert c.terminate()
    assert desktop.settings_file.read_text() == OLD
    assert entries(small_disk) == ["filler", "zorvacalc.conf"], "nothing is left beside it"
    log = (desktop.folder / "calc.log").read_text()
    assert "the settings were not saved" in log and "No space left on device" in log

    # With room again the next close saves.
    filler.unlink()
    c = calc.start()
    assert c.wait_at(200, 100) == (200, 100), "the saved place is the old one"
    assert c.terminate()
    assert calc.start(ELSEWHERE).terminate()
    assert desktop.settings_file.read_text() == NEW
    assert entries(small_disk) == ["zorvacalc.conf"]


@pytest.mark.skipif(not shutil.which("strace"), reason="strace is needed to kill at a system call")
@pytest.mark.parametrize("call", ["fsync", "linkat", "rename"])
def test_a_save_killed_halfway_leaves_the_old_file_whole(calc, desktop, call):
    """SIGKILL at the first call of a step of the save (strace injects it): flushing the new
    text, naming it, renaming it over the old file."""
    desktop.write_settings()
    desktop.settings_file.write_text(OLD)
    folder = desktop.settings_file.parent
    calls = "rename,renameat,renameat2" if call == "rename" else call
    strace = desktop.spawn(["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"trace={calls}",
                            "-e", f"inject={calls}:signal=KILL:when=1", calc.program, ELSEWHERE],
                           log="calc.log")
    wid = desktop.wait_window(WINDOW_NAME)
    assert wid, "the calculator shows under strace"
    os.kill(int(desktop.xdotool("getwindowpid", wid)), signal.SIGTERM)
    assert wait_for(lambda: strace.poll() is not None, 10), "killed in the save"
    assert desktop.settings_file.read_text() == OLD
    assert set(entries(folder)) <= {"zorvacalc.conf", "zorvacalc.conf.saving"}

    # The next start opens at the old place, and its close saves and leaves nothing beside the
    # file.
    c = calc.start()
    assert c.wait_at(200, 100) == (200, 100)
    assert c.terminate()
    c = calc.start(ELSEWHERE)
    assert c.terminate()
    assert desktop.settings_file.read_text() == NEW
    assert entries(folder) == ["zorvacalc.conf"]


@pytest.mark.parametrize("contents", [
    b'[Other]\nname="abc\n',
    b"[Calc]\rLeft=1\r[Other]\rA=1\r",
], ids=["unclosed-quote-elsewhere", "carriage-returns-alone"])
def test_a_malformed_line_elsewhere_keeps_what_the_close_saved(calc, desktop, contents):
    desktop.settings_file.parent.mkdir(parents=True)
    desktop.settings_file.write_bytes(contents)
    assert calc.start(ELSEWHERE).terminate()
    c = calc.start()
    assert c.wait_at(300, 200) == (300, 200), "the next start opens where the close saved"
    assert c.geometry().size == (221, 251), "... with the saved compact keypad"
    assert contents[contents.index(b"[Other]"):] in desktop.settings_file.read_bytes(), \
        "the other group stays byte for byte"
