#!/usr/bin/env bash
# usage: validate_desktop_files.sh SOURCE_FOLDER WORK_FOLDER
# Fills in the desktop entry as scripts/install does and runs desktop-file-validate and
# appstreamcli on what a user's desktop would read.
set -euo pipefail
src=$1
work=$2/desktop-files
rm -rf "$work"
mkdir -p "$work"
sed -e "s|@ZV_EXEC@|/home/jana/.local/opt/zorvandel/bin/zorvandel|" \
    -e "s|@ZV_TRYEXEC@|/home/jana/.local/opt/zorvandel/bin/zorvandel|" \
    "$src/cz.zorvandel.Zorvandel.desktop" > "$work/cz.zorvandel.Zorvandel.desktop"
if grep -q '@ZV_' "$work/cz.zorvandel.Zorvandel.desktop"; then
    echo "a placeholder was left in the desktop entry" >&2
    exit 1
fi
desktop-file-validate "$work/cz.zorvandel.Zorvandel.desktop"
grep -q '^Name=Zorvandel$' "$work/cz.zorvandel.Zorvandel.desktop"
grep -q '^Comment\[cs\]=' "$work/cz.zorvandel.Zorvandel.desktop"
appstreamcli validate --no-net "$src/cz.zorvandel.Zorvandel.metainfo.xml"
# Software centres find both programs and the automation service by what the metainfo provides.
for provided in '<binary>zorvandel</binary>' '<binary>zorvandel-cli</binary>' \
    '<dbus type="user">Zorvandel.Application</dbus>'; do
    if ! grep -qF "$provided" "$src/cz.zorvandel.Zorvandel.metainfo.xml"; then
        echo "the metainfo does not provide $provided" >&2
        exit 1
    fi
done
echo "desktop entry and metainfo valid"
