#!/usr/bin/env python3
"""Runs commands in turn, RUNS rounds, each with its standard output thrown away: into /dev/null
(SINK null) or through a pipe that this script empties as a reading program would (SINK pipe).
Prints one line per command: the median wall seconds, the median processor seconds (user + system,
every thread's) and the largest peak resident memory in KiB. Taking the commands in turn keeps
their ratios fair when the machine's speed drifts during the runs.

    interleave.py RUNS SINK 'COMMAND ...' 'COMMAND ...' ...
"""
import fcntl
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(command, sink):
    if sink == "null":
        with open(os.devnull, "wb") as null:
            start = time.monotonic()
            child = subprocess.Popen(command, stdout=null, stdin=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            wall = time.monotonic() - start
    else:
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
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 2):
        sys.exit("interleave.py: %s exited with %d" % (command[0], code))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    runs = int(sys.argv[1])
    sink = sys.argv[2]
    commands = [shlex.split(c) for c in sys.argv[3:]]
    results = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            results[i].append(run_once(command, sink))
    for r in results:
        print("%.4f %.4f %d" % (statistics.median(x[0] for x in r), statistics.median(x[1] for x in r),
                                max(x[2] for x in r)))


if __name__ == "__main__":
    main()
