#pragma once
// The standard save-file dialog.
#include <QString>

class QWidget;

namespace zv {

// Proposes the name in the current folder, shows every file (no type filter, no extension added) and
// asks before an existing file is replaced. The chosen path, or empty when cancelled. Seam::saveFileName
// answers in its place.
QString saveFileName(QWidget *parent, const QString &proposedName);
// The open dialog with the title, in Czech, for a text file (any file may be chosen); the chosen path,
// or empty when cancelled.
QString openFileName(QWidget *parent, const QString &title);

} // namespace zv
