"""A private X session for the end-to-end tests: Xvfb with a window manager (openbox unless
another is named) and a green root.

One implementation for every test and measure script. Python code uses the `XSession` class;
shell scripts run a command inside a session:

    /usr/bin/python3 tests/e2e/xsession.py [--screen WxH] [--log DIR] [--wm NAME | --no-wm] -- COMMAND...

The window managers (NAME): openbox, xfwm4 (Xfce), mutter (GNOME) and kwin (KDE Plasma's
kwin_x11), each started as on a classroom desktop but without its compositor where it has a
switch for that; those that want a session bus get one of their own.

which starts the session, runs COMMAND with DISPLAY set, ends everything it started and exits
with COMMAND's status; or, without a command, serves a session to the script that started it:

    coproc xsession { exec /usr/bin/python3 tests/e2e/xsession.py --serve [--screen WxH]; }
    read -r -u "${xsession[0]}" DISPLAY     # ":N" once the session is ready
    ...
    kill "$xsession_PID"                      # ends the session and everything it started

The server is started on a display number of our own choosing, 40 and up, and reports through
`-displayfd` when it is ready. Left to pick on its own, Xvfb takes the lowest free number
without a lock file, and several sessions started at once on one machine were seen to share a
number (and break each other's clients).
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import time

ROOT_COLOUR = "#00FF00"  # no face uses it: what shows through the cut corners
FIRST_DISPLAY = 40
# How each window manager is started.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"],
    "mutter": ["dbus-run-session", "--", "mutter", "--replace", "--x11", "--sm-disable"],
    "kwin": ["dbus-run-session", "--", "kwin_x11", "--replace"],
}


def wait_for(condition, timeout=5.0, interval=0.02):
    """Calls condition() until it returns something true (which is returned), at most timeout
    seconds; returns the last (false) value when the time is up. Exceptions count as false."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # a tool that failed while the state settles
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def end_process(process, timeout=10.0, group=False):
    """Ends a process started here: SIGTERM, then SIGKILL when it has not gone in time. With
    group, the process leads a process group of its own (start_new_session), all of which is
    ended: what it started goes with it."""

    def send(number):
        try:
            if group:
                os.killpg(process.pid, number)
            else:
                process.send_signal(number)
        except ProcessLookupError:
            pass

    if process.poll() is None or group:
        send(signal.SIGTERM)
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            send(signal.SIGKILL)
            process.wait()


class XSession:
    """Xvfb (one screen of width x height) with a window manager and the green root.

    window_manager: a name of WINDOW_MANAGERS, True for openbox, False for none.
    After start(): `display` (":N"), `env` (a copy of os.environ with DISPLAY set)."""

    def __init__(self, width=1920, height=1080, log_dir=None, window_manager=True):
        self.width, self.height = width, height
        self.log_dir = log_dir or os.getcwd()
        self.window_manager = "openbox" if window_manager is True else window_manager
        self.display = None
        self.env = None
        self._processes = []
        self._wm_process = None

    def _log(self, name):
        return open(os.path.join(self.log_dir, name), "ab")

    def _start_server(self):
        base = FIRST_DISPLAY + os.getpid() % 400
        for number in range(base, base + 200):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_end, write_end = os.pipe()
            with self._log("xvfb.log") as log:
                server = subprocess.Popen(
                    ["Xvfb", f":{number}", "-displayfd", str(write_end), "-noreset", "-nolisten",
                     "tcp", "-screen", "0", f"{self.width}x{self.height}x24"],
                    pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL)
            os.close(write_end)
            answer = b""
            deadline = time.monotonic() + 30  # a loaded machine starts it slowly
            while time.monotonic() < deadline and b"\n" not in answer:
                ready, _, _ = select.select([read_end], [], [], 0.1)
                if ready:
                    chunk = os.read(read_end, 64)
                    if not chunk:
                        break  # the server ended: the number is taken
                    answer += chunk
            os.close(read_end)
            if answer.strip() == str(number).encode():
                self._processes.append(server)
                return f":{number}"
            end_process(server)
        raise RuntimeError("Xvfb did not start (see xvfb.log)")

    def start(self):
        os.makedirs(self.log_dir, exist_ok=True)
        self.display = self._start_server()
        self.env = dict(os.environ, DISPLAY=self.display)
        if self.window_manager:
            name = self.window_manager
            with self._log(f"{name}.log") as log:
                # A process group of its own: a session bus started with it ends with it.
                self._wm_process = subprocess.Popen(
                    WINDOW_MANAGERS[name], env=self.env, stdout=log, stderr=log,
                    stdin=subprocess.DEVNULL, start_new_session=True)
                self._processes.append(self._wm_process)
            if not (wait_for(self._window_manager_running, timeout=30) and self._manages_windows()):
                self.stop()
                raise RuntimeError(f"{name} did not start (see {name}.log)")
        subprocess.run(["xsetroot", "-solid", ROOT_COLOUR], env=self.env, check=True)
        return self

    def _window_manager_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def _manages_windows(self):
        """Whether the window manager maps a new window: a window that appears while openbox is
        still starting can stay unmapped for good, so probe windows are shown, one after the
        other, until one is mapped (at most 20 s)."""
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            probe = subprocess.Popen(["xlogo", "-name", "zorva-session-probe"], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                if wait_for(lambda: subprocess.run(
                        ["xdotool", "search", "--onlyvisible", "--classname",
                         "^zorva-session-probe$"], env=self.env, capture_output=True).stdout,
                        timeout=2):
                    return True
            finally:
                end_process(probe)
        return False

    def stop(self):
        for process in reversed(self._processes):
            end_process(process, group=process is self._wm_process)
        self._processes = []

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def main():
    parser = argparse.ArgumentParser(description="Runs a command in a private X session.")
    parser.add_argument("--screen", default="1920x1080", help="WIDTHxHEIGHT (1920x1080)")
    parser.add_argument("--log", default=None, help="folder for the servers' logs (current)")
    parser.add_argument("--wm", default="openbox", choices=sorted(WINDOW_MANAGERS),
                        help="the window manager (openbox)")
    parser.add_argument("--no-wm", action="store_true", help="no window manager")
    parser.add_argument("--serve", action="store_true",
                        help="print the display, then keep the session until terminated")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command and not args.serve:
        parser.error("no command")
    width, height = (int(v) for v in args.screen.split("x"))
    # A termination request ends the command and the session, not this process alone.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda *_: sys.exit(143))
    with XSession(width, height, args.log, False if args.no_wm else args.wm) as session:
        if args.serve:
            print(session.display, flush=True)
            while True:
                signal.pause()
        child = subprocess.Popen(command, env=session.env)
        try:
            return child.wait()
        finally:
            end_process(child)


if __name__ == "__main__":
    sys.exit(main())
