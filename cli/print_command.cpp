#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "diagram/diagram_renderer.h"
#include "diagram/model/diagram_stats.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "print/print_job.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

namespace zv::cli {
namespace {

int usage(const char *text)
{
    std::fprintf(stderr, "zorvandel-cli print: %s\n", text);
    return ExitUsage;
}

// "-" for a file option is standard output.
bool isStdout(const QString &path)
{
    return path == QLatin1String("-");
}

int cannotWrite(const QString &path, const char *why)
{
    const QString reason = why ? QStringLiteral(": ") + QString::fromUtf8(why) : QString();
    const QString target =
        isStdout(path) ? QStringLiteral("standardní výstup") : QStringLiteral("soubor ") + path;
    std::fprintf(stderr, "zorvandel-cli print: %s nelze zapsat%s%s\n", qPrintable(target), qPrintable(reason),
                 reason.endsWith(QLatin1Char('.')) ? "" : ".");
    return ExitWriteFailed;
}

// The bytes go out as they are; a failed write is found and reported when standard output is finished.
int writeStdout(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    return ExitOk;
}

int cannotWrite(const FileResult &failure)
{
    std::fprintf(stderr, "zorvandel-cli print: %s\n", qPrintable(fileResultText(failure)));
    return ExitWriteFailed;
}

int writePng(const QString &path, const QImage &page)
{
    if (page.isNull()) return cannotWrite(path, "obrázek té velikosti nelze vytvořit");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !page.save(&buffer, "PNG")) return cannotWrite(path, nullptr);
    if (isStdout(path)) return writeStdout(bytes);
    // Replaces an earlier file only once the new one is whole, and syncs before it says so.
    if (const FileResult written = writeFileAt(path, bytes); !written.ok()) return cannotWrite(written);
    return ExitOk;
}

int writePdf(const QString &path, const FigureData &data, const PrintOptions &options)
{
    // Qt's PDF printer writes a file: for standard output one in a folder of our own, sent on whole.
    QTemporaryDir scratch;
    if (isStdout(path) && !scratch.isValid()) return cannotWrite(path, qPrintable(scratch.errorString()));
    const QString file = isStdout(path) ? scratch.filePath(QStringLiteral("page.pdf")) : path;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // A4 with margins of 10 points, as Qt's PDF printer has them by default.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    FileResult failure;
    const int result =
        printDiagramPage(printer, data, options, LineColourTable(options.blackAndWhite), &failure);
    if (result <= 0 && !failure.ok() && !isStdout(path)) return cannotWrite(failure);
    if (result <= 0) return cannotWrite(path, printFailureText(result));
    if (!isStdout(path)) return ExitOk;
    QFile printed(file);
    if (!printed.open(QIODevice::ReadOnly)) return cannotWrite(path, qPrintable(printed.errorString()));
    return writeStdout(printed.readAll());
}

// The tallest page whose picture stays within 1 GiB of memory, 4 bytes a pixel.
constexpr qint64 PngMemoryLimit = qint64(1) << 30;
qint64 pngBytes(int height)
{
    const QSize size = FigureParameters::printedPage(height).pageRect.size();
    return qint64(size.width()) * qint64(size.height()) * 4;
}
int tallestPng()
{
    int low = 1, high = 1 << 20;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (pngBytes(middle) <= PngMemoryLimit)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

int runPrint(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vytiskne diagram jména na jednu stránku A4: do souboru PDF, nebo jako obrázek PNG stránky pro "
        "danou výšku tisknutelné plochy v pixelech.");
    addPersonOptions(parser);
    parser.addOption({"mode", "full (úplný diagram jména) nebo male-female (síly mužských a ženských čísel).",
                      "druh", "full"});
    parser.addOption({"no-name", "Nezahrnout do tisku jméno."});
    parser.addOption({"birth-date", "Zahrnout datum narození (pokud je uvedeno)."});
    parser.addOption({"statistics", "Statistika diagramu."});
    parser.addOption({"black-and-white", "Černobílá verze."});
    parser.addOption({"white-background", "Bílé pozadí mřížky."});
    parser.addOption({"pdf", "Vytiskne stránku do souboru PDF; - na standardní výstup.", "soubor"});
    parser.addOption({"png", "Nakreslí stránku do obrázku PNG; - na standardní výstup.", "soubor"});
    parser.addOption({"height", "Výška tisknutelné plochy v pixelech pro --png.", "pixely"});
    if (const auto status = parseCommandLine(parser, arguments, "print")) return *status;

    const QString modeName = parser.value("mode");
    if (modeName != "full" && modeName != "male-female") return usage("--mode je full nebo male-female.");
    const DiagramMode mode = modeName == "full" ? DiagramMode::Full : DiagramMode::MaleFemale;
    if (parser.isSet("pdf") == parser.isSet("png"))
        return usage("zadejte právě jednu z voleb --pdf a --png.");
    int height = 0;
    if (parser.isSet("png")) {
        bool ok = false;
        height = parser.value("height").toInt(&ok);
        if (!ok || height < 1) return usage("--png potřebuje --height s kladným celým číslem.");
        // Refused before anything is allocated: a taller page would need more than 1 GiB.
        if (pngBytes(height) > PngMemoryLimit) {
            std::fprintf(stderr,
                         "zorvandel-cli print: --height je nejvýše %d: obrázek vyšší stránky by potřeboval "
                         "víc než 1 GiB paměti.\n",
                         tallestPng());
            return ExitUsage;
        }
    } else if (parser.isSet("height")) {
        return usage("--height patří jen k --png.");
    }

    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    const PersonRecord &record = typed.person.record;
    // The page is printed from a diagram window, which opens only for a name and shows only a name
    // with letters that count.
    if (const auto refusal = refusalOf(
            mode == DiagramMode::Full ? Command::NameDiagram : Command::MaleFemaleDiagram, record)) {
        std::fprintf(stderr, "%s\n", cp1250::toUtf8(messageWords(*refusal)).c_str());
        return ExitRefused;
    }
    FigureData data;
    data.fullName = record.fullName();
    data.mode = mode;
    // A diagram of the male and female numbers carries no birth date, as its window holds none.
    if (mode == DiagramMode::Full) data.birthDateText = record.birthDateText();
    const DiagramStats stats = countDiagramLetters(data.fullName);
    if (stats.total == 0) {
        std::fprintf(stderr, "%s\n", EmptyDiagramText);
        return ExitRefused;
    }
    data.counts = stats.counts;

    PrintOptions options;
    options.includeName = !parser.isSet("no-name");
    options.includeBirthDate = parser.isSet("birth-date");
    options.includeStatistics = parser.isSet("statistics");
    options.blackAndWhite = parser.isSet("black-and-white");
    options.whiteBackground = parser.isSet("white-background");

    if (parser.isSet("png")) return writePng(parser.value("png"), renderPrintedPage(height, data, options));
    return writePdf(parser.value("pdf"), data, options);
}

} // namespace zv::cli
