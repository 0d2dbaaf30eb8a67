#pragma once
// Printing: the standard print dialog, and a document on the chosen printer that is started, given
// its page and then ended or aborted, as a printer's device context is.
//
// Qt's PDF printer ("Print to File (PDF)") is there also where no printer is installed. Its file is
// written by the output writer under a temporary name beside the chosen one and takes the chosen name
// only once it is complete, so a page that cannot be finished never leaves a file that looks finished
// and never replaces an earlier one; a link, FIFO or device in the chosen file's place is refused.
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace zv {

struct FileResult;

// What ending a page reports: a positive value when the page went to the printer.
namespace sp {
inline constexpr int Error = -1;
inline constexpr int OutOfDisk = -4;   // the output's disk is full
inline constexpr int OutOfMemory = -5; // Qt never tells this apart; kept for the callers' sake
} // namespace sp

// The standard print dialog for one page: all pages, no page numbers, no selection; copies are the
// printer's business. True when the user confirmed a printer (or a file), false when cancelled.
bool choosePrinter(QPrinter &printer, QWidget *parent);
// (Seam::printDialog answers the dialog, Seam::pageEnd what ending a page reports.)

class PrintDocument {
  public:
    explicit PrintDocument(QPrinter &printer);
    ~PrintDocument(); // a document neither ended nor aborted is aborted
    PrintDocument(const PrintDocument &) = delete;
    PrintDocument &operator=(const PrintDocument &) = delete;

    // Starts the document under this name (the printer queue shows it) and its first page. The
    // result tells only whether drawing can begin; a failure shows at the page's end.
    bool start(const QString &documentName);
    // The page's painter while the page is open, else null. Logical unit = printer pixel, (0, 0) the
    // top-left corner of the printable area.
    QPainter *painter();
    int printableWidth() const; // in printer pixels
    int printableHeight() const;
    // Ends the page; > 0 when it was handed to the printer (or the file is complete under its name),
    // otherwise sp::Error, sp::OutOfDisk or sp::OutOfMemory.
    int endPage();
    void endDoc();
    // Gives up the document: a printer drops the job, a file is removed.
    void abortDoc();
    // For a PDF file: why it could not be made or take its name (a refused link, a full disk).
    const FileResult &fileFailure() const;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zv
