#include "platform/printer.h"

#include "platform/output_file.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>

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

} // namespace

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    if (seam().printDialog) return seam().printDialog(printer);
    printer.setPrintRange(QPrinter::AllPages);
    useCzechQtTexts();
    QPrintDialog dialog(&printer, parent);
    // Qt suggests a PDF file in the current folder, which is the program's data folder: a user would
    // never find it there. The suggestion is made in the Documents folder (or home) instead.
    if (printer.outputFileName().isEmpty()) {
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"))) {
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
            const QString suggested = file->text();
            const QString name =
                suggested.endsWith(QLatin1Char('/')) ? QString() : QFileInfo(suggested).fileName();
            file->setText(name.isEmpty() ? folder + QLatin1Char('/') : QDir(folder).filePath(name));
        }
    }
    // Printing to a file stays offered: on this platform it is the PDF printer, there even when no
    // printer is installed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

struct PrintDocument::Private {
    explicit Private(QPrinter &p) : printer(p) {}
    QPrinter &printer;
    QPainter painter;
    QString finalPath;                // the chosen file, for a PDF printer
    FileResult failure;               // why the file could not be made
    OutputFolder folder;              // its folder, held open
    std::unique_ptr<OutputFile> part; // where it is written until it is complete
    bool pageEnded = false;
    bool finished = false;

    void restoreOutput()
    {
        if (!finalPath.isEmpty()) printer.setOutputFileName(finalPath);
    }
    void removePart() { part.reset(); }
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
        d->finalPath = QFileInfo(d->printer.outputFileName()).absoluteFilePath();
        // Made by the output writer: a link, FIFO or device in the chosen file's place is refused,
        // and the finished file keeps the permissions the chosen one has.
        QString name;
        d->folder = openFolderOf(d->finalPath, &name, &d->failure);
        if (!d->failure.ok()) return false;
        d->part = std::make_unique<OutputFile>(d->folder, name);
        if (d->failure = d->part->open(); !d->failure.ok()) {
            d->removePart();
            return false;
        }
        d->printer.setOutputFileName(d->part->temporaryPath());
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
        const QString partPath = d->part ? d->part->temporaryPath() : QString();
        d->restoreOutput();
        if (!ended || d->printer.printerState() == QPrinter::Error)
            result = sp::Error;
        else if (!partPath.isEmpty() && !isCompletePdf(partPath))
            result = failureOf(folder);
    }
    d->pageEnded = true;
    if (seam().pageEnd) result = seam().pageEnd(result);
    if (result > 0 && d->part) {
        // Renamed whole over the chosen name, then the file system synced once.
        d->failure = d->part->commit();
        if (d->failure.ok()) d->failure = d->folder.sync();
        d->part.reset();
        if (!d->failure.ok()) return d->failure.error == ENOSPC ? sp::OutOfDisk : failureOf(folder);
    }
    return result;
}

const FileResult &PrintDocument::fileFailure() const
{
    return d->failure;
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
