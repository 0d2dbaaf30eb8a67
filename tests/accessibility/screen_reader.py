#!/usr/bin/python3
# What a screen reader (an AT-SPI client, as Orca is) finds in the running program: every field,
# button, link and number of the main window named, the clock's time read as text, a diagram window's
# numbers with their counts and keywords and its links, a description window's labelled text, and
# "Tisk" pressed through its action returning at once, the print dialog coming after.
#
# usage: screen_reader.py PROGRAM   (under dbus-run-session and an X server; ZV_SOURCE_DIR set)
# Uses the real AT-SPI registry (at-spi2-core, started by the session bus) through pyatspi.
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def check(condition, what):
    if condition:
        print("PASS   : " + what)
    else:
        print("FAIL!  : " + what)
        failures.append(what)
    return condition


def wait_for(find, seconds=15.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object that went away while it was looked at
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def children(node):
    out = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            out.append(child)
    return out


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def role(node):
    return node.getRoleName()


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Zorvandel":
            return app
    return None


def window(app, test):
    for top in children(app):
        if test(top.name) and showing(top):
            return top
    return None


def find(root, test):
    for node in walk(root):
        if test(node):
            return node
    return None


def press(node):
    """The node's first action, as a screen reader presses a button; how long the call took."""
    action = node.queryAction()
    start = time.monotonic()
    action.doAction(0)
    return time.monotonic() - start


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="zv-screen-reader-")
    environment = dict(os.environ)
    environment.update({
        "HOME": home,
        "XDG_CONFIG_HOME": home + "/.config",
        "XDG_DATA_HOME": home + "/.local/share",
        "XDG_RUNTIME_DIR": home + "/run",
        "QT_QPA_PLATFORM": "xcb",
        # As a desktop with a screen reader running asks of every program.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
    })
    os.makedirs(home + "/run", mode=0o700)
    data = home + "/.local/share/Zorvandel"
    os.makedirs(data)
    source = os.environ["ZV_SOURCE_DIR"] + "/res/data"
    for name in os.listdir(source):
        shutil.copy(os.path.join(source, name), data)
    process = subprocess.Popen([program, "-Embedding"], env=environment)
    try:
        run(process)
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)
    print("Totals: %d failed" % len(failures))
    return 1 if failures else 0


def run(process):
    # The registry and the program start on demand: on a busy machine that takes a while.
    app = wait_for(lambda: application() or process.poll() is not None and "ended", 60)
    if not check(app not in (None, "ended"), "the program is in the AT-SPI registry (status %s)" % process.poll()):
        return
    main_window = wait_for(lambda: window(app, lambda name: name == "Zorvandel v1.0"))
    if not check(main_window is not None, "the main window \"Zorvandel v1.0\" is there"):
        return

    # Every field is named, by its caption or its part of "Den/měsíc/rok".
    fields = [n for n in walk(main_window) if role(n) == "text"]
    names = [n.name for n in fields]
    check(names == ["Jméno", "Příjmení", "Druhé jméno", "Den/měsíc/rok", "měsíc", "rok"],
          "the six fields are named: %s" % names)
    for field in fields:
        if field.name in ("Jméno", "Příjmení", "Druhé jméno", "Den/měsíc/rok"):
            check(labels_of(field) == [field.name], "field %s is labelled by its caption" % field.name)

    # Every button (and the hidden ones) has a Czech name.
    buttons = [n for n in walk(main_window) if role(n) == "push button"]
    check(all(b.name for b in buttons) and len(buttons) >= 8,
          "every button is named: %s" % [b.name for b in buttons])
    check("Podrobnosti" in [b.name for b in buttons], "the detail toggle is named \"Podrobnosti\"")
    check(not any(b.name in ("Cancel", "OK") for b in buttons), "no button is named in English")

    # The link: named, reached with the keyboard.
    link = find(main_window, lambda n: role(n) == "link")
    check(link is not None and link.name == "EMAIL", "the e-mail link is named EMAIL")
    if link is not None:
        check(link.getState().contains(pyatspi.STATE_FOCUSABLE), "the e-mail link is focusable")
        check(link.description.startswith("mailto:"), "the link's description is its address")

    # A person typed through the fields' editable text: the numbers are read out, named by their
    # captions. Jan Novák, 5.12.1970: name number 7, psyche 5, destiny 7.
    typed = {"Jméno": "Jan", "Příjmení": "Novák", "Den/měsíc/rok": "5", "měsíc": "12", "rok": "1970"}
    for field in fields:
        if field.name in typed:
            field.queryEditableText().setTextContents(typed[field.name])
    for caption, number in (("Číslo jména:", "7"), ("Číslo psychiky:", "5"), ("Číslo osudu:", "7")):
        shown = wait_for(lambda: find(main_window, lambda n: role(n) == "label" and labels_of(n) == [caption]
                                      and n.name == number), 5)
        check(shown is not None, "the number labelled %s reads %s" % (caption, number))

    # The clock: its time as text.
    clock = find(main_window, lambda n: n.name == "Čas" and role(n) != "label")
    if check(clock is not None, "the clock \"Čas\" is there"):
        # Its first tick comes 150 ms after the window is made.
        text = clock.queryText()
        time_text = wait_for(lambda: re.fullmatch(r"\d\d:\d\d:\d\d", text.getText(0, -1)) and text.getText(0, -1), 3)
        time_text = time_text or text.getText(0, -1)
        check(re.fullmatch(r"\d\d:\d\d:\d\d", time_text) is not None, "the clock reads %r" % time_text)
        if re.fullmatch(r"\d\d:\d\d:\d\d", time_text):
            now = datetime.datetime.now()
            shown = now.replace(hour=int(time_text[:2]), minute=int(time_text[3:5]), second=int(time_text[6:]))
            check(abs((now - shown).total_seconds()) <= 3, "the clock's time is now")

    # The name diagram, pressed by its button's action: the window's numbers and links.
    diagram_button = find(main_window, lambda n: role(n) == "push button" and n.name == "Diagram jména")
    took = press(diagram_button)
    check(took < 2, "pressing \"Diagram jména\" returns at once (%.2f s)" % took)
    diagram = wait_for(lambda: window(app, lambda name: name.startswith("Jan  Novák")))
    if check(diagram is not None, "the diagram window opens"):
        check_diagram(diagram)

    # The name number's description window.
    number_button = find(main_window, lambda n: role(n) == "push button" and n.name == "Číslo jména")
    press(number_button)
    description = wait_for(lambda: next((top for top in children(app) if showing(top) and find(
        top, lambda n: role(n) == "label" and n.name == "Číslo jména:") and top.name != "Zorvandel v1.0"), None))
    if check(description is not None, "the description window opens"):
        text = wait_for(lambda: find(description, lambda n: role(n) == "text"), 5)
        check(text is not None and labels_of(text) == ["Charakteristika:"],
              "its text is labelled by \"Charakteristika:\": %s" % (labels_of(text) if text else None))
        if text is not None:
            content = text.queryText().getText(0, -1)
            check(len(content) > 100, "its text is read: %r..." % content[:40])
        panels = sorted(n.name for n in walk(description) if role(n) == "panel")
        check(panels == ["Charakteristika", "Číslo jména"], "its panels are named: %s" % panels)
        check(not any(n.name == "Cancel" for n in walk(description)), "no control of it is named \"Cancel\"")

    # "Tisk" pressed through its action: the action returns at once, the print dialog comes after.
    if diagram is not None:
        check_print(app, diagram)


