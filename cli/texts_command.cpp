#include "cli/command_line.h"
#include "cli/commands.h"

#include "core/cp1250.h"
#include "descriptions/description_texts.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdio>

namespace zv::cli {
namespace {

QString utf8(const std::string &cp1250Text)
{
    return QString::fromStdString(cp1250::toUtf8(cp1250Text));
}

template <std::size_t N>
QJsonArray textArray(const std::array<std::string, N> &table)
{
    QJsonArray array;
    for (const std::string &text : table)
        array.append(utf8(text));
    return array;
}

} // namespace

int runTexts(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vypíše všechny charakteristiky a planety v JSON: nameNumberTexts (0..9), psycheTexts (den 0..31), "
        "destinyTexts (0..9) a planets (číslo jména 0..9). Prázdné texty stojí na místě nuly.");
    if (const auto status = parseCommandLine(parser, arguments, "texts")) return *status;

    QJsonArray planets;
    for (int n = 0; n <= 9; ++n)
        planets.append(utf8(planetName(n)));
    const QJsonObject all{
        {"nameNumberTexts", textArray(nameNumberTexts())},
        {"psycheTexts", textArray(psycheTexts())},
        {"destinyTexts", textArray(destinyTexts())},
        {"planets", planets},
    };
    const QByteArray json = QJsonDocument(all).toJson(QJsonDocument::Indented);
    if (std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout) !=
            static_cast<std::size_t>(json.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zorvandel-cli texts: standardní výstup nelze zapsat.\n");
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace zv::cli
