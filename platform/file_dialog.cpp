#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include <utility>

namespace zv {

namespace {

SaveFileNameHook &hook()
{
    static SaveFileNameHook h;
    return h;
}

} // namespace

void setSaveFileNameHook(SaveFileNameHook h)
{
    hook() = std::move(h);
}

QString saveFileName(QWidget *parent, const QString &proposedName)
{
    if (hook()) return hook()(parent, proposedName);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QDir::current());
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

} // namespace zv
