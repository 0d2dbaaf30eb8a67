// Printing: the print dialog's preview, the printed page drawn into a picture and printed into a PDF
// through the print job, each beside the least the same work needs (a fill of the same area, an empty
// page through the same printer).
#include "core/cp1250.h"
#include "diagram/model/diagram_stats.h"
#include "platform/device_context.h"
#include "print/page_figure.h"
#include "print/print_job.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

zv::FigureData person()
{
    zv::FigureData data;
    data.fullName = zv::cp1250::fromUtf8("Jaroslava Květoslava Nováková-Procházková");
    data.birthDateText = "5.12.1970";
    data.counts = zv::countDiagramLetters(data.fullName).counts;
    return data;
}

zv::PrintOptions everything()
{
    zv::PrintOptions options;
    options.includeBirthDate = true;
    options.includeStatistics = true;
    return options;
}

void previewPaint(benchmark::State &state)
{
    const zv::FigureData data = person();
    const zv::PrintOptions options = everything();
    const zv::LineColourTable colours(false);
    QImage client(513, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        zv::DeviceContext dc(&client);
        dc.fillRect(zv::FigureParameters::preview().pageRect, Qt::white);
        dc.rectangle(zv::FigureParameters::preview().pageRect);
        zv::PageFigure(data, options, colours, zv::FigureParameters::preview()).draw(dc);
        benchmark::DoNotOptimize(client.constBits());
    }
}
BENCHMARK(previewPaint)->Unit(benchmark::kMicrosecond);

void previewReferenceFill(benchmark::State &state)
{
    QImage client(513, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&client);
        painter.fillRect(zv::FigureParameters::preview().pageRect, Qt::white);
        benchmark::DoNotOptimize(client.constBits());
    }
}
BENCHMARK(previewReferenceFill)->Unit(benchmark::kMicrosecond);

// The page for A4 at 600 dots per inch, as zorvandel-cli print --png --height 6814 draws it.
void printedPagePicture(benchmark::State &state)
{
    const zv::FigureData data = person();
    const zv::PrintOptions options = everything();
    for (auto _ : state) {
        const QImage page = zv::renderPrintedPage(6814, data, options);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(printedPagePicture)->Unit(benchmark::kMillisecond);

void printedPageReferenceFill(benchmark::State &state)
{
    for (auto _ : state) {
        QImage page(4817, 6814, QImage::Format_RGB32);
        page.fill(Qt::white);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(printedPageReferenceFill)->Unit(benchmark::kMillisecond);

void printedPagePdf(benchmark::State &state)
{
    const zv::FigureData data = person();
    const zv::PrintOptions options = everything();
    const zv::LineColourTable colours(false);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        benchmark::DoNotOptimize(zv::printDiagramPage(printer, data, options, colours));
    }
}
BENCHMARK(printedPagePdf)->Unit(benchmark::kMillisecond);

void emptyPdfReference(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("empty.pdf")));
        QPainter painter(&printer);
        benchmark::DoNotOptimize(painter.end());
    }
}
BENCHMARK(emptyPdfReference)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
