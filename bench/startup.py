#!/usr/bin/env python3
"""Start-up of the real program under Xvfb: time from exec to the window
mapped and to its first paint, and resident memory a second later.

startup.py PROBE PROGRAM [RUNS]  -- prints the median and range of each figure.
PROBE is bench/startup_probe.c, a small X client that execs the program and
watches the window through the DAMAGE extension.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def free_display():
    for n in range(150, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free display")


def main():
    probe, program = (os.path.abspath(a) for a in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
    results = []
    try:
        while subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                             capture_output=True).returncode != 0:
            time.sleep(0.05)
        time.sleep(0.5)  # the server answers before it takes every client
        for attempt in range(runs * 3):
            out = subprocess.run([probe, program], env=env, capture_output=True, text=True)
            if out.returncode == 0:
                results.append([float(v) for v in out.stdout.split()])
            if len(results) == runs + 1:
                break
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    if len(results) < runs + 1:
        raise SystemExit("the program did not start often enough")
    results = results[1:]  # the first run warms the file cache
    names = ("window mapped (ms)", "first paint (ms)", "RSS after 1 s (MB)", "PSS after 1 s (MB)")
    scale = (1, 1, 1 / 1024, 1 / 1024)
    print(f"{os.path.basename(program)}: {runs} runs under Xvfb")
    for name, k, values in zip(names, scale, zip(*results)):
        values = [v * k for v in values]
        print(f"  {name:20} median {statistics.median(values):7.1f}   range {min(values):7.1f} .. {max(values):7.1f}")


if __name__ == "__main__":
    main()
