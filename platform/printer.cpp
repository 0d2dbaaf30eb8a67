#include "platform/printer.h"

#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

bool writesFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// A PDF is complete when its cross-reference table stands where its last line says: every byte
// before it was written, and so was the tail.
bool isCompletePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32) return false;
    const qint64 tailSize = std::min<qint64>(file.size(), 64);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    const QByteArray end = QByteArrayLiteral("\n%%EOF\n");
    const qsizetype marker = tail.lastIndexOf("startxref\n");
    if (!tail.endsWith(end) || marker < 0) return false;
    bool ok = false;
    const qint64 xref =
        tail.mid(marker + 10, tail.size() - end.size() - marker - 10).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= file.size()) return false;
    file.seek(xref);
    return file.read(4) == "xref";
}

bool syncToDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

// Qt's printers report no reason; a disk left without room is the one that can be seen.
int failureOf(const QString &folder)
{
    if (!folder.isEmpty()) {
        QStorageInfo storage(folder);
        storage.refresh();
        if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < 64 * 1024)
            return sp::OutOfDisk;
    }
    return sp::Error;
}

QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
    return permissions;
}

} // namespace

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    if (seam().printDialog) return seam().printDialog(printer);
    printer.setPrintRange(QPrinter::AllPages);
    useCzechQtTexts();
    // Qt suggests a PDF file in the current folder, which is the program's data folder: a user would
    // never find it there. The suggestion is made in the Documents folder (or home) instead; the
    // program's own current folder is back once the choice is made.
    const QString programFolder = QDir::currentPath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir::setCurrent(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    const auto restore = qScopeGuard([&] { QDir::setCurrent(programFolder); });
    QPrintDialog dialog(&printer, parent);
    // Printing to a file stays offered: on this platform it is the PDF printer, there even when no
    // printer is installed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

struct PrintDocument::Private {
    explicit Private(QPrinter &p) : printer(p) {}
    QPrinter &printer;
    QPainter painter;
    QString finalPath; // the chosen file, for a PDF printer
    QString partPath;  // where it is written until it is complete
    bool pageEnded = false;
    bool finished = false;

    void restoreOutput()
    {
        if (!finalPath.isEmpty()) printer.setOutputFileName(finalPath);
    }
    void removePart()
    {
        if (!partPath.isEmpty()) QFile::remove(partPath);
        partPath.clear();
    }
};

PrintDocument::PrintDocument(QPrinter &printer) : d(std::make_unique<Private>(printer)) {}

PrintDocument::~PrintDocument()
{
    if (!d->finished) abortDoc();
}

bool PrintDocument::start(const QString &documentName)
{
    d->printer.setDocName(documentName);
    if (writesFile(d->printer)) {
        d->finalPath = d->printer.outputFileName();
        QTemporaryFile part(d->finalPath + QStringLiteral(".XXXXXX"));
        part.setAutoRemove(false);
        if (!part.open()) return false;
        d->partPath = part.fileName();
        // The finished file gets the permissions the chosen one has, or those of a new file.
        const QFileInfo chosen(d->finalPath);
        part.setPermissions(chosen.exists() ? chosen.permissions() : newFilePermissions());
        part.close();
        d->printer.setOutputFileName(d->partPath);
    }
    if (!d->painter.begin(&d->printer)) {
        d->restoreOutput();
        d->removePart();
        return false;
    }
    return true;
}

QPainter *PrintDocument::painter()
{
    return d->painter.isActive() ? &d->painter : nullptr;
}

int PrintDocument::printableWidth() const
{
    return d->printer.width();
}

int PrintDocument::printableHeight() const
{
    return d->printer.height();
}

int PrintDocument::endPage()
{
    const QString folder = QFileInfo(d->finalPath).absolutePath();
    int result = 1;
    if (!d->painter.isActive()) {
        result = failureOf(d->finalPath.isEmpty() ? QString() : folder);
    } else {
        const bool ended = d->painter.end();
        d->restoreOutput();
        if (!ended || d->printer.printerState() == QPrinter::Error)
            result = sp::Error;
        else if (!d->partPath.isEmpty() && !(isCompletePdf(d->partPath) && syncToDisk(d->partPath)))
            result = failureOf(folder);
    }
    d->pageEnded = true;
    if (seam().pageEnd) result = seam().pageEnd(result);
    if (result > 0 && !d->partPath.isEmpty()) {
        if (std::rename(QFile::encodeName(d->partPath).constData(),
                        QFile::encodeName(d->finalPath).constData()) != 0)
            return failureOf(folder);
        d->partPath.clear();
    }
    return result;
}

void PrintDocument::endDoc()
{
    if (!d->pageEnded) endPage();
    d->finished = true;
}

void PrintDocument::abortDoc()
{
    if (d->painter.isActive()) {
        d->printer.abort();
        d->painter.end();
        d->restoreOutput();
    }
    d->removePart();
    d->finished = true;
}

} // namespace zv
