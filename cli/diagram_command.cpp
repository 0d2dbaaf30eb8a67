// zorvandel-cli diagram: the picture a diagram window writes at its first paint, drawn as the window
// draws it but without a window, into the file given.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "diagram/diagram_renderer.h"
#include "diagram/offscreen_diagram.h"
#include "platform/output_file.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace zv::cli {

int runDiagram(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Zapíše obrázek diagramu jména, jak ho okno diagramu ukládá jako "
                                     "„zvdiagram.bmp“, do souboru SOUBOR.bmp.");
    addPersonOptions(parser);
    parser.addOption({"mode", "Diagram: full (úplný) nebo male-female (síly mužských a ženských čísel).",
                      "full|male-female", "full"});
    parser.addOption(
        {"out", "Soubor, do něhož se obrázek zapíše; - jej zapíše na standardní výstup.", "SOUBOR.bmp"});
    parser.addOption(
        {"depth", "Barevná hloubka obrazovky v bitech na bod: 8, 16, 24 nebo 32.", "bity", "24"});
    if (const auto status = parseCommandLine(parser, arguments, "diagram")) return *status;

    const QString modeName = parser.value("mode");
    if (modeName != "full" && modeName != "male-female") {
        std::fprintf(stderr, "zorvandel-cli diagram: neznámý diagram %s (full nebo male-female).\n",
                     qPrintable(modeName));
        return ExitUsage;
    }
    bool depthIsNumber = false;
    const int depth = parser.value("depth").toInt(&depthIsNumber);
    if (!depthIsNumber || (depth != 8 && depth != 16 && depth != 24 && depth != 32)) {
        std::fprintf(stderr, "zorvandel-cli diagram: hloubka %s není 8, 16, 24 ani 32.\n",
                     qPrintable(parser.value("depth")));
        return ExitUsage;
    }
    if (!parser.isSet("out") || parser.value("out").isEmpty()) {
        std::fprintf(stderr, "zorvandel-cli diagram: chybí volba --out.\n");
        return ExitUsage;
    }
    const DiagramMode mode = modeName == "full" ? DiagramMode::Full : DiagramMode::MaleFemale;

    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    const PersonRecord &r = typed.person.record;
    const Command command = mode == DiagramMode::Full ? Command::NameDiagram : Command::MaleFemaleDiagram;
    if (const auto refusal = refusalOf(command, r)) {
        std::fprintf(stderr, "%s\n", cp1250::toUtf8(messageWords(*refusal)).c_str());
        return ExitRefused;
    }

    // The picture of a diagram window's first paint on a display of the depth given, drawn without one.
    const DiagramStats stats = countDiagramLetters(r.fullName());
    if (stats.total == 0) {
        std::fprintf(stderr, "%s\n", EmptyDiagramText);
        return ExitRefused;
    }
    if (depth <= 8) std::fprintf(stderr, "%s\n", LowColourDisplayText);
    const DibImage dib = OffscreenDiagram().bitmap(stats, mode, depth);
    // "-" is standard output: the file's bytes go out as they are.
    if (parser.value("out") == QLatin1String("-")) {
        const QByteArray bytes = dib.fileBytes();
        // A failed write is found and reported when standard output is finished.
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        return ExitOk;
    }
    // Through the output writer, synced before success; the result names the file and the reason.
    const QString path = QDir::current().absoluteFilePath(parser.value("out"));
    if (const FileResult written = dib.writeBmp(path, true); !written.ok()) {
        std::fprintf(stderr, "zorvandel-cli diagram: %s\n", qPrintable(fileResultText(written)));
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace zv::cli
