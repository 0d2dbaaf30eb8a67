#!/usr/bin/env python3
"""Runs each command of a pair in turn, RUNS times, each as a whole process, and prints for each the
median and the best wall time and the median processor time (user + system of the process), with the
first's ratios to the second. Taking the two in turn keeps the ratio fair when the machine's speed
drifts during the runs.

    pictures.py RUNS LABEL REFERENCE_LABEL TARGET -- COMMAND ... -- REFERENCE ...
TARGET is the most the ratio may be ("-" for a figure without one).
A word "{i}" in a command is replaced by the run's number, so that each run can write a file of its own.
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(command, i):
    argv = [word.replace("{i}", str(i)) for word in command]
    start = time.monotonic()
    child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("pictures.py: %s failed" % " ".join(argv))
    return wall * 1e3, (usage.ru_utime + usage.ru_stime) * 1e3


def main():
    runs = int(sys.argv[1])
    labels = sys.argv[2:4]
    target = sys.argv[4]
    rest = sys.argv[6:]
    split = rest.index("--")
    commands = [rest[:split], rest[split + 1:]]
    results = [[], []]
    for i in range(runs):
        for k, command in enumerate(commands):
            results[k].append(run_once(command, i))
    figures = [(statistics.median(r[0] for r in rs), min(r[0] for r in rs), statistics.median(r[1] for r in rs))
               for rs in results]
    width = max(len(label) for label in labels)
    print("  %-*s    median      best  processor" % (width, ""))
    for label, (median, best, cpu) in zip(labels, figures):
        print("  %-*s  %6.1f ms %6.1f ms  %6.1f ms" % (width, label, median, best, cpu))
    (m, b, c), (rm, rb, rc) = figures
    note = "" if target == "-" else "      (target: at most %s)" % target
    print("  %-*s  %6.2f    %6.2f     %6.2f%s" % (width, "ratio", m / rm, b / rb, c / rc, note))


if __name__ == "__main__":
    main()
