"""The Linux program's end-to-end tests: the real zorvacalc on a private X server.

Run with Debian's Python (it has pytest and Pillow):

    /usr/bin/python3 -m pytest tests/e2e/linux [-k NAME] [--zorvacalc PATH] [--build DIR]

or all of it, in parallel shards, through tests/e2e/linux/run.py (what scripts/test-qt,
scripts/test-package and `ctest -L e2e` do). A new test is a function in a test_*.py module
here; nothing else registers it. Each test starts from a fresh desktop: no test may count on
what an earlier one left (a saved place, a monitor, a running program).

Options (each also an environment variable):
  --zorvacalc PATH   ZORVA_CALC   the program under test (default BUILD/src/platform/qt/zorvacalc;
                                  scripts/test-package passes /usr/bin/zorvacalc)
  --build DIR        ZORVA_BUILD  the native build with the test tools (default ./build):
                                  zorva-keyrects, zorva-droptarget, calc-keys
  --out DIR          ZORVA_E2E_OUT  where each test's folder goes (default ./build-qt-e2e/tests):
                                  its HOME, the program's log, its screenshots
  --shard I/N        ZORVA_E2E_SHARD  run only every N-th test, starting at the I-th (from 0)

How a test looks:

    def test_clicks_add(calc):
        c = calc.start("1#1500#1500")             # shown, its lines written; keypad 1 aimed at
        c.click_keys("1", "2", "+", "3", "=")
        assert c.wait_lines("15", "12 + 3 = 15 ") == ("15", "12 + 3 = 15 ")

The fixtures:
  x_session  (session)  one Xvfb of 3200 x 1080 with openbox and a green root, and one monitor
                        of 1920 x 1080 at its left (`xrandr --setmonitor L`).
  window_manager        "openbox": the desktop is the shared session's. A test parametrized
                        over it (xfwm4, mutter, kwin) gets a session of 1920 x 1080 under that
                        window manager instead, started once per pytest process.
  desktop    (each test) the display with a private HOME and XDG folders for this test, and
                        everything the test starts ended, and the display put back after it
                        (monitors, X resources, held buttons and keys). See `Desktop`.
  calc       (each test) starts calculators on that desktop: `calc.start(*args, env=...)`
                        returns a `Calculator` (window id, geometry, keys, lines).
  tools      (session)  paths of the test tools and the art (see `Tools`).

Every wait polls a condition (`settle`, `wait_for`); no test sleeps for a result. The waits
return what they last saw, so that an assertion shows it:
`assert c.wait_at(100, 100) == (100, 100)`.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

import pytest
from PIL import Image, ImageChops, ImageGrab

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from xsession import XSession, end_process, wait_for  # noqa: E402

ROOT = Path(__file__).resolve().parents[3]
WINDOW_NAME = "ZORVAcalculator"
GREEN = (0, 255, 0)  # the root's colour
TWIPS_PER_PIXEL = 15  # at 96 dots per inch
# The session's screen: wide enough for a second monitor beside the first.
SCREEN = (3200, 1080)
FIRST_MONITOR = "L 1920/508x1080/286+0+0"

# Places on the full keypad's face at 100 % (window pixels) that tests press besides the keys,
# whose places come from the program's own table (`Calculator.keys`). Multiply by the face size
# for a larger face.
# Outside every key: a press there moves the window; the right button opens the pop-up.
OFF_KEYS = (80, 58)
# On the number line: a click there makes the window active and presses nothing.
NUMBER_LINE = (60, 40)
# On the expression line: a press there drags its text out.
EXPRESSION_LINE = (60, 12)


def pytest_addoption(parser):
    group = parser.getgroup("zorva", "ZORVAcalc end-to-end")
    group.addoption("--zorvacalc", default=os.environ.get("ZORVA_CALC"),
                    help="the program under test")
    group.addoption("--build", default=os.environ.get("ZORVA_BUILD", str(ROOT / "build")),
                    help="native build folder with the test tools")
    group.addoption("--out", default=os.environ.get("ZORVA_E2E_OUT",
                                                    str(ROOT / "build-qt-e2e" / "tests")),
                    help="folder for each test's files")
    group.addoption("--shard", default=os.environ.get("ZORVA_E2E_SHARD"),
                    help="I/N: run every N-th test from the I-th")


def pytest_collection_modifyitems(config, items):
    shard = config.getoption("--shard")
    if not shard:
        return
    index, count = (int(v) for v in shard.split("/"))
    keep = [item for n, item in enumerate(items) if n % count == index]
    config.hook.pytest_deselected(items=[i for i in items if i not in keep])
    items[:] = keep


# ---- helpers any test can use ----------------------------------------------------------------


def settle(read, want, timeout=5.0):
    """Polls read() until it returns want, at most timeout seconds; returns the last value read
    (want when it came), so that `assert settle(read, want) == want` shows what was seen."""
    last = [None]

    def matches():
        last[0] = read()
        return last[0] == want

    wait_for(matches, timeout)
    return last[0]


def differing_pixels(a, b):
    """The number of pixels in which two images of the same size differ (any channel)."""
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    r, g, b_ = diff.split()
    histogram = ImageChops.lighter(ImageChops.lighter(r, g), b_).histogram()
    return diff.width * diff.height - histogram[0]


def area_difference(shot, sx, sy, image, ix, iy, w, h):
    """Differing pixels between the w x h area of shot at (sx, sy) and that of image at
    (ix, iy). Parts outside an image count as black, as ImageMagick's crop would not: keep
    areas inside both."""
    return differing_pixels(shot.crop((sx, sy, sx + w, sy + h)),
                            image.crop((ix, iy, ix + w, iy + h)))


@dataclass(frozen=True)
class Geometry:
    """A window's place and size in root pixels, as xwininfo reads them."""
    x: int
    y: int
    w: int
    h: int

    @property
    def at(self):
        return (self.x, self.y)

    @property
    def size(self):
        return (self.w, self.h)


