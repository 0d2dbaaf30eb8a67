#include "print/print_job.h"

#include "core/product.h"
#include "platform/device_context.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "platform/qt_text.h"

#include <QImage>
#include <QPainter>

namespace zv {

QString printDocumentName(std::string_view fullName)
{
    return QString::fromUtf8(product::Title.data(), qsizetype(product::Title.size())) +
           QStringLiteral(" - ") + toQString(fullName);
}

int printDiagramPage(QPrinter &printer, const FigureData &data, const PrintOptions &options,
                     const LineColourTable &lineColours, FileResult *fileFailure)
{
    PrintDocument document(printer);
    document.start(printDocumentName(data.fullName));
    if (QPainter *painter = document.painter()) {
        DeviceContext dc(*painter);
        dc.setBackgroundMode(BackgroundMode::Transparent);
        // Nothing but the figure: no frame, no page background, the preview option plays no part.
        PageFigure figure(data, options, lineColours,
                          FigureParameters::printedPage(document.printableHeight()));
        figure.draw(dc);
    }
    const int result = document.endPage();
    if (fileFailure) *fileFailure = document.fileFailure();
    if (result > 0)
        document.endDoc();
    else
        document.abortDoc();
    return result;
}

const char *printFailureText(int result)
{
    switch (result) {
    case sp::OutOfDisk:
        return "Na disku není dostatek místa k ukončení tiskové úlohy. Uvolněte více místa na disku a pak "
               "pokus opakujte.";
    case sp::OutOfMemory:
        return "Nedostatek paměti. Ukončete nějakou aplikaci a pokus zopakujte.";
    default:
        return nullptr;
    }
}

QImage renderPrintedPage(int printableHeight, const FigureData &data, const PrintOptions &options)
{
    const FigureParameters parameters = FigureParameters::printedPage(printableHeight);
    QImage page(parameters.pageRect.size(), QImage::Format_RGB32);
    if (page.isNull()) return page;
    page.fill(Qt::white);
    const LineColourTable lineColours(options.blackAndWhite);
    {
        DeviceContext dc(&page);
        dc.setBackgroundMode(BackgroundMode::Transparent);
        PageFigure figure(data, options, lineColours, parameters);
        figure.draw(dc);
    }
    return page;
}

} // namespace zv
