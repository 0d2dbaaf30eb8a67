#!/usr/bin/env python3
"""zorvandel-cli site for N generated people beside a plain copy of the site it wrote, in turn, RUNS
rounds, in ROOT (a memory file system, or a disk with SYNC set, where the copy is followed by a sync
as the site's own export ends with one). Each run writes into a new folder, removed once measured.
Prints the median wall seconds of the site and of the copy, their median processor seconds and the
site's largest peak resident memory in KiB:

    site_bench.py CLI ROOT N RUNS [sync|alone]
    -> SITE_WALL COPY_WALL SITE_CPU COPY_CPU SITE_PEAK_KIB

With "alone" the site runs without a copy beside it: for the growth from one size to the next, where
a kept site of 10,000 people and its copy would hold another 10 GB of memory that the site itself does
not need. The copy's figures are then those of a plain write of as many bytes into one file in ROOT,
after the site is removed: what the file system itself costs for that much data at that size.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time


def measure(command, env=None):
    start = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("site_bench.py: %s failed" % command[0])
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def size_of(folder):
    return sum(os.lstat(os.path.join(top, name)).st_size for top, _, names in os.walk(folder) for name in names)


def plain_write(path, size):
    """Writes SIZE bytes into PATH in pieces of 1 MiB, as one would who had them ready; wall and
    processor seconds."""
    piece = b"\0" * (1 << 20)
    start = time.monotonic()
    before = os.times()
    with open(path, "wb", buffering=0) as out:
        left = size
        while left > 0:
            left -= out.write(piece[:min(left, len(piece))])
    after = os.times()
    wall = time.monotonic() - start
    os.unlink(path)
    return wall, (after.user - before.user) + (after.system - before.system), 0


def main():
    cli, root, n, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    sync = len(sys.argv) > 5 and sys.argv[5] == "sync"
    alone = len(sys.argv) > 5 and sys.argv[5] == "alone"
    here = os.path.dirname(os.path.abspath(__file__))
    work = os.path.join(root, "site-bench-%d" % n)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data", "Zorvandel"))
    os.makedirs(os.path.join(work, "runtime"), mode=0o700)
    for picture in ("zvpozadi.gif", "zvnadpis.gif"):
        shutil.copy(os.path.join(here, "..", "res", "data", picture), os.path.join(work, "data", "Zorvandel"))
    people = os.path.join(work, "people.csv")
    with open(people, "w") as out:
        subprocess.run([sys.executable, os.path.join(here, "make_site_people.py"), str(n)], stdout=out,
                       check=True)
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
    site = [cli, "site", "--csv", people, "--folder"]
    first = os.path.join(work, "first")
    measure(site + [first], env)  # the site that is copied
    if alone:
        shutil.rmtree(first)
    sites, copies = [], []
    for run in range(runs):
        target = os.path.join(work, "site-%d" % run)
        sites.append(measure(site + [target], env))
        written = size_of(target) if alone else 0
        shutil.rmtree(target)
        if alone:
            copies.append(plain_write(os.path.join(work, "plain-%d" % run), written))
            continue
        copy = os.path.join(work, "copy-%d" % run)
        command = ["cp", "-r", first, copy]
        if sync:
            command = ["sh", "-c", 'cp -r "$1" "$2" && sync', "sh", first, copy]
        copies.append(measure(command))
        shutil.rmtree(copy)
    shutil.rmtree(work)
    print("%.4f %.4f %.4f %.4f %d" % (statistics.median(s[0] for s in sites),
                                      statistics.median(c[0] for c in copies),
                                      statistics.median(s[1] for s in sites),
                                      statistics.median(c[1] for c in copies), max(s[2] for s in sites)))


if __name__ == "__main__":
    main()
