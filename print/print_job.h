#pragma once
// The print job: one page with the page figure, scaled to the printable height of the paper.
#include "print/page_figure.h"

#include <QImage>
#include <QString>

#include <string_view>

class QPrinter;

namespace zv {
struct FileResult;
}

namespace zv {

// The name the printer queue shows: "Zorvandel v1.0 - " and the full name.
QString printDocumentName(std::string_view fullName);

// Starts the document on the printer, draws the figure with the printed page's parameters and ends
// the page: the document is ended when the page was finished and aborted when it was not. Returns
// what ending the page reported (> 0 done, else sp::Error, sp::OutOfDisk or sp::OutOfMemory).
int printDiagramPage(QPrinter &printer, const FigureData &data, const PrintOptions &options,
                     const LineColourTable &lineColours, FileResult *fileFailure = nullptr);

// What the user is told about a failed page (UTF-8), or nullptr for a failure that is not reported.
const char *printFailureText(int result);

// The printed page drawn into a picture of the page's size for a printable height, on white.
QImage renderPrintedPage(int printableHeight, const FigureData &data, const PrintOptions &options);

} // namespace zv
