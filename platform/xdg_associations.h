#pragma once
// Which desktop program opens a type of file or a kind of address, as the desktop's own opener
// (xdg-open) decides it: the MIME associations of the XDG folders (mimeapps.list, the desktop
// entries' MimeType= lines and their mimeinfo.cache).
#include <QString>
#include <QStringList>

namespace zv {

// "x-scheme-handler/mailto" for an address, the MIME type of a file (by its name and content).
QString mimeTypeForTarget(const QString &target, bool isAddress);

// The desktop entry (its id, "chromium.desktop") that opens this MIME type or one it derives from;
// empty when none does. Only entries that exist, and are not hidden, count.
QString desktopHandlerFor(const QString &mimeType);

// The folders searched, in the order of precedence: $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS and the
// applications folders of $XDG_DATA_HOME and $XDG_DATA_DIRS.
QStringList mimeAppsLists();
QStringList applicationFolders();

} // namespace zv
