#!/usr/bin/python3
"""Starts Zorvandel through the session bus and holds it open, as an automation client does.

    zorvandel_client.py                # holds the program until a line or the end of standard input
    zorvandel_client.py --seconds 10   # holds it for ten seconds

The bus starts the program (with -Embedding) when it is not running yet; for that, the program must
have been started once normally, which writes its activation file. While the client holds the object,
closing the main window only hides it; when the client lets go (or simply ends), a hidden program ends.
The object has no methods: any call on it is refused with org.freedesktop.DBus.Error.UnknownMethod.
"""
import argparse
import sys
import time

import dbus

SERVICE = "Zorvandel.Application"
FACTORY_PATH = "/Zorvandel/Application"
FACTORY_INTERFACE = "Zorvandel.ClassFactory"
OBJECT_INTERFACE = "Zorvandel.Application"


def main():
    parser = argparse.ArgumentParser(description="Start Zorvandel through the session bus and hold it.")
    parser.add_argument("--seconds", type=float, help="hold for this long instead of waiting for standard input")
    args = parser.parse_args()

    bus = dbus.SessionBus()
    # The first call on the name starts the program if it does not run.
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH, introspect=False), FACTORY_INTERFACE)
    path = factory.CreateInstance(timeout=60)
    print(path, flush=True)

    # The object is there to be held; asking it anything shows that it has no members.
    held = dbus.Interface(bus.get_object(SERVICE, path, introspect=False), OBJECT_INTERFACE)
    try:
        held.Show()
    except dbus.exceptions.DBusException as refusal:
        print(refusal.get_dbus_name(), flush=True)

    if args.seconds is not None:
        time.sleep(args.seconds)
    else:
        sys.stdin.readline()

    factory.Release(path)
    print("released", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
