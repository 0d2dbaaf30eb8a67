#!/usr/bin/python3
"""The name finder and the name variants windows as a screen reader sees them over AT-SPI.

Starts the installed-like program from the build tree on the X display this runs on (xvfb-run inside
dbus-run-session), opens both windows from the main window's "Zobrazit" menu with real key strokes, and
reads every field, list and button of them through pyatspi: each must have a name, and the names say
what the field is.

usage: atspi_names.py PROGRAM SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

FIELD_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
}


def wait_for(what, find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"atspi_names: no {what}")


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def frame(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title:
            return child
    return None


def fields(node, found):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        states = child.getState()
        if child.getRole() in FIELD_ROLES and states.contains(pyatspi.STATE_SHOWING):
            found.append((child.getRoleName(), child.name))
            # What a reader says before the field: the caption that labels it.
            for relation in child.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    for t in range(relation.getNTargets()):
                        found.append(("label of " + child.getRoleName(), relation.getTarget(t).name))
        fields(child, found)
    return found


def names_of(found):
    return {name.replace("&", "") for _, name in found}


def read_fields(window, expected, seconds=20):
    """The window's fields once every expected name is among them (a busy machine fills a window late),
    or as they are when the time is up."""
    end = time.time() + seconds
    while True:
        found = fields(window, [])
        if set(expected) <= names_of(found) or time.time() >= end:
            return found
        time.sleep(0.2)


def only_main_window(app, main_title):
    """True once the main window is the application's only top-level window: the splash beside it
    (a nameless filler) has gone."""
    tops = [app.getChildAtIndex(i) for i in range(app.childCount)]
    tops = [top for top in tops if top is not None]
    return True if tops and all(top.name == main_title for top in tops) else None


FINDER_NAMES = ["Příjmení", "Druhé jméno", "Příjmení:", "Druhé jméno:", "Číslo jména:", "Nalezená jména", "ženská",
                "mužská", "všechna", "Doplnit chybějící čísla", "Diagram"]
VARIANT_NAMES = [f"{field}, {row}. řádek" for row in range(1, 5) for field in
                 ("Jméno", "Druhé jméno", "Příjmení", "Diagram", "Do hlavního okna")]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def main():
    program, source = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
               XDG_RUNTIME_DIR=f"{home}/run", QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    os.makedirs(f"{home}/run", mode=0o700)
    shutil.copytree(f"{source}/res/data", f"{home}/.local/share/Zorvandel")
    started = time.time()
    proc = subprocess.Popen([program], env=env)
    failures = []
    try:
        # The registry and the program start on demand: on a busy machine that takes a while.
        app = wait_for("application", lambda: application("Zorvandel") or ("ended" if proc.poll() is not None else None), 60)
        if app == "ended":
            sys.exit(f"atspi_names: the program ended with {proc.returncode} before it showed")
        main_window = wait_for("main window", lambda: frame(app, "Zorvandel v1.0"))
        # The splash window stays three seconds after it is shown, which is after the start; keys go
        # to the main window once the splash has left the tree.
        wait_for("main window without the splash",
                 lambda: only_main_window(app, "Zorvandel v1.0") if time.time() - started >= 3 else None, 30)
        window = subprocess.run(["xdotool", "search", "--name", "^Zorvandel v1.0$"], capture_output=True,
                                text=True).stdout.split()
        if not window:
            sys.exit("atspi_names: no X window of the main window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
        keys("alt+z", "h")
        finder = wait_for("finder window", lambda: frame(app, "Hledání jména"))
        finder_fields = read_fields(finder, FINDER_NAMES)
        print("Hledání jména:", finder_fields)
        window = subprocess.run(["xdotool", "search", "--name", "^Zorvandel v1.0$"], capture_output=True,
                                text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
        keys("alt+z", "v")
        variants = wait_for("variants window", lambda: frame(app, "Varianty jména"))
        variant_fields = read_fields(variants, VARIANT_NAMES)
        print("Varianty jména:", variant_fields)
        del main_window

        for title, found, expected in (
            ("Hledání jména", finder_fields, FINDER_NAMES),
            ("Varianty jména", variant_fields, VARIANT_NAMES),
        ):
            for role, name in found:
                if not name.strip():
                    failures.append(f"{title}: a {role} without a name")
            names = names_of(found)
            for name in expected:
                if name not in names:
                    failures.append(f"{title}: no field named \"{name}\"")
        # The whole list: the finder's names are there for the reader too.
        if not any(role in ("table", "tree table", "list", "tree") for role, _ in finder_fields):
            failures.append("Hledání jména: no list")
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
