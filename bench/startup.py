#!/usr/bin/env python3
"""Start-up of real programs side by side: time from exec to the window
mapped and to its first paint, and resident memory a second later.

startup.py PROBE PROGRAM... -- prints the median and range of each figure
for each program, the runs interleaved so that all see the same machine.
Run it under scripts/with-session.sh. PROBE is bench/startup_probe.c, a
small X client that execs the program and watches the window through the
DAMAGE extension.
"""
import os
import statistics
import subprocess
import sys
import time

RUNS = int(os.environ.get("STARTUP_RUNS", "9"))


def main():
    probe = os.path.abspath(sys.argv[1])
    programs = [os.path.abspath(a) for a in sys.argv[2:]]
    env = dict(os.environ, LC_ALL="C.UTF-8")
    while subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode != 0:
        time.sleep(0.05)
    time.sleep(0.5)  # the server answers before it takes every client
    results = {p: [] for p in programs}
    for _ in range(RUNS * 3):
        for program in programs:
            if len(results[program]) == RUNS + 1:
                continue
            out = subprocess.run([probe, program], env=env, capture_output=True, text=True)
            if out.returncode == 0:
                results[program].append([float(v) for v in out.stdout.split()])
    names = ("window mapped (ms)", "first paint (ms)", "RSS after 1 s (MB)", "PSS after 1 s (MB)")
    scale = (1, 1, 1 / 1024, 1 / 1024)
    for program in programs:
        if len(results[program]) < RUNS + 1:
            raise SystemExit(f"{program} did not start often enough")
        runs = results[program][1:]  # the first run warms the file cache
        print(f"{os.path.basename(program)}: {RUNS} runs under Xvfb")
        for name, k, values in zip(names, scale, zip(*runs)):
            values = [v * k for v in values]
            print(f"  {name:20} median {statistics.median(values):7.1f}   range {min(values):7.1f} .. {max(values):7.1f}")


if __name__ == "__main__":
    main()
