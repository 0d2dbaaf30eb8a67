#include "platform/file_dialog.h"

#include "platform/qt_text.h"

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
    useCzechQtTexts();
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // In the program's language, with the words of the Czech system's own save dialog.
    dialog.setWindowTitle(QStringLiteral("Uložit jako"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Uložit do:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Uložit jako typ:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Uložit"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

} // namespace zv
