#!/usr/bin/env python3
"""The include-order check on a small tree with known faults: it must fail and name exactly them.

usage: finds_wrong_include.py CHECKER FIXTURE_ROOT
"""
import subprocess
import sys

EXPECTED = [
    "controls/link.cpp:4: controls/link.cpp (controls) includes diagram/diagram_window.h (windows), "
    "a layer above it",
    "core/rule.cpp:4: core/rule.cpp (the Qt-free rules) includes platform/shell.h (platform), a layer above it",
    "core/table.h:3: the Qt-free rules include the Qt header <QString>",
]

checker, root = sys.argv[1], sys.argv[2]
run = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
lines = run.stdout.splitlines()
if run.returncode != 1 or lines != EXPECTED:
    print(f"exit status {run.returncode}, expected 1")
    print("printed:\n  " + "\n  ".join(lines))
    print("expected:\n  " + "\n  ".join(EXPECTED))
    if run.stderr:
        print(run.stderr)
    sys.exit(1)
print("the check fails on the wrong includes and names each of them")
