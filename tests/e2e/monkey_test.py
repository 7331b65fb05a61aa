#!/usr/bin/python3
"""A monkey at the keyboard and mouse: random key presses and clicks inside
the real program's windows on a private X server with a window manager, for
a bounded time, with a fixed seed printed on failure.

monkey_test.py PROGRAM [SECONDS] -- run it under scripts/with-session.sh --wm.
It passes when the program neither crashed nor hung, wrote nothing to
stderr (the sanitizers write there), its memory after the run is within
a few MB of its memory after a warm-up, and it ends cleanly when its main
window is closed, as a person ends it.
"""
import os
import random
import subprocess
import sys
import tempfile
import time
import unittest

# The program and the seconds: the arguments, or VORELLE_MONKEY_PROGRAM under the test runner.
_ARGS = sys.argv[1:] if __name__ == "__main__" else []
PROGRAM = os.path.abspath(os.environ.get("VORELLE_MONKEY_PROGRAM") or (_ARGS[0] if _ARGS else "build-monkey/bin/vorelle"))
SECONDS = float(_ARGS[1]) if len(_ARGS) > 1 else 60.0
SEED = int(os.environ.get("MONKEY_SEED", "20261213"))
WARM_UP = 10.0
GROWTH_MB = 6.0

# Keys a person presses in the program; nothing that reaches the window
# manager's own menu or ends the session (Alt+Space, Alt+F4, Ctrl+Alt+…).
KEYS = ["0", "1", "2", "5", "9", "period", "comma", "a", "x", "minus", "space", "Tab", "shift+Tab",
        "Return", "BackSpace", "Delete", "Escape", "Left", "Right", "Up", "Down", "Home", "End",
        "F1", "F2", "F3", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+a", "ctrl+BackSpace", "ctrl+Tab"]


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def run(*argv):
    return subprocess.run(argv, capture_output=True, text=True, timeout=30)


def program_windows(pid):
    out = run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).stdout.split()
    return out


def responsive(pid):
    """The program answers: a window of it still takes a property request."""
    windows = program_windows(pid)
    return bool(windows) and run("xdotool", "getwindowname", windows[-1]).returncode == 0


def act(rng, pid):
    windows = program_windows(pid)
    if not windows:
        time.sleep(0.1)
        return
    window = windows[-1]  # the newest: a box or a dialog over the main window
    run("xdotool", "windowactivate", "--sync", window)
    if rng.random() < 0.35:
        geometry = dict(line.split("=") for line in run(
            "xdotool", "getwindowgeometry", "--shell", window).stdout.split())
        x = int(geometry["X"]) + rng.randrange(max(1, int(geometry["WIDTH"])))
        y = int(geometry["Y"]) + rng.randrange(max(1, int(geometry["HEIGHT"])))
        button = rng.choice(["1", "1", "1", "3"])
        run("xdotool", "mousemove", "--sync", str(x), str(y), "click", button)
        if button == "3":
            run("xdotool", "key", "Escape")  # close a context menu again
    else:
        run("xdotool", "key", "--delay", "20", rng.choice(KEYS))


def close_as_a_person_does(proc):
    """The shaping window left with the focus on its tab bar, then the main
    window closed: every window is torn down under the sanitizers."""
    main_window = program_windows(proc.pid)[0]
    run("xdotool", "windowactivate", "--sync", main_window)
    run("xdotool", "key", "--delay", "100", "F2", "shift+Tab", "Escape")
    time.sleep(0.5)
    run("xdotool", "windowactivate", "--sync", main_window)
    run("xdotool", "key", "alt+F4")
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        return "the program did not end when its window was closed"
    return None if proc.returncode == 0 else f"the program ended with {proc.returncode} when its window was closed"


def main():
    with tempfile.TemporaryFile(mode="w+") as errors:
        return monkey(errors)


def monkey(errors):
    rng = random.Random(SEED)
    # No quarantine of freed blocks: the memory measured is the program's,
    # not the sanitizer's store of freed memory. BROWSER: links open nothing.
    env = dict(os.environ, LC_ALL="C.UTF-8", BROWSER="true",
               ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0", UBSAN_OPTIONS="print_stacktrace=1")
    proc = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=errors)
    failures = []
    try:
        end = time.monotonic() + 60
        while not program_windows(proc.pid):
            if time.monotonic() > end or proc.poll() is not None:
                raise SystemExit(f"the program showed no window (seed {SEED})")
            time.sleep(0.2)
        start = time.monotonic()
        warm = None
        while time.monotonic() - start < SECONDS and proc.poll() is None:
            act(rng, proc.pid)
            if warm is None and time.monotonic() - start >= WARM_UP:
                warm = rss_mb(proc.pid)
        if proc.poll() is not None:
            failures.append(f"the program ended with {proc.returncode}")
        elif not responsive(proc.pid):
            failures.append("the program stopped answering")
        else:
            # Close whatever is open so that the memory is measured at rest.
            for _ in range(6):
                run("xdotool", "key", "Escape")
            time.sleep(1)
            after = rss_mb(proc.pid)
            if warm is not None and after - warm > GROWTH_MB:
                failures.append(f"memory grew from {warm:.1f} MB to {after:.1f} MB")
            print(f"memory after warm-up {warm:.1f} MB, after the run {after:.1f} MB")
            closing = close_as_a_person_does(proc)
            if closing:
                failures.append(closing)
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(timeout=10)
    errors.seek(0)
    said = errors.read().strip()
    if said:
        failures.append("stderr: " + said[:4000])
    for failure in failures:
        print(f"FAIL {failure} (seed {SEED})")
    print(f"{0 if failures else 1} passed, {len(failures)} failed")
    return 1 if failures else 0


class MonkeyTest(unittest.TestCase):
    """The whole run under Python's test runner, which runs every Python test
    of the project with one command (README: "Python tests")."""

    @unittest.skipUnless(os.environ.get("VORELLE_MONKEY_PROGRAM"), "VORELLE_MONKEY_PROGRAM names no program built with the sanitizers")
    def test_a_monkey_finds_nothing(self):
        self.assertEqual(main(), 0)


if __name__ == "__main__":
    sys.exit(main())
