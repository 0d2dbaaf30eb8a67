#pragma once
// The standard save-file dialog.
#include <QString>

#include <functional>

class QWidget;

namespace zv {

// Proposes the name in the current folder, shows every file (no type filter, no extension added) and
// asks before an existing file is replaced. The chosen path, or empty when cancelled.
QString saveFileName(QWidget *parent, const QString &proposedName);

// Tests answer the dialog through a hook instead of showing it; an empty function restores the dialog.
using SaveFileNameHook = std::function<QString(QWidget *parent, const QString &proposedName)>;
void setSaveFileNameHook(SaveFileNameHook hook);

} // namespace zv