@dataclass(frozen=True)
class KeyRect:
    """A key's rectangle in face pixels: right and bottom the first column and row outside it."""
    l: int
    t: int
    r: int
    b: int

    @property
    def centre(self):
        return (self.l + (self.r - self.l - 1) // 2, self.t + (self.b - self.t - 1) // 2)


class KeyTable:
    """A keypad's keys at a scale, from the core's own tables (zorva-keyrects):
    `keys["5"]` is a KeyRect; `region` maps each row the rounded corners cut to its left edge."""

    def __init__(self, tools, keypad, percent=100):
        out = subprocess.run([tools.keyrects, str(keypad), str(percent)], check=True,
                             capture_output=True, text=True).stdout
        self.keypad, self.percent = keypad, percent
        self.keys, self.region = {}, {}
        for line in out.splitlines():
            name, *v = line.split()
            if name == "region":
                self.region[int(v[0])] = int(v[1])
            else:
                self.keys[name] = KeyRect(*(int(n) for n in v))

    def __getitem__(self, name):
        return self.keys[name]


class Tools:
    """The test tools of the native build and the art: `keyrects`, `droptarget`, `calc_keys`,
    `inputburst` (paths) and `art(name)`, a face image of resources/art as a Pillow image."""

    def __init__(self, build):
        build = Path(build)
        self.keyrects = str(build / "tests/tools/zorva-keyrects")
        self.droptarget = str(build / "tests/tools/zorva-droptarget")
        self.calc_keys = str(build / "tools/calc-keys")
        self.inputburst = str(build / "tests/tools/zorva-inputburst")
        self._art = {}

    def art(self, name):
        if name not in self._art:
            self._art[name] = Image.open(ROOT / "resources/art" / name).convert("RGB")
        return self._art[name]

    def core_lines(self, keypad, *keys):
        """What the core shows after these keys (calc-keys): (number, expression)."""
        out = subprocess.run([self.calc_keys, "--keypad", str(keypad), *keys], check=True,
                             capture_output=True, text=True).stdout
        state = json.loads(out)
        return (state["number"], state["expression"])


# ---- the desktop of one test -----------------------------------------------------------------


class Desktop:
    """The shared X display, set up for one test.

    `env`: the environment every program of the test gets (DISPLAY, a private HOME,
    XDG_CONFIG_HOME, XDG_RUNTIME_DIR, TMPDIR; NO_AT_BRIDGE=1, en_GB.UTF-8, Qt on xcb).
    `folder`: this test's folder (its HOME and logs; screenshots under shots/).
    `settings_file`: the calculator's saved settings in that HOME.

    Programs: `spawn(args, env=None, log=None)` starts one, ended after the test; `run(args)`
    runs a command to its end; `xdotool(*args)`.
    Windows: `find_window(name)` (visible, exact name, or None), `windows(name)` (all ids),
    `geometry(wid)` (a Geometry, or None), `wait_window(name)`.
    Pointer and keys (xdotool): `click(x, y, button=1)`, `move(x, y)`, `press(x, y)` and
    `release()` (button 1), `drag(points, step_pause)`, `keys(*names)`, `key_down(name)`,
    `key_up(name)`.
    Pixels (Pillow, no ImageMagick): `screenshot(name=None)` the whole screen as an RGB image
    (kept as shots/NAME.png when named), `pixel(x, y)`.
    Display state, put back after the test: `add_monitor(layout)` (xrandr --setmonitor),
    `set_xft_dpi(dpi)`.
    Settings: `settings()` the saved [Calc] values as a dict of strings, `write_settings(**v)`.
    """

    def __init__(self, session, folder):
        self.session = session
        self.folder = folder
        self._processes = []
        self._monitors = []
        self._resources = False
        home = folder / "home"
        runtime = folder / "runtime"
        for sub in (home, folder / "config", runtime, folder / "tmp", folder / "shots"):
            sub.mkdir(parents=True, exist_ok=True)
        runtime.chmod(0o700)
        env = dict(session.env)
        for name in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_SCALE_FACTOR", "LC_ALL"):
            env.pop(name, None)
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(folder / "config"),
                   XDG_RUNTIME_DIR=str(runtime), TMPDIR=str(folder / "tmp"), NO_AT_BRIDGE="1",
                   QT_QPA_PLATFORM="xcb", LANG="en_GB.UTF-8")
        self.env = env
        self.settings_file = folder / "config" / "ZRLegacy" / "zorvacalc.conf"

    # -- programs --

    def spawn(self, args, env=None, log=None):
        """Starts a program (ended after the test); its output goes to folder/LOG."""
        with open(self.folder / (log or "programs.log"), "ab") as out:
            process = subprocess.Popen([str(a) for a in args], env=env or self.env, stdout=out,
                                       stderr=out, stdin=subprocess.DEVNULL)
        self._processes.append(process)
        return process

    def run(self, args, check=False, **kwargs):
        return subprocess.run([str(a) for a in args], env=self.env, capture_output=True,
                              text=True, check=check, **kwargs)

    def xdotool(self, *args):
        return self.run(["xdotool", *args]).stdout

    # -- windows --

    def windows(self, name):
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(name)}$")
        return out.split()

    def find_window(self, name):
        found = self.windows(name)
        return found[0] if found else None

    def wait_window(self, name, timeout=20.0):
        return wait_for(lambda: self.find_window(name), timeout)

    def geometry(self, wid):
        out = self.run(["xwininfo", "-id", wid])
        if out.returncode != 0:
            return None
        value = {}
        for key, field in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height")):
            match = re.search(rf"^\s*{field}:\s+(-?\d+)", out.stdout, re.M)
            if not match:
                return None
            value[key] = int(match.group(1))
        return Geometry(**value)

    # -- pointer and keys --

    def move(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def click(self, x, y, button=1):
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def press(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "mousedown", "1")

    def release(self):
        self.xdotool("mouseup", "1")

    def drag(self, points, step_pause=0.03):
        """Button 1 down at the first point, through the others (a pause after each), up at
        the last."""
        (x, y), rest = points[0], points[1:]
        self.press(x, y)
        for px, py in rest:
            self.move(px, py)
            time.sleep(step_pause)
        self.release()

    def keys(self, *names, delay=30):
        self.xdotool("key", "--delay", str(delay), *names)

    def key_down(self, name):
        self.xdotool("keydown", name)

    def key_up(self, name):
        self.xdotool("keyup", name)

    # -- pixels --

    def screenshot(self, name=None):
        image = ImageGrab.grab(xdisplay=self.session.display).convert("RGB")
        if name:
            image.save(self.folder / "shots" / f"{name}.png")
        return image

    def pixel(self, x, y):
        return self.screenshot().getpixel((x, y))

    # -- display state --

    def add_monitor(self, layout):
        """xrandr --setmonitor LAYOUT none, e.g. "R 1280/338x1024/270+1920+0"; removed after the
        test (or earlier with remove_monitor)."""
        name = layout.split()[0]
        self.run(["xrandr", "--setmonitor", *layout.split(), "none"], check=True)
        self._monitors.append(name)

    def remove_monitor(self, name):
        self.run(["xrandr", "--delmonitor", name])
        if name in self._monitors:
            self._monitors.remove(name)

    def set_xft_dpi(self, dpi):
        self.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", check=True)
        self._resources = True

    # -- settings --

    def settings(self):
        values = {}
        if self.settings_file.exists():
            for line in self.settings_file.read_text().splitlines():
                if "=" in line:
                    key, value = line.split("=", 1)
                    values[key] = value
        return values

    def write_settings(self, **values):
        self.settings_file.parent.mkdir(parents=True, exist_ok=True)
        lines = ["[Calc]"] + [f"{k}={v}" for k, v in values.items()]
        self.settings_file.write_text("\n".join(lines) + "\n")

    # -- the end of a test --

    def tear_down(self):
        for process in reversed(self._processes):
            end_process(process)
        for name in list(self._monitors):
            self.remove_monitor(name)
        if self._resources:
            self.run(["xrdb", "-remove"])
        # A test that failed halfway may have left a button or a modifier down.
        self.xdotool("mouseup", "1")
        self.xdotool("keyup", "ctrl", "shift", "v")


# ---- the calculator ---------------------------------------------------------------------------


class Calculator:
    """A running calculator whose window is shown.

    `process`, `wid`; `keys`: the KeyTable clicks aim at (from the command line's keypad type,
    else keypad 1); `aim(keypad, percent=100)` aims at another keypad or scale.
    `geometry()`, `wait_at(x, y)`, `wait_size(w, h)`: the window (waits return what they saw).
    `lines()`: (number, expression) as the program last wrote them; `wait_lines(n, e)`.
    `key_point(name)`: a key's centre on the screen; `click_keys(*names)`; `face_point(x, y)`:
    a point of the face on the screen; `click_face(x, y, button=1)`.
    `move_to(x, y)`: moves the window as the window manager would, until the program knows.
    `wait_active()`: waits until it is the active window (after a click, before typing).
    `terminate()` (SIGTERM), `kill()` (SIGKILL), `wait_gone(timeout)`: the process has ended.
    """

    def __init__(self, desktop, tools, process, wid, lines_file, keypad):
        self.desktop, self.tools, self.process, self.wid = desktop, tools, process, wid
        self.lines_file = lines_file
        self.aim(keypad)

    def aim(self, keypad, percent=100):
        self.keys = KeyTable(self.tools, keypad, percent)

    def geometry(self):
        return self.desktop.geometry(self.wid)

    def wait_at(self, x, y, timeout=5.0):
        return settle(lambda: (self.geometry() or Geometry(-1, -1, 0, 0)).at, (x, y), timeout)

    def wait_size(self, w, h, timeout=5.0):
        return settle(lambda: (self.geometry() or Geometry(0, 0, -1, -1)).size, (w, h), timeout)

    def lines(self):
        try:
            text = self.lines_file.read_text(encoding="utf-8")
        except FileNotFoundError:
            return None
        parts = text.split("\n")
        return (parts[0], parts[1]) if len(parts) >= 2 else None

    def wait_lines(self, number, expression, timeout=5.0):
        return settle(self.lines, (number, expression), timeout)

    def face_point(self, x, y):
        g = self.geometry()
        return (g.x + x, g.y + y)

    def click_face(self, x, y, button=1):
        self.desktop.click(*self.face_point(x, y), button=button)

    def key_point(self, name):
        return self.face_point(*self.keys[name].centre)

    def click_keys(self, *names):
        g = self.geometry()
        for name in names:
            x, y = self.keys[name].centre
            self.desktop.click(g.x + x, g.y + y)

    def move_to(self, x, y):
        """Moves the window (xdotool windowmove) and waits until it stands at (x, y) and the
        program has taken the move in: X events reach it in order, so once a click on key 1
        sent after the move shows on its number line, the move has been handled too (a close
        right after a move was seen to save the place before it). Types a 1: from C, the lines
        are ("1", "1")."""
        self.desktop.xdotool("windowmove", self.wid, str(x), str(y))
        assert self.wait_at(x, y) == (x, y)
        number, _ = self.lines()
        self.click_keys("1")
        assert wait_for(lambda: self.lines()[0] != number), "the program handled the move"

    def wait_active(self, timeout=5.0):
        """Waits until the window is the active one (keys typed then reach it); returns
        whether it is."""
        return bool(wait_for(lambda: self.desktop.xdotool("getactivewindow").strip() == self.wid,
                             timeout))

    def alive(self):
        return self.process.poll() is None

    def wait_gone(self, timeout=10.0):
        return wait_for(lambda: not self.alive(), timeout)

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)
        return self.wait_gone()

    def kill(self):
        self.process.kill()
        self.process.wait()


