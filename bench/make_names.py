#!/usr/bin/env python3
"""Prints N distinct generated first names, one a line (UTF-8), for zorvandel-cli find --names."""
import random
import sys

LETTERS = "abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž"


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    rng = random.Random(22)
    seen = set()
    out = []
    while len(out) < count:
        name = "".join(rng.choice(LETTERS) for _ in range(rng.randint(3, 10))).capitalize()
        if name not in seen:
            seen.add(name)
            out.append(name)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
