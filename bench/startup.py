#!/usr/bin/env python3
"""Starts the program and its reference in turn, RUNS times each, and prints for each the median
and the best time from its start to the end of its first paint, the processor time spent by then
and the resident memory at that moment (the programs report them, see first_paint_probe.h), with
the first's ratios to the second. Taking the two in turn keeps the ratio fair when the machine's
speed drifts during the runs.

    startup.py RUNS PROGRAM REFERENCE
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
    programs = sys.argv[2:4]
    results = [[], []]
    for _ in range(runs):
        for i, program in enumerate(programs):
            results[i].append(run_once(program))
    figures = []
    for r in results:
        figures.append((statistics.median(x[0] for x in r), min(x[0] for x in r),
                        statistics.median(x[1] for x in r), statistics.median(x[2] for x in r)))
    (ms, best, cpu, kib), (ref_ms, ref_best, ref_cpu, ref_kib) = figures
    print("                                     median     best  processor   resident")
    print("  zorvandel to its first paint     %6.1f ms %6.1f ms  %6.1f ms  %6.1f MiB" % (ms, best, cpu, kib / 1024))
    print("  reference: a minimal Qt dialog   %6.1f ms %6.1f ms  %6.1f ms  %6.1f MiB"
          % (ref_ms, ref_best, ref_cpu, ref_kib / 1024))
    print("  ratio                            %6.2f    %6.2f     %6.2f     %6.2f      (target: at most 1.3 for"
          " the time and the memory)" % (ms / ref_ms, best / ref_best, cpu / ref_cpu, kib / ref_kib))


if __name__ == "__main__":
    main()