class CalculatorStarter:
    """`start(*args, env=None, keypad=None)`: starts the program under test with that command
    line (and extra environment), waits for its window and its first lines; returns a
    Calculator, or fails the test when no window shows. `launch(*args)`: starts it without
    waiting (a process, ended after the test)."""

    def __init__(self, desktop, program, tools):
        self.desktop, self.program, self.tools = desktop, program, tools
        self.lines_file = desktop.folder / "lines"

    def launch(self, *args, env=None):
        full = dict(self.desktop.env, ZORVA_TEST_LINES_FILE=str(self.lines_file), **(env or {}))
        return self.desktop.spawn([self.program, *args], env=full, log="calc.log")

    def start(self, *args, env=None, keypad=None):
        if self.lines_file.exists():
            self.lines_file.unlink()
        process = self.launch(*args, env=env)
        wid = self.desktop.wait_window(WINDOW_NAME)
        if not wid:
            log = (self.desktop.folder / "calc.log").read_text(errors="replace")[-2000:]
            pytest.fail(f"no window of {self.program} {' '.join(args)}; "
                        f"running: {process.poll() is None}; log:\n{log}")
        wait_for(lambda: self.lines_file.exists() and self.lines_file.stat().st_size > 0)
        if keypad is None:
            keypad = int(args[0][0]) if args and args[0][:1] in ("1", "2") else 1
        return Calculator(self.desktop, self.tools, process, wid, self.lines_file, keypad)


