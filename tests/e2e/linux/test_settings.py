"""Saved settings at the start, SIGTERM, the single instance, and what may sit at the settings
path."""

import os
import signal
import stat
import subprocess
import sys

import pytest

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


def test_a_burst_of_sigterms_ends_the_program_and_saves(calc, desktop):
    # A large file (other groups) keeps the close's save busy while the signals come.
    desktop.settings_file.parent.mkdir(parents=True)
    desktop.settings_file.write_text(
        "[Other]\n" + "".join(f"Line{i}={'x' * 60}\n" for i in range(300_000)))
    c = calc.start("2#3000#1500")
    # 2,000 SIGTERMs from each of 8 senders at once, the close's save running among them.
    burst = f"import os, signal\nfor _ in range(2000): os.kill({c.process.pid}, signal.SIGTERM)"
    senders = [subprocess.Popen([sys.executable, "-c", burst], stderr=subprocess.DEVNULL)
               for _ in range(8)]
    for sender in senders:
        sender.wait()
    assert c.wait_gone(20), "the program ends after a burst of SIGTERMs"
    saved = desktop.settings()
    assert (saved.get("Left"), saved.get("Top"), saved.get("Type")) == ("3000", "1500", "2")


# ---- what sits at the settings path ----------------------------------------------------------
# Settings are read and written only through a plain file: anything else stays as it was, one
# line on stderr says so, and the calculator goes on with its defaults; nothing waits on it.


def said(desktop, words):
    return [line for line in (desktop.folder / "calc.log").read_text().splitlines() if words in line]


def test_a_fifo_at_the_users_or_the_machines_path_holds_nothing_up(calc, desktop):
    desktop.settings_file.parent.mkdir(parents=True)
    os.mkfifo(desktop.settings_file)
    machine = desktop.folder / "xdg" / "ZRLegacy"
    machine.mkdir(parents=True)
    os.mkfifo(machine / "zorvacalc.conf")
    c = calc.start(env={"XDG_CONFIG_DIRS": str(machine.parent)})  # fails the test when no window shows
    assert c.terminate(), "the close ends"
    assert stat.S_ISFIFO(os.lstat(desktop.settings_file).st_mode)
    assert len(said(desktop, "not a regular file")) == 3, "read at the start (twice), not saved at the close"


def test_a_link_to_a_device_keeps_the_device(calc, desktop):
    if os.geteuid() != 0:
        pytest.skip("making a device node needs root")
    # A node of /dev/null of the test's own, so that a fault cannot harm the real one.
    device = desktop.folder / "null"
    os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    desktop.settings_file.parent.mkdir(parents=True)
    desktop.settings_file.symlink_to(device)
    assert calc.start("2#3000#1500").terminate()
    assert stat.S_ISCHR(os.lstat(device).st_mode), "the device is still a device"
    assert desktop.settings_file.is_symlink()
    assert said(desktop, "the settings were not saved") != []


def test_a_dangling_link_gets_its_file(calc, desktop):
    target = desktop.folder / "kept" / "calc.conf"
    target.parent.mkdir()
    desktop.settings_file.parent.mkdir(parents=True)
    desktop.settings_file.symlink_to(target)
    assert calc.start("2#3000#1500").terminate()
    assert desktop.settings_file.is_symlink() and os.readlink(desktop.settings_file) == str(target)
    assert target.read_text() == "[Calc]\nLeft=3000\nTop=1500\nType=2\nScale=100\n"


def test_a_read_only_file_is_left_as_it_is(calc, desktop):
    desktop.write_settings(Left=3000, Top=1500, Type=2)
    before = desktop.settings_file.read_text()
    desktop.settings_file.chmod(0o444)
    c = calc.start()
    assert c.wait_at(200, 100) == (200, 100), "it is read"
    c.move_to(300, 200)
    assert c.terminate()
    assert desktop.settings_file.read_text() == before
    lines = said(desktop, "the settings were not saved")
    assert len(lines) == 1 and "read-only" in lines[0], lines
