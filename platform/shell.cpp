#include "platform/shell.h"

#include "platform/message_box.h"
#include "platform/seam.h"
#include "platform/shared_files.h"
#include "platform/xdg_associations.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zv {

namespace {

// An address with a scheme stays as it is; anything else is a file (a one-letter "scheme" is a
// drive letter, not an address).
bool isAddress(const QString &target)
{
    const QUrl url(target, QUrl::TolerantMode);
    return url.isValid() && url.scheme().size() > 1;
}

} // namespace

int shellOpen(const QString &target)
{
    if (seam().shellOpen) return seam().shellOpen(target);
    QUrl url;
    QString mimeType;
    if (isAddress(target)) {
        url = QUrl(target, QUrl::TolerantMode);
        mimeType = mimeTypeForTarget(target, true);
    } else {
        const QFileInfo file(target);
        if (target.isEmpty() || !file.exists()) return ShellFileNotFound;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
        mimeType = mimeTypeForTarget(file.absoluteFilePath(), false);
    }
    // The desktop's opener starts some program for anything (a browser at the least), and reports
    // success as soon as it starts. Whether anything is associated must be found out first.
    if (desktopHandlerFor(mimeType).isEmpty()) return ShellNoAssociation;
    return QDesktopServices::openUrl(url) ? ShellOpened : ShellNoAssociation;
}

int openInBrowser(QWidget *owner, const QString &target)
{
    const int result = shellOpen(target);
    if (result == ShellNoAssociation)
        messageBox(owner,
                   "Nemůžu otevřít výchozí prohlížeč souborů *.htm. Není instalován nebo asociován s typem "
                   "souboru.");
    return result;
}

QString helpDocumentPath()
{
    return sharedFolder() + QStringLiteral("/doc/zorvandel/zorvandel.html");
}

int showHelp()
{
    return shellOpen(helpDocumentPath());
}

void beep()
{
    if (seam().beep) {
        seam().beep();
        return;
    }
    QApplication::beep();
}

} // namespace zv
