#include "platform/file_dialog.h"

#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QDir>
#include <QFileDialog>
#include <QLocale>

#include <utility>

namespace zv {

QString saveFileName(QWidget *parent, const QString &proposedName)
{
    if (seam().saveFileName) return seam().saveFileName(parent, proposedName);
    useCzechQtTexts();
    // The kinds of the listed files are the system's MIME names in the default locale's language,
    // taken as the folder is read: Czech from before the dialog reads it until it is gone, and the
    // program's own locale again afterwards.
    struct CzechWhileOpen {
        QLocale program;
        CzechWhileOpen() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
        ~CzechWhileOpen() { QLocale::setDefault(program); }
    } czech;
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

QString openFileName(QWidget *parent, const QString &title)
{
    if (seam().openFileName) return seam().openFileName(parent, title);
    useCzechQtTexts();
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowTitle(title);
    dialog.setNameFilters({QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("Všechny soubory (*)")});
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Oblast hledání:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soubory typu:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Otevřít"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    dialog.setDirectory(QDir::home());
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

} // namespace zv