def check_diagram(diagram):
    # J a n N o v á k: three letters of 1, one each of 2, 4 and 6, two of 5.
    counts = {1: 3, 2: 1, 3: 0, 4: 1, 5: 2, 6: 1, 7: 0, 8: 0, 9: 0}
    labels = {1: "1. Osobní potenciál", 5: "5. Smysly a rozmach", 9: "9. Duchovní kreativita"}
    keywords = {1: "Bytí, Ego, Vůdcovství, Osobní potenciál, Osobní identita",
                5: "Smysly, Rozmach, Flexibilita, Tolerance, Učení"}
    parts = wait_for(lambda: [n for n in children(diagram) if role(n) == "label" and n.name[:1].isdigit()], 5) or []
    numbers = [p for p in parts if re.match(r"\d\. ", p.name)]
    check(len(numbers) == 9, "the diagram has nine numbers: %s" % [p.name for p in numbers])
    for part in numbers:
        n = int(part.name[0])
        value = part.queryValue().currentValue
        check(value == counts[n], "number %d counts %s letters (%s)" % (n, counts[n], value))
        if n in labels:
            check(part.name == labels[n], "number %d is %r" % (n, part.name))
        if n in keywords:
            check(part.description == keywords[n], "number %d has its keywords: %r" % (n, part.description))
    links = sorted((p.name, p.description) for p in parts if not re.match(r"\d\. ", p.name))
    expected = sorted([("1 → 2", "světle zelená"), ("1 → 4", "oranžová"), ("1 → 5", "azurová"),
                       ("2 ↔ 4", "tečkovaná šedá"), ("2 ↔ 6", "tečkovaná šedá"), ("5 → 2", "zelená"),
                       ("5 → 4", "žlutá"), ("5 → 6", "žlutá")])
    check(links == expected, "the diagram's links: %s" % links)


def check_print(app, diagram):
    item = find(diagram, lambda n: role(n) == "menu item" and n.name == "Tisk")
    if not check(item is not None, "the diagram window's menu has \"Tisk\""):
        return
    took = press(item)
    check(took < 2, "pressing \"Tisk\" returns at once (%.2f s)" % took)
    title = "Tisk diagramu jména (doporučený formát A4)"
    dialog = wait_for(lambda: window(app, lambda name: name == title), 10)
    if not check(dialog is not None, "the print dialog opens after the action"):
        return
    pressed = [n.name for n in walk(dialog) if role(n) in ("push button", "toggle button", "check box")]
    check("Barevná verze tisku" in pressed and "Storno" in pressed, "its buttons are named: %s" % pressed)
    cancel = find(dialog, lambda n: role(n) == "push button" and n.name == "Storno")
    took = press(cancel)
    check(took < 2, "\"Storno\" returns at once (%.2f s)" % took)
    check(wait_for(lambda: window(app, lambda name: name == title) is None, 5) is True, "the print dialog closes")


if __name__ == "__main__":
    sys.exit(main())
