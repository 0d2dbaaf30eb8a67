#!/usr/bin/env python3
"""Starts each program RUNS times and prints the best time from its start to the end of its first paint
and the resident memory at that moment (the programs report both, see first_paint_probe.h), each
program's figures beside the first's ratio to the second.

    startup.py RUNS PROGRAM REFERENCE
"""
import subprocess
import sys
import time


def run_once(program):
    start = time.monotonic_ns()
    out = subprocess.run([program], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=60,
                         check=False).stdout.decode()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "first-paint":
            return (int(parts[1]) - start) / 1e6, int(parts[2])
    sys.exit("startup.py: %s reported no first paint" % program)


def main():
    runs = int(sys.argv[1])
    figures = []
    for program in sys.argv[2:4]:
        results = [run_once(program) for _ in range(runs)]
        figures.append((min(r[0] for r in results), sorted(r[1] for r in results)[len(results) // 2]))
    (ms, kib), (ref_ms, ref_kib) = figures
    print("  zorvandel to its first paint       %8.1f ms   %8.1f MiB resident" % (ms, kib / 1024))
    print("  reference: a minimal Qt dialog     %8.1f ms   %8.1f MiB resident" % (ref_ms, ref_kib / 1024))
    print("  ratio                              %8.2f      %8.2f           (target: at most 1.3 each)"
          % (ms / ref_ms, kib / ref_kib))


if __name__ == "__main__":
    main()