# ---- fixtures ----------------------------------------------------------------------------------


@pytest.fixture(scope="session")
def tools(pytestconfig):
    return Tools(pytestconfig.getoption("--build"))


@pytest.fixture(scope="session")
def program(pytestconfig):
    chosen = pytestconfig.getoption("--zorvacalc")
    path = chosen or str(Path(pytestconfig.getoption("--build")) / "src/platform/qt/zorvacalc")
    if not os.access(path, os.X_OK):
        pytest.exit(f"the program under test is missing: {path}", returncode=3)
    return path


@pytest.fixture(scope="session")
def out_dir(pytestconfig):
    return Path(pytestconfig.getoption("--out"))


@pytest.fixture(scope="session")
def x_session(out_dir, pytestconfig):
    shard = (pytestconfig.getoption("--shard") or "all").replace("/", "-of-")
    logs = out_dir / f"session-{shard}"
    shutil.rmtree(logs, ignore_errors=True)
    logs.mkdir(parents=True)
    session = XSession(*SCREEN, log_dir=str(logs)).start()
    subprocess.run(["xrandr", "--setmonitor", *FIRST_MONITOR.split(), "screen"], env=session.env,
                   capture_output=True)
    yield session
    session.stop()


@pytest.fixture(scope="session")
def wm_sessions(out_dir, pytestconfig):
    """Sessions of 1920 x 1080 under other window managers, started when a test first asks for
    one and kept for the tests after it: `get(name)`."""
    shard = (pytestconfig.getoption("--shard") or "all").replace("/", "-of-")
    sessions = {}

    class Sessions:
        @staticmethod
        def get(name):
            if name not in sessions:
                logs = out_dir / f"session-{shard}-{name}"
                shutil.rmtree(logs, ignore_errors=True)
                logs.mkdir(parents=True)
                sessions[name] = XSession(log_dir=str(logs), window_manager=name).start()
            return sessions[name]

    yield Sessions
    for session in sessions.values():
        session.stop()


@pytest.fixture
def window_manager():
    """The window manager of the test's desktop: openbox, the shared session's. A test runs
    under others by naming them: @pytest.mark.parametrize("window_manager", [...])."""
    return "openbox"


@pytest.fixture
def desktop(x_session, wm_sessions, window_manager, out_dir, request):
    folder = out_dir / re.sub(r"[^\w.-]+", "_", request.node.nodeid.replace(".py::", "."))
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    session = x_session if window_manager == "openbox" else wm_sessions.get(window_manager)
    d = Desktop(session, folder)
    yield d
    d.tear_down()


@pytest.fixture
def calc(desktop, program, tools):
    return CalculatorStarter(desktop, program, tools)
