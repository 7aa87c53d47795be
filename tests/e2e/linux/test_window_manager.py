"""A start beside a window manager that misses the window's map request, as one started at the
same moment as the calculator was seen to: the window still shows, and a second start still
ends at once."""

import subprocess
import sys
from pathlib import Path

from conftest import WINDOW_NAME, wait_for

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from xsession import XSession  # noqa: E402


def test_the_window_shows_though_the_window_manager_missed_its_map_request(desktop, program,
                                                                           tools):
    deaf_wm = Path(tools.keyrects).parent / "zorva-deafwm"
    with XSession(800, 600, log_dir=str(desktop.folder), window_manager=False) as session:
        env = dict(desktop.env, DISPLAY=session.display)

        def visible():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                   f"^{WINDOW_NAME}$"], env=env, capture_output=True,
                                  text=True).stdout.split()

        def deaf_log():
            return (desktop.folder / "deafwm.log").read_text()

        deaf = desktop.spawn([deaf_wm], env=env, log="deafwm.log")
        assert wait_for(lambda: "ready" in deaf_log(), 10)
        first = desktop.spawn([program, "1#1500#1500"], env=env, log="calc.log")
        assert wait_for(lambda: "map request" in deaf_log(), 20), "the map request went astray"
        deaf.terminate()
        deaf.wait()
        openbox = desktop.spawn(["openbox", "--sm-disable"], env=env, log="openbox.log")
        try:
            shown = wait_for(visible, 20)
            assert shown, "the window shows once a window manager takes its map requests"
            second = desktop.spawn([program, "1#0#0"], env=env, log="calc.log")
            assert wait_for(lambda: second.poll() is not None, 10), "a second start ends at once"
            assert second.returncode == 0
            assert visible() == shown
        finally:
            first.terminate()
            first.wait()
            openbox.terminate()
            openbox.wait()
