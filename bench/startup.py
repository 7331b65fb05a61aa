#!/usr/bin/env python3
"""Start-up of the real program under Xvfb: time from exec to the window
mapped and to its first paint, and resident memory a second later.

startup.py PROGRAM [RUNS]  -- prints the median and the range of each figure.
Public tools only: Xvfb, xdotool, xwd and /proc.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TITLE = "Vorelle V1.0"


def free_display():
    for n in range(150, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free display")


def find_window(env):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                         env=env, capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def painted(window, env):
    """True once the window shows more than its background: text is drawn."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True).stdout
    if len(dump) < 200:
        return False
    pixels = dump[-400000:]
    return len(set(pixels[i:i + 4] for i in range(0, len(pixels), 4 * 7))) > 8


def memory(pid):
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("Rss", "Pss"):
                figures[key] = int(rest.split()[0]) / 1024
    return figures


def measured_run(program, env):
    for _ in range(5):
        result = one_run(program, env)
        if result is not None:
            return result
        time.sleep(0.2)
    raise SystemExit("the program did not start")


def one_run(program, env):
    start = time.monotonic()
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = None
        while window is None:
            if app.poll() is not None:
                return None  # could not connect yet: the caller tries again
            if time.monotonic() - start > 20:
                raise SystemExit("the window did not appear")
            window = find_window(env)
        mapped = time.monotonic() - start
        while not painted(window, env):
            if time.monotonic() - start > 20:
                raise SystemExit("the window was not painted")
        paint = time.monotonic() - start
        time.sleep(1)
        mem = memory(app.pid)
        return mapped * 1000, paint * 1000, mem["Rss"], mem["Pss"]
    finally:
        app.terminate()
        app.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runtime = tempfile.mkdtemp()
    try:
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
        while subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                             capture_output=True).returncode != 0:
            time.sleep(0.05)
        time.sleep(0.5)  # the server answers before it takes every client
        measured_run(program, env)  # warm the file cache
        results = [measured_run(program, env) for _ in range(runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    names = ("window mapped (ms)", "first paint (ms)", "RSS after 1 s (MB)", "PSS after 1 s (MB)")
    print(f"{os.path.basename(program)}: {runs} runs under Xvfb")
    for name, values in zip(names, zip(*results)):
        print(f"  {name:20} median {statistics.median(values):7.1f}   range {min(values):7.1f} .. {max(values):7.1f}")


if __name__ == "__main__":
    main()
