#!/usr/bin/env python3
"""Starts each program in turn, RUNS rounds, and prints for each the median and the best time from its
start to the end of its first paint, the median processor time spent by then (every thread's) and
the median resident memory at that moment (the programs report them, see first_paint_probe.h), with
the ratios to the last program, the reference. Taking them in turn keeps the ratios fair when the
machine's speed drifts during the runs.

    startup.py RUNS NAME=PROGRAM ... REFERENCE-NAME=REFERENCE
"""
import statistics
import subprocess
import sys
import time


def run_once(program):
    start = time.monotonic_ns()
    out = subprocess.run([program], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=60,
                         check=False).stdout.decode()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0] == "first-paint":
            return (int(parts[1]) - start) / 1e6, int(parts[3]) / 1e3, int(parts[2])
    sys.exit("startup.py: %s reported no first paint" % program)


def main():
    runs = int(sys.argv[1])
    programs = [a.split("=", 1) for a in sys.argv[2:]]
    results = [[] for _ in programs]
    for _ in range(runs):
        for i, (_, program) in enumerate(programs):
            results[i].append(run_once(program))
    figures = []
    for r in results:
        figures.append((statistics.median(x[0] for x in r), min(x[0] for x in r),
                        statistics.median(x[1] for x in r), statistics.median(x[2] for x in r)))
    ref = figures[-1]
    print("  %-34s %9s %9s %10s %10s   %s" % ("", "wall", "best", "processor", "resident",
                                           "ratios to the reference: wall, processor, resident"))
    for (name, _), (ms, best, cpu, kib) in zip(programs, figures):
        print("  %-34s %6.1f ms %6.1f ms %7.1f ms %6.1f MiB   %5.2f %5.2f %5.2f"
              % (name, ms, best, cpu, kib / 1024, ms / ref[0], cpu / ref[2], kib / ref[3]))


if __name__ == "__main__":
    main()
