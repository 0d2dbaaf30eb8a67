#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/reduction.h"
#include "diagram/model/diagram_stats.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

namespace zv::cli {
namespace {

QString utf8(std::string_view cp1250Text)
{
    return QString::fromStdString(cp1250::toUtf8(cp1250Text));
}

QJsonObject numbersObject(const TypedPerson &person)
{
    const PersonRecord &r = person.record;
    const std::string name = r.fullName();
    QJsonObject o;
    o["fullName"] = utf8(name);
    o["birthDateText"] = utf8(r.birthDateText());
    o["firstNameSum"] = r.firstNameSum;
    o["middleNameSum"] = r.middleNameSum;
    o["surnameSum"] = r.surnameSum;
    o["nameNumberText"] = utf8(r.nameNumberText);
    o["psycheNumberText"] = utf8(r.psycheNumberText);
    o["destinyNumberText"] = utf8(r.destinyNumberText);

    const LabelTexts &l = person.labels;
    o["labels"] = QJsonObject{
        {"firstName", utf8(l[Label::FirstNameValue])}, {"middleName", utf8(l[Label::MiddleNameValue])},
        {"surname", utf8(l[Label::SurnameValue])},     {"nameNumber", utf8(l[Label::NameNumber])},
        {"psycheNumber", utf8(l[Label::PsycheNumber])}, {"destinyNumber", utf8(l[Label::DestinyNumber])},
    };

    const DiagramStats stats = countDiagramLetters(name);
    QJsonArray counts;
    for (int c : stats.counts)
        counts.append(c);
    o["counts"] = counts;
    o["total"] = stats.total;
    if (stats.total > 0) {
        QJsonArray angles, frequencies;
        for (int n = 1; n <= 9; ++n) {
            angles.append(pieAngle(stats, n));
            frequencies.append(QString::fromStdString(formatPercent(relativeFrequency(stats, n))));
        }
        o["pieAngles"] = angles;
        o["relativeFrequencies"] = frequencies;
    } else {
        o["pieAngles"] = QJsonValue::Null;
        o["relativeFrequencies"] = QJsonValue::Null;
    }
    return o;
}

void writeLine(const QJsonObject &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
}

bool readAll(const QString &path, std::string &data)
{
    if (path == "-") {
        data.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in)
        return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int runCsv(const QString &path)
{
    std::string data;
    if (!readAll(path, data)) {
        std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst.\n", path.toLocal8Bit().constData());
        return ExitWriteFailed;
    }
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    int status = ExitOk;
    CsvReader reader(data);
    CsvRow row;
    while (reader.next(row)) {
        std::string error = row.error;
        if (error.empty() && row.fields.size() != 6)
            error = "Řádek má " + std::to_string(row.fields.size()) + " sloupců místo šesti.";
        if (error.empty()) {
            const PersonFields f{row.fields[0], row.fields[1], row.fields[2],
                                 row.fields[3], row.fields[4], row.fields[5]};
            TypingResult typed = typePerson(f);
            if (!typed.refusal) {
                writeLine(numbersObject(typed.person));
                continue;
            }
            error = *typed.refusal;
        }
        status = ExitRefused;
        writeLine(QJsonObject{{"line", row.line}, {"error", QString::fromStdString(error)}});
    }
    std::fflush(stdout);
    return status;
}

} // namespace

int runNumbers(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Vypíše čísla jména, psychiky a osudu a statistiku diagramu jména v JSON.");
    parser.addHelpOption();
    addPersonOptions(parser);
    parser.addOption({"csv", "Soubor CSV se šesti sloupci (jméno, druhé jméno, příjmení, den, měsíc, rok); "
                             "- čte standardní vstup. Vypíše jeden objekt JSON na řádek.",
                      "file"});
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        std::printf("%s", qPrintable(parser.helpText()));
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "zorvandel-cli numbers: nečekaný argument %s\n",
                     qPrintable(parser.positionalArguments().first()));
        return ExitUsage;
    }
    if (parser.isSet("csv"))
        return runCsv(parser.value("csv"));

    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    writeLine(numbersObject(typed.person));
    return ExitOk;
}

} // namespace zv::cli
