#!/usr/bin/env python3
"""Runs a command RUNS times with its standard output read through a pipe and thrown away, as a program
reading its output would. Prints the best wall seconds, the best processor seconds (user + system) and
the largest peak resident memory in KiB of the runs.

    measure.py RUNS COMMAND [ARG ...]
"""
import fcntl
import os
import subprocess
import sys
import time


def run_once(command):
    read_end, write_end = os.pipe()
    try:
        fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, 1 << 20)  # fewer waits for the reader
    except OSError:
        pass
    buffer = bytearray(1 << 20)
    start = time.monotonic()
    child = subprocess.Popen(command, stdout=write_end, stdin=subprocess.DEVNULL)
    os.close(write_end)
    with open(read_end, "rb", buffering=0) as output:
        while output.readinto(buffer):
            pass
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode not in (0, 2):
        sys.exit("measure.py: %s exited with %d" % (command[0], child.returncode))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    runs = int(sys.argv[1])
    results = [run_once(sys.argv[2:]) for _ in range(runs)]
    print("%.4f %.4f %d" % (min(r[0] for r in results), min(r[1] for r in results),
                            max(r[2] for r in results)))


if __name__ == "__main__":
    main()
