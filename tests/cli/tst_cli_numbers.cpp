#include "cli/checked_output.h"
#include "cli/csv_reader.h"
#include "cli/json_line_writer.h"
#include "cli/numbers_line.h"
#include "cli/person_input.h"
#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/model/diagram_stats.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Where the program's standard output goes.
enum class Sink { Pipe, DevFull, Closed };

Run cli(const QStringList &arguments, const QByteArray &input = {}, Sink sink = Sink::Pipe)
{
    QProcess p;
    if (sink == Sink::DevFull) p.setStandardOutputFile("/dev/full");
    if (sink == Sink::Closed) p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) qFatal("zorvandel-cli did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The parsed object, or an empty one (which fails every check on it) for output that is not JSON.
QJsonObject object(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "not a JSON object:" << line << error.errorString();
        return {};
    }
    return doc.object();
}

QList<QByteArray> lines(const QByteArray &out)
{
    QList<QByteArray> result = out.split('\n');
    if (!result.isEmpty() && result.last().isEmpty()) result.removeLast();
    return result;
}

QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list << v;
    return list;
}

// The line as the numbers command has always built it, piece by piece with the general writer.
std::string referenceLine(const zv::cli::TypedPerson &person)
{
    using namespace zv;
    const auto utf8 = [](std::string_view text) { return cp1250::toUtf8(text); };
    const PersonRecord &r = person.record;
    const std::string name = r.fullName();
    cli::JsonLineWriter out;
    out.beginObject();
    out.field("fullName", utf8(name));
    out.field("birthDateText", utf8(r.birthDateText()));
    out.field("firstNameSum", r.firstNameSum);
    out.field("middleNameSum", r.middleNameSum);
    out.field("surnameSum", r.surnameSum);
    out.field("nameNumberText", utf8(r.nameNumberText));
    out.field("psycheNumberText", utf8(r.psycheNumberText));
    out.field("destinyNumberText", utf8(r.destinyNumberText));
    const LabelTexts &l = person.labels;
    out.key("labels").beginObject();
    out.field("firstName", utf8(l[Label::FirstNameValue]));
    out.field("middleName", utf8(l[Label::MiddleNameValue]));
    out.field("surname", utf8(l[Label::SurnameValue]));
    out.field("nameNumber", utf8(l[Label::NameNumber]));
    out.field("psycheNumber", utf8(l[Label::PsycheNumber]));
    out.field("destinyNumber", utf8(l[Label::DestinyNumber]));
    out.endObject();
    const DiagramStats stats = countDiagramLetters(name);
    out.beginArray("counts");
    for (int c : stats.counts)
        out.value(c);
    out.endArray();
    out.field("total", stats.total);
    if (stats.total > 0) {
        out.beginArray("pieAngles");
        for (int n = 1; n <= 9; ++n)
            out.value(pieAngle(stats, n));
        out.endArray();
        out.beginArray("relativeFrequencies");
        for (int n = 1; n <= 9; ++n)
            out.value(formatPercent(relativeFrequency(stats, n)));
        out.endArray();
    } else {
        out.key("pieAngles").null();
        out.key("relativeFrequencies").null();
    }
    out.field("planet", utf8(planetName(textToInt(r.nameNumberText))));
    out.endObject().endLine();
    return out.buffer();
}

// The same record as a QJsonObject, for QJsonDocument to compare with what it reads.
QJsonObject referenceObject(const zv::cli::TypedPerson &person)
{
    using namespace zv;
    const auto text = [](std::string_view cp1250) { return QString::fromStdString(cp1250::toUtf8(cp1250)); };
    const PersonRecord &r = person.record;
    const DiagramStats stats = countDiagramLetters(r.fullName());
    QJsonArray counts, angles, percents;
    for (int c : stats.counts)
        counts.append(c);
    for (int n = 1; n <= 9 && stats.total > 0; ++n) {
        angles.append(pieAngle(stats, n));
        percents.append(QString::fromStdString(formatPercent(relativeFrequency(stats, n))));
    }
    const LabelTexts &l = person.labels;
    return {
        {"fullName", text(r.fullName())},
        {"birthDateText", text(r.birthDateText())},
        {"firstNameSum", r.firstNameSum},
        {"middleNameSum", r.middleNameSum},
        {"surnameSum", r.surnameSum},
        {"nameNumberText", text(r.nameNumberText)},
        {"psycheNumberText", text(r.psycheNumberText)},
        {"destinyNumberText", text(r.destinyNumberText)},
        {"labels", QJsonObject{{"firstName", text(l[Label::FirstNameValue])},
                               {"middleName", text(l[Label::MiddleNameValue])},
                               {"surname", text(l[Label::SurnameValue])},
                               {"nameNumber", text(l[Label::NameNumber])},
                               {"psycheNumber", text(l[Label::PsycheNumber])},
                               {"destinyNumber", text(l[Label::DestinyNumber])}}},
        {"counts", counts},
        {"total", stats.total},
        {"pieAngles", stats.total > 0 ? QJsonValue(angles) : QJsonValue(QJsonValue::Null)},
        {"relativeFrequencies", stats.total > 0 ? QJsonValue(percents) : QJsonValue(QJsonValue::Null)},
        {"planet", text(planetName(textToInt(r.nameNumberText)))},
    };
}

// Six fields of a made-up person: Czech names, their edges and their faults.
struct GeneratedPerson {
    std::string first, middle, surname, day, month, year;
    zv::cli::PersonFields fields() const { return {first, middle, surname, day, month, year}; }
};

class PersonGenerator {
  public:
    // With a pool, the names are drawn from that many made at the start (a few of them often, as a
    // dictionary's are), and from some that differ from each other only a little.
    explicit PersonGenerator(quint32 seed, int pool = 0) : mRandom(seed)
    {
        for (int i = 0; i < pool; ++i)
            mPool.push_back(freshName());
        if (pool == 0) return;
        const auto times = [](int n, const std::string &text) {
            std::string repeated;
            for (int i = 0; i < n; ++i)
                repeated += text;
            return repeated;
        };
        const std::string near[] = {
            // one the prefix of another
            "Novák", "Nováková", "Nováko", "Novákovi",
            // alike at both ends
            "Aaaaaaaa-x-bbbbbbbb", "Aaaaaaaa-y-bbbbbbbb", "Aaaaaaaa--bbbbbbbb",
            // short ones
            "Jo", "Jan", "Jana", "Janá",
            // at the limit of 20 characters and past it, in more bytes than characters
            "Žluťoučkýkůňúpělďábe", times(20, "Ž"), times(24, "Ž"), times(16, "„"), times(17, "„"),
            "abcdefghijklmnopqrst", "abcdefghijklmnopqrstu",
            // characters of no value; and not kept: not in the code page, escaped in JSON, control
            "123", "-", "Иван", "Ja\\n", "Ja\"n", "Ja\tn", "Ja\x7fn"};
        mPool.insert(mPool.end(), std::begin(near), std::end(near));
    }

    GeneratedPerson next()
    {
        std::string first = name(), middle = mRandom.bounded(3) == 0 ? name() : std::string(),
                    surname = name();
        std::string day = date(31), month = date(12), year = date(9999);
        return {first, middle, surname, day, month, year};
    }

  private:
    std::string name()
    {
        if (mPool.empty()) return freshName();
        // Half of them from the first few dozen, as the common names of a dictionary come again
        // and again; the near ones at the end of the pool now and then.
        const int kind = mRandom.bounded(10);
        const int size = int(mPool.size());
        if (kind < 5) return mPool[std::size_t(mRandom.bounded(std::min(size, 40)))];
        if (kind == 5) return mPool[std::size_t(size - 1 - mRandom.bounded(std::min(size, 30)))];
        if (kind == 6) return {};
        return mPool[std::size_t(mRandom.bounded(size))];
    }

    std::string freshName()
    {
        static const char *const Pieces[] = {
            "a",  "e",    "i",    "o", "u", "y",    "j",    "k",        "l", "m", "n", "p",  "r",  "s",
            "t",  "v",    "z",    "h", "c", "d",    "A",    "J",        "K", "N", "W", "Q",  "X",  "á",
            "é",  "ě",    "í",    "ó", "ú", "ů",    "ý",    "č",        "ď", "ň", "ř", "š",  "ť",  "ž",
            "Á",  "Č",    "Ď",    "É", "Ě", "Í",    "Ň",    "Ó",        "Ř", "Š", "Ť", "Ú",  "Ů",  "Ý",
            "Ž",  " ",    "-",    "'", ".", "1",    "9",    "ä",        "ł", "ß", "€", "\"", "\\", "\t",
            "\n", "\x01", "\x1f", "Ж", "😀", "\xC3", "\xFF", "\xE2\x82", "/", "<"};
        const int kind = mRandom.bounded(20);
        if (kind == 0) return {};
        // Mostly names of ordinary length; now and then one at, or just past, the 20-character limit.
        const int length = kind == 1 ? 20 + mRandom.bounded(3) : 1 + mRandom.bounded(14);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += Pieces[mRandom.bounded(int(std::size(Pieces)))];
        return text;
    }

    // A day (largest 31), a month (12) or a year (9999): mostly plausible, now and then with a leading
    // zero, empty or faulty.
    std::string date(int largest)
    {
        static const char *const Odd[] = {"0",  "00", "000", "31", "32", "12",    "13",  "99",
                                          "5a", "-1", " 1",  "+3", "x",  "19700", "2026"};
        const int kind = mRandom.bounded(10);
        if (kind == 0) return {};
        if (kind == 1) return Odd[mRandom.bounded(int(std::size(Odd)))];
        const int value = largest == 9999 ? 1900 + mRandom.bounded(127) : 1 + mRandom.bounded(largest);
        const std::string text = std::to_string(value);
        return kind == 2 && value < 10 ? "0" + text : text;
    }

    QRandomGenerator mRandom;
    std::vector<std::string> mPool;
};

// Every row the reader yields, as text, for comparing one way of feeding it with another.
QStringList allRows(zv::cli::CsvReader &reader)
{
    QStringList rows;
    zv::cli::CsvRow row;
    while (reader.next(row)) {
        QStringList fields;
        for (const std::string &f : row.fields)
            fields << QString::fromStdString(f);
        rows << QString("%1|%2|%3|%4|%5")
                    .arg(row.line)
                    .arg(row.fieldCount)
                    .arg(row.cut)
                    .arg(QString::fromStdString(row.error), fields.join('|'));
    }
    return rows;
}

// A CSV file of generated people with every kind of row the reader meets: quoted fields, doubled
// quotes, quoted line ends, unclosed quotes, stray quotes, wrong column counts, blank lines, the
// three line ends, control characters and names too long.
QByteArray generatedCsv(quint32 seed, int rows, bool quoteAll = false, int namePool = 0)
{
    PersonGenerator people(seed, namePool);
    QRandomGenerator random(seed);
    static const char *const LineEnds[] = {"\n", "\n", "\n", "\r\n", "\r"};
    QByteArray csv = seed % 2 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (int i = 0; i < rows; ++i) {
        const char *end = LineEnds[random.bounded(int(std::size(LineEnds)))];
        const GeneratedPerson p = people.next();
        QList<QByteArray> fields;
        for (const std::string *f : {&p.first, &p.middle, &p.surname, &p.day, &p.month, &p.year}) {
            QByteArray field = QByteArray::fromStdString(*f);
            const bool mustQuote =
                field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r');
            if (mustQuote || quoteAll || random.bounded(50) == 0)
                field = '"' + field.replace("\"", "\"\"") + '"';
            fields << field;
        }
        switch (random.bounded(400)) {
        case 0:
            fields.removeLast(); // five columns
            break;
        case 1:
            fields << "x"; // seven
            break;
        case 2:
            fields[0] = "bad\"quote"; // a quote inside an unquoted field
            break;
        case 3:
            fields[1] = "\"closed\"x"; // text after the closing quote
            break;
        case 4:
            if (random.bounded(4) == 0) fields[2] = "\"never closed"; // spoils only its row
            break;
        case 5:
            csv += end; // a blank line
            break;
        }
        csv += fields.join(',') + end;
    }
    if (random.bounded(2) == 0) csv.chop(1); // the last row may end without a line end
    return csv;
}

// The first line where two outputs part, for a failure to show.
QByteArray firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = lines(actual), e = lines(expected);
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i))
            return "line " + QByteArray::number(i + 1) + ": " + a.value(i) + "\n  expected " + e.value(i);
    return "none";
}

QStringList rowsFedInPieces(std::string_view data, std::size_t piece, zv::cli::CsvLimits limits = {})
{
    zv::cli::CsvReader reader(limits);
    QStringList rows;
    for (std::size_t at = 0; at < data.size(); at += piece) {
        reader.feed(data.substr(at, piece));
        rows += allRows(reader);
    }
    reader.finish();
    rows += allRows(reader);
    return rows;
}

} // namespace

class TestCliNumbers : public QObject {
    Q_OBJECT

  private slots:
    void janNovak()
    {
        const Run r = cli({"numbers", "--first", "Jan", "--surname", "Novák", "--day", "5", "--month", "12",
                           "--year", "1970"});
        QCOMPARE(r.status, 0);
        const QJsonObject o = object(r.out);
        QCOMPARE(o["fullName"].toString(), QString("Jan  Novák"));
        QCOMPARE(o["birthDateText"].toString(), QString("5.12.1970"));
        QCOMPARE(o["firstNameSum"].toInt(), 7);
        QCOMPARE(o["middleNameSum"].toInt(), 0);
        QCOMPARE(o["surnameSum"].toInt(), 18);
        QCOMPARE(o["nameNumberText"].toString(), QString("7"));
        QCOMPARE(o["psycheNumberText"].toString(), QString("5"));
        QCOMPARE(o["destinyNumberText"].toString(), QString("7"));
        const QJsonObject labels = o["labels"].toObject();
        QCOMPARE(labels["firstName"].toString(), QString("7"));
        QCOMPARE(labels["middleName"].toString(), QString("X"));
        QCOMPARE(labels["surname"].toString(), QString("9"));
        QCOMPARE(labels["nameNumber"].toString(), QString("7"));
        QCOMPARE(labels["psycheNumber"].toString(), QString("5"));
        QCOMPARE(labels["destinyNumber"].toString(), QString("7"));
        QCOMPARE(o["planet"].toString(), QString("Saturn"));
        QCOMPARE(o["counts"].toArray().toVariantList(), ints({2, 3, 1, 0, 1, 2, 1, 0, 0, 0}));
        QCOMPARE(o["total"].toInt(), 8);
        QCOMPARE(o["pieAngles"].toArray().toVariantList(), ints({135, 45, 0, 45, 90, 45, 0, 0, 0}));
        QCOMPARE(o["relativeFrequencies"].toArray().toVariantList(),
                 QVariantList({"37.5", "12.5", "0.0", "12.5", "25.0", "12.5", "0.0", "0.0", "0.0"}));
    }

    void nothingTyped()
    {
        const Run r = cli({"numbers"});
        QCOMPARE(r.status, 0);
        const QJsonObject o = object(r.out);
        QCOMPARE(o["fullName"].toString(), QString("  "));
        QCOMPARE(o["birthDateText"].toString(), QString("X.X.X"));
        QCOMPARE(o["nameNumberText"].toString(), QString("X"));
        QCOMPARE(o["destinyNumberText"].toString(), QString("X"));
        QVERIFY(o["pieAngles"].isNull());
        QVERIFY(o["relativeFrequencies"].isNull());
        QCOMPARE(o["planet"].toString(), QString("chyba"));
    }

    void foreignTextCountsZero()
    {
        const Run r = cli({"numbers", "--first", "Иван😀", "--surname", "Ťapka"});
        QCOMPARE(r.status, 0);
        const QJsonObject o = object(r.out);
        QCOMPARE(o["fullName"].toString(), QString("?????  Ťapka"));
        QCOMPARE(o["firstNameSum"].toInt(), 0);
        QCOMPARE(o["labels"].toObject()["firstName"].toString(), QString("X"));
        QCOMPARE(o["surnameSum"].toInt(), 11);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("first name too long") << QStringList{"--first", QString(21, 'a')}
                                             << "Příliš dlouhé jméno. Uveďte kratší nebo ho rozdělte do dvou "
                                                "částí, z nichž druhou uveďte jako "
                                                "druhé jméno";
        QTest::newRow("middle name too long") << QStringList{"--middle", QString(21, QChar(0x0159))}
                                              << "Příliš dlouhé jméno. Je nutné uvést kratší.";
        QTest::newRow("surname too long")
            << QStringList{"--surname", QString(25, 'b')} << "Tak dlouhé příjmení není možné použít.";
        QTest::newRow("day 32") << QStringList{"--day", "32"}
                                << "Neznám měsíc s tolika dny. Uveďte prosím trochu reálný den v měsíci.";
        QTest::newRow("month 13") << QStringList{"--month", "13"} << "Asi jste se spletli";
        QTest::newRow("day not digits")
            << QStringList{"--day", "5a"} << "Den narození smí obsahovat jen číslice.";
        QTest::newRow("year too long")
            << QStringList{"--year", "19700"} << "Rok narození smí mít nejvýše 4 číslice.";
        QTest::newRow("negative month")
            << QStringList{"--month", "-1"} << "Měsíc narození smí obsahovat jen číslice.";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = cli(QStringList{"numbers"} + arguments);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(QString::fromUtf8(r.err).startsWith(message), r.err.constData());
    }

    void jsonEscapesWhatItMust()
    {
        const QString nasty = QString::fromUtf8("a\"b\\c\td\ne\x01f\x1fg/ř€");
        zv::cli::JsonLineWriter out;
        out.beginObject().field("text", nasty.toStdString()).field("n", -7);
        out.beginArray("list").value(1).null().value("x").endArray();
        out.key("empty").beginObject().endObject().endObject().endLine();
        const QByteArray line = QByteArray::fromStdString(out.buffer());
        QVERIFY(line.endsWith("}\n"));
        QCOMPARE(line.count('\n'), 1);
        const QJsonObject o = object(line.trimmed());
        QCOMPARE(o["text"].toString(), nasty);
        QCOMPARE(o["n"].toInt(), -7);
        QCOMPARE(o["list"].toArray().size(), 3);
        QVERIFY(o["list"].toArray()[1].isNull());
        QVERIFY(o["empty"].toObject().isEmpty());
    }

    void quotesInNamesStayJson()
    {
        const Run r = cli({"numbers", "--first", "O\"Brien\\", "--surname", "Back\\slash"});
        QCOMPARE(r.status, 0);
        QCOMPARE(object(r.out)["fullName"].toString(), QString("O\"Brien\\  Back\\slash"));
    }

    void usageErrors()
    {
        QCOMPARE(cli({"numbers", "--colour", "red"}).status, 64);
        QCOMPARE(cli({"numbers", "--csv", "-", "--first", "Jan"}, "Eva,,,1,1,1\n").status, 64);
        QCOMPARE(cli({"numbers", "stray"}).status, 64);
        const Run missing = cli({"numbers", "--csv", "/nonexistent/people.csv"});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.contains("/nonexistent/people.csv"));
        QCOMPARE(cli({"frobnicate"}).status, 64);
        QCOMPARE(cli({}).status, 64);
        QCOMPARE(cli({"--help"}).status, 0);
    }

    void csvRowsGoOnAfterErrors()
    {
        const QByteArray csv = "Jan,,Novák,5,12,1970\r\n"
                               "too,few\n"
                               "\"Eva, \"\"Evička\"\"\",,Nová,1,1,2000\n"
                               "\n"
                               "Petr,,Dlouhý,40,1,1980\n"
                               "bad\"quote,,x,1,1,1\n"
                               "\"multi\nline\",,Nový,,,\n"
                               "Last,,One,,,\n";
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(csv);
        file.close();
        for (const QString &source : {file.fileName(), QString("-")}) {
            const Run r = cli({"numbers", "--csv", source}, source == "-" ? csv : QByteArray());
            QCOMPARE(r.status, 2);
            const QList<QByteArray> out = lines(r.out);
            QCOMPARE(out.size(), 7);
            QCOMPARE(object(out[0])["destinyNumberText"].toString(), QString("7"));
            QCOMPARE(object(out[1])["line"].toInt(), 2);
            QVERIFY(!object(out[1])["error"].toString().isEmpty());
            QCOMPARE(object(out[2])["fullName"].toString(), QString("Eva, \"Evička\"  Nová"));
            QCOMPARE(object(out[3])["line"].toInt(), 5);
            QVERIFY(object(out[3])["error"].toString().startsWith("Neznám měsíc"));
            QCOMPARE(object(out[4])["line"].toInt(), 6);
            // A line break inside quotes is read, but no name may hold one.
            QCOMPARE(object(out[5])["line"].toInt(), 7);
            QCOMPARE(object(out[5])["error"].toString(),
                     QString("Křestní jméno nesmí obsahovat řídicí znak (U+000A)."));
            QCOMPARE(object(out[6])["fullName"].toString(), QString("Last  One"));
        }
    }

    // However many threads read a file, the output, the messages and the exit status are those of
    // one, and the lines are those of the CSV reader's rows typed one by one.
    void everyJobCountGivesTheSameOutput_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("quoteAll");
        QTest::addColumn<int>("namePool");
        QTest::newRow("many rows") << quint32(7) << 20000 << false << 0;
        QTest::newRow("many rows, no byte order mark") << quint32(8) << 12000 << false << 0;
        QTest::newRow("every field quoted") << quint32(9) << 12000 << true << 0;
        QTest::newRow("few rows") << quint32(11) << 40 << false << 0;
        QTest::newRow("one row") << quint32(12) << 1 << false << 0;
        QTest::newRow("names that come again") << quint32(13) << 20000 << false << 300;
        QTest::newRow("more names than are kept") << quint32(14) << 20000 << false << 15000;
        QTest::newRow("names that come again, quoted") << quint32(15) << 8000 << true << 300;
    }
    void everyJobCountGivesTheSameOutput()
    {
        QFETCH(quint32, seed);
        QFETCH(int, rows);
        QFETCH(bool, quoteAll);
        QFETCH(int, namePool);
        const QByteArray csv = generatedCsv(seed, rows, quoteAll, namePool);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(csv);
        file.close();

        // What the reader and the record make of the rows, one by one.
        QByteArray expected;
        bool anyRefused = false;
        {
            zv::cli::CsvLimits limits;
            limits.maxFields = 6;
            zv::cli::CsvReader reader(csv.toStdString(), limits);
            zv::cli::CsvRow row;
            zv::cli::NumbersLineWriter writer;
            while (reader.next(row)) {
                std::string words = row.error;
                if (words.empty() && row.fieldCount != 6)
                    words = "Řádek nemá šest sloupců (má jich " + std::to_string(row.fieldCount) + ").";
                std::optional<zv::cli::TypingResult> typed;
                if (words.empty()) {
                    typed = zv::cli::typePerson({row.fields[0], row.fields[1], row.fields[2], row.fields[3],
                                                 row.fields[4], row.fields[5]});
                    if (typed->refusal) words = *typed->refusal;
                }
                anyRefused = anyRefused || !words.empty();
                expected += QByteArray::fromStdString(words.empty() ? referenceLine(typed->person)
                                                                    : writer.errorLine(row.line, words));
            }
        }
        QVERIFY(!expected.isEmpty());
        const int status = anyRefused ? 2 : 0;
        for (const char *jobs : {"1", "2", "5", "16"}) {
            const Run r = cli({"numbers", "--jobs", jobs, "--csv", file.fileName()});
            QCOMPARE(r.status, status);
            QVERIFY2(r.out == expected, (jobs + (": " + firstDifference(r.out, expected))).constData());
            QCOMPARE(r.err, QByteArray());
        }
        const Run piped = cli({"numbers", "--jobs", "3", "--csv", "-"}, csv);
        QCOMPARE(piped.status, status);
        QVERIFY2(piped.out == expected, firstDifference(piped.out, expected).constData());
        const Run usual = cli({"numbers", "--csv", file.fileName()}); // as many as there are cores
        QCOMPARE(usual.status, status);
        QVERIFY2(usual.out == expected, firstDifference(usual.out, expected).constData());
    }

    void jobsMustBeACount_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero") << QStringList{"--jobs", "0", "--csv", "-"};
        QTest::newRow("negative") << QStringList{"--jobs", "-2", "--csv", "-"};
        QTest::newRow("not a number") << QStringList{"--jobs", "many", "--csv", "-"};
        QTest::newRow("too many") << QStringList{"--jobs", "100000", "--csv", "-"};
        QTest::newRow("without --csv") << QStringList{"--jobs", "2", "--first", "Jan"};
    }
    void jobsMustBeACount()
    {
        QFETCH(QStringList, arguments);
        const Run r = cli(QStringList{"numbers"} + arguments, "Jan,,Novák,5,12,1970\n");
        QCOMPARE(r.status, 64);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("zorvandel-cli numbers: --jobs"), r.err.constData());
    }

    // The window's edits never hold a control character; a name given with one is refused.
    void controlCharactersInNamesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("line break in the first name")
            << QStringList{"--first", "a\nb", "--surname", "c"}
            << "Křestní jméno nesmí obsahovat řídicí znak (U+000A).";
        QTest::newRow("tab in the middle name")
            << QStringList{"--middle", "Anna\t"} << "Druhé jméno nesmí obsahovat řídicí znak (U+0009).";
        QTest::newRow("delete in the surname")
            << QStringList{"--surname", "No\x7fvák"} << "Příjmení nesmí obsahovat řídicí znak (U+007F).";
        QTest::newRow("escape before a long name") << QStringList{"--first", QString(30, 'a') + "\x1b"}
                                                   << "Křestní jméno nesmí obsahovat řídicí znak (U+001B).";
        QTest::newRow("the first name is looked at first")
            << QStringList{"--surname", "\x01", "--first", "\r"}
            << "Křestní jméno nesmí obsahovat řídicí znak (U+000D).";
    }
    void controlCharactersInNamesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = cli(QStringList{"numbers"} + arguments);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QString::fromUtf8(r.err), message + "\n");

        // The page writes no folder whose name holds it.
        QTemporaryDir install;
        const Run page = cli(QStringList{"page", "--install-folder", install.path()} + arguments);
        QCOMPARE(page.status, 2);
        QCOMPARE(QString::fromUtf8(page.err), message + "\n");
        QVERIFY(QDir(install.path() + "/Html").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void controlCharacterRowsAreErrorRows()
    {
        const Run r = cli({"numbers", "--csv", "-"},
                          "\"Jan\nPetr\",,Novák,5,12,1970\nEva,,No\x01vá,1,1,2000\nJan,,Novák,5,12,1970\n");
        QCOMPARE(r.status, 2);
        const QList<QByteArray> out = lines(r.out);
        QCOMPARE(out.size(), 3);
        QCOMPARE(
            out[0],
            QByteArray("{\"line\":1,\"error\":\"Křestní jméno nesmí obsahovat řídicí znak (U+000A).\"}"));
        QCOMPARE(out[1],
                 QByteArray("{\"line\":3,\"error\":\"Příjmení nesmí obsahovat řídicí znak (U+0001).\"}"));
        QCOMPARE(object(out[2])["fullName"].toString(), QString("Jan  Novák"));
    }

    void unclosedQuoteSpoilsOnlyItsRow()
    {
        zv::cli::CsvReader reader("a,,b,1,1,1\n\"open,,x,1,1,1\nc,,d,2,2,2");
        zv::cli::CsvRow row;
        QVERIFY(reader.next(row));
        QVERIFY(row.error.empty());
        QVERIFY(reader.next(row));
        QCOMPARE(row.line, 2);
        QVERIFY(!row.error.empty());
        QVERIFY(reader.next(row));
        QCOMPARE(row.line, 3);
        QCOMPARE(row.fields.size(), std::size_t(6));
        QCOMPARE(QByteArray::fromStdString(row.fields[0]), QByteArray("c"));
        QVERIFY(!reader.next(row));
    }

    // The batch path computes from the six texts at once what typing them gives; for many people
    // both must agree on every text and label, and on the line they print.
    void typingAtOnceMatchesTyping()
    {
        PersonGenerator people(20261224);
        zv::cli::NumbersLineWriter writer;
        zv::cli::TypedPerson atOnce;
        std::string refusal;
        int accepted = 0;
        const int Count = 30000;
        for (int i = 0; i < Count; ++i) {
            const GeneratedPerson person = people.next();
            const zv::cli::TypingResult typed = zv::cli::typePerson(person.fields());
            const bool ok = zv::cli::typeAtOnce(person.fields(), atOnce, refusal);
            const QByteArray who =
                QByteArray::fromStdString(person.first + "|" + person.middle + "|" + person.surname + "|" +
                                          person.day + "|" + person.month + "|" + person.year);
            QVERIFY2(ok == !typed.refusal, who);
            if (!ok) {
                QCOMPARE(refusal, *typed.refusal);
                continue;
            }
            ++accepted;
            const zv::PersonRecord &a = atOnce.record;
            const zv::PersonRecord &t = typed.person.record;
            QVERIFY2(atOnce.labels.text == typed.person.labels.text, who);
            QVERIFY2(a.fullName() == t.fullName() && a.birthDateText() == t.birthDateText(), who);
            QVERIFY2(a.firstNameSum == t.firstNameSum && a.middleNameSum == t.middleNameSum &&
                         a.surnameSum == t.surnameSum,
                     who);
            QVERIFY2(a.nameNumberText == t.nameNumberText && a.psycheNumberText == t.psycheNumberText &&
                         a.destinyNumberText == t.destinyNumberText,
                     who);
            QVERIFY2(a.firstNameValueText == t.firstNameValueText &&
                         a.middleNameValueText == t.middleNameValueText &&
                         a.surnameValueText == t.surnameValueText,
                     who);
            QCOMPARE(writer.line(atOnce), referenceLine(typed.person));
            // The batch's line, which copies a name that came through as itself from its input.
            zv::cli::OutputBytes copied;
            const zv::cli::PersonFields fields = person.fields();
            writer.write(copied, atOnce, &fields);
            QCOMPARE(std::string(copied.view()), referenceLine(typed.person));
        }
        // Both kinds of people must have been there in numbers.
        QVERIFY2(accepted > Count / 3 && accepted < Count * 9 / 10, QByteArray::number(accepted));
    }

    // A name met again is looked up with what the record's rules made of it; the line is the one
    // typing the person in full gives, also for names that differ only a little, names at and past
    // the limit, more names than are kept, and the people that are refused or whose names are not
    // kept (which it leaves to the caller, writing nothing).
    void quickLinesMatchTheRecord_data()
    {
        QTest::addColumn<int>("namePool");
        QTest::newRow("a few names, often") << 200;
        QTest::newRow("more names than are kept") << 30000;
    }
    void quickLinesMatchTheRecord()
    {
        QFETCH(int, namePool);
        PersonGenerator people(19700101, namePool);
        zv::cli::NumbersLineWriter writer;
        zv::cli::OutputBytes out;
        int quick = 0, typedInFull = 0;
        const int Count = 40000;
        for (int i = 0; i < Count; ++i) {
            const GeneratedPerson person = people.next();
            const zv::cli::TypingResult typed = zv::cli::typePerson(person.fields());
            const QByteArray who =
                QByteArray::fromStdString(person.first + "|" + person.middle + "|" + person.surname + "|" +
                                          person.day + "|" + person.month + "|" + person.year);
            out.clear();
            if (!writer.writeQuickly(out, person.fields())) {
                QVERIFY2(out.view().empty(), who);
                if (!typed.refusal) ++typedInFull;
                continue;
            }
            ++quick;
            QVERIFY2(!typed.refusal, who);
            QCOMPARE(std::string(out.view()), referenceLine(typed.person));
        }
        // Many people go the quick way (the generated names often hold characters that are not kept,
        // and a fifth of each date field is faulty); some that the record takes are typed in full.
        QVERIFY2(quick > Count / 10 && typedInFull > 0,
                 (QByteArray::number(quick) + " " + QByteArray::number(typedInFull)).constData());
    }

    // Names that are all looked for in the same places: a new one takes the place of an old one, but
    // never of a name of the same person looked up before it.
    void aNewNameLeavesThePersonsOthers()
    {
        using zv::cli::NameCache;
        const auto place = [](const std::string &name) {
            return NameCache::firstPlace(NameCache::nameHash(name));
        };
        std::vector<std::string> alike;
        const std::size_t wanted = place("Anna");
        for (int i = 0; alike.size() < 3 * NameCache::Probes + 12; ++i) {
            const std::string name = "Jana" + std::to_string(i);
            if (place(name) == wanted) alike.push_back(name);
        }
        zv::cli::NumbersLineWriter writer;
        zv::cli::OutputBytes out;
        for (std::size_t i = 2; i < alike.size(); ++i) {
            const zv::cli::PersonFields person{alike[0], alike[1], alike[i], "5", "12", "1970"};
            out.clear();
            QVERIFY(writer.writeQuickly(out, person));
            QCOMPARE(std::string(out.view()), referenceLine(zv::cli::typePerson(person).person));
        }
    }

    // QJsonDocument reads every line as the record it stands for.
    void linesReadBackAsTheirRecord()
    {
        PersonGenerator people(1970);
        zv::cli::NumbersLineWriter writer;
        zv::cli::TypedPerson person;
        std::string refusal;
        int checked = 0;
        while (checked < 3000) {
            if (!zv::cli::typeAtOnce(people.next().fields(), person, refusal)) continue;
            ++checked;
            const std::string line = writer.line(person);
            QVERIFY(line.size() > 1 && line.back() == '\n');
            QCOMPARE(std::count(line.begin(), line.end(), '\n'), 1);
            QCOMPARE(object(QByteArray::fromStdString(line.substr(0, line.size() - 1))),
                     referenceObject(person));
        }
        QCOMPARE(QByteArray::fromStdString(writer.errorLine(4000000000LL, "Řádek \"x\"\n")),
                 QByteArray("{\"line\":4000000000,\"error\":\"Řádek \\\"x\\\"\\n\"}\n"));
    }

    void lostOutputIsAnError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("sink");
        const QStringList person{"numbers", "--first", "Jan", "--surname", "Novák"};
        const QByteArray rows = "Jan,,Novák,5,12,1970\nEva,,Nová,1,1,2000\n";
        QByteArray manyRows;
        for (int i = 0; i < 20000; ++i)
            manyRows += rows;
        QTest::newRow("one person, disk full") << person << QByteArray() << int(Sink::DevFull);
        QTest::newRow("one person, closed") << person << QByteArray() << int(Sink::Closed);
        QTest::newRow("csv, disk full") << QStringList{"numbers", "--csv", "-"} << rows << int(Sink::DevFull);
        QTest::newRow("csv, closed") << QStringList{"numbers", "--csv", "-"} << rows << int(Sink::Closed);
        QTest::newRow("long csv, disk full")
            << QStringList{"numbers", "--csv", "-"} << manyRows << int(Sink::DevFull);
        QTest::newRow("refused row, disk full")
            << QStringList{"numbers", "--csv", "-"} << QByteArray("a,b\n") << int(Sink::DevFull);
        QTest::newRow("help, disk full") << QStringList{"--help"} << QByteArray() << int(Sink::DevFull);
        QTest::newRow("version, closed") << QStringList{"--version"} << QByteArray() << int(Sink::Closed);
        QTest::newRow("numbers help, disk full")
            << QStringList{"numbers", "--help"} << QByteArray() << int(Sink::DevFull);
        QTest::newRow("texts, closed") << QStringList{"texts"} << QByteArray() << int(Sink::Closed);
    }
    void lostOutputIsAnError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, sink);
        const Run r = cli(arguments, input, Sink(sink));
        QCOMPARE(r.status, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains("standardní výstup nelze zapsat"), r.err.constData());
        QCOMPARE(r.err.count('\n'), 1); // told once
    }

    void closedOutputWithAFile()
    {
        // The input file is opened while standard output is closed; it is neither written to nor is
        // the output taken as written.
        QTemporaryFile file;
        QVERIFY(file.open());
        const QByteArray csv = "Jan,,Novák,5,12,1970\n";
        file.write(csv);
        file.close();
        const Run r = cli({"numbers", "--csv", file.fileName()}, {}, Sink::Closed);
        QCOMPARE(r.status, 1);
        QVERIFY(file.open());
        QCOMPARE(file.readAll(), csv);
    }

    void closedStandardStreamsStayTaken()
    {
        const int saved = ::dup(STDOUT_FILENO);
        QVERIFY(saved != -1);
        ::close(STDOUT_FILENO);
        zv::cli::reserveStandardStreams();
        const bool writeFails = ::write(STDOUT_FILENO, "x", 1) == -1 && errno == EBADF;
        QTemporaryFile file;
        const bool opened = file.open();
        const int handle = opened ? file.handle() : -1;
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        QVERIFY(writeFails);
        QVERIFY(opened);
        QVERIFY(handle != STDOUT_FILENO);
        QCOMPARE(file.size(), 0);
    }

    void rowsComeOutBeforeTheInputEnds()
    {
        QProcess p;
        p.start(qEnvironmentVariable("ZV_CLI"), {"numbers", "--csv", "-"});
        QVERIFY(p.waitForStarted());
        for (const char *row : {"Jan,,Novák,5,12,1970\n", "Eva,,Nová,1,1,2000\n"}) {
            p.write(row);
            QByteArray line;
            while (!line.endsWith('\n') && p.waitForReadyRead(30000))
                line += p.readAllStandardOutput();
            QCOMPARE(line.count('\n'), 1);
            QCOMPARE(object(line)["surnameSum"].toInt(), QByteArray(row).startsWith("Jan") ? 18 : 16);
        }
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
    }

    // One document written with each kind of line end: LF, CR LF and a bare CR.
    void lineEndsAgree_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEndsAgree()
    {
        QFETCH(QByteArray, lineEnd);
        const QList<QByteArray> lines = {
            "Jan,,Novák,5,12,1970",    // 1
            "bad\"quote,,x,1,1,1",     // 2: refused, and only this line
            "Eva,,Nová,1,1,2000",      // 3
            "",                        // 4
            "",                        // 5
            "\"two",                   // 6: a quoted field over two lines
            "lines\",,Nový,,,",        // 7
            "\"closed\"x,,y,1,1,1",    // 8: refused
            "Petr,,Dlouhý,1,1,1980",   // 9
            "\"never closed,,Nový,,,", // 10: refused, reading goes on at 11
            "Last,,One,,,",            // 11
        };
        const QByteArray csv = lines.join(lineEnd) + lineEnd;
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(csv);
        file.close();
        const Run r = cli({"numbers", "--csv", file.fileName()});
        QCOMPARE(r.status, 2);
        const QList<QByteArray> out = ::lines(r.out);
        QCOMPARE(out.size(), 8);
        QCOMPARE(object(out[0])["fullName"].toString(), QString("Jan  Novák"));
        QCOMPARE(object(out[1])["line"].toInt(), 2);
        QCOMPARE(object(out[2])["fullName"].toString(), QString("Eva  Nová"));
        // The quoted field over two lines is one row, refused for the line break in its name.
        QCOMPARE(object(out[3])["line"].toInt(), 6);
        QCOMPARE(object(out[3])["error"].toString(),
                 QString("Křestní jméno nesmí obsahovat řídicí znak (%1).")
                     .arg(lineEnd.startsWith('\n') ? "U+000A" : "U+000D"));
        QCOMPARE(object(out[4])["line"].toInt(), 8);
        QCOMPARE(object(out[5])["fullName"].toString(), QString("Petr  Dlouhý"));
        QCOMPARE(object(out[6])["line"].toInt(), 10);
        QCOMPARE(object(out[6])["error"].toString(), QString("Uvozovky pole nejsou uzavřeny."));
        QCOMPARE(object(out[7])["fullName"].toString(), QString("Last  One"));
    }

    // However the input is cut into pieces, the rows are the same.
    void piecesGiveTheSameRows_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("mixed line ends") << QByteArray("a,b\r\n\r\rc,\"d\r\ne\",f\n\n\rg\r");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFJan,,Novák,5,12,1970\r\nEva,,,,,\r");
        QTest::newRow("only a partial mark") << QByteArray("\xEF\xBB"
                                                           "a,b\n");
        QTest::newRow("quotes") << QByteArray("\"a\"\"b\",\"\",\"\"\"\"\nx\"y,z\n\"p\"q,r\rs,t");
        QTest::newRow("unclosed after CR LF") << QByteArray("a,\"b\r\nc,d\r\ne,f");
        QTest::newRow("unclosed, one line") << QByteArray("a,\"b,c");
        QTest::newRow("error then bare CR") << QByteArray("x\"y\rnext,row\r\"q\"z\rlast");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r\n");
    }
    void piecesGiveTheSameRows()
    {
        QFETCH(QByteArray, csv);
        const std::string data = csv.toStdString();
        zv::cli::CsvReader whole(data);
        const QStringList expected = allRows(whole);
        for (std::size_t piece : {1, 2, 3, 5, 64})
            QCOMPARE(rowsFedInPieces(data, piece), expected);
    }

    void pieceRowsByHand()
    {
        const QStringList rows = rowsFedInPieces("a,\"b\r\nc,d\r\ne,f", 1);
        QCOMPARE(rows, QStringList({"1|1|0|Uvozovky pole nejsou uzavřeny.|", "2|2|0||c|d", "3|2|0||e|f"}));
        QCOMPARE(rowsFedInPieces("x\"y\rnext,row\r\r\"q\"z\rlast", 2),
                 QStringList({"1|0|0|Uvozovka uprostřed pole, které nezačíná uvozovkou.|", "2|2|0||next|row",
                              "4|0|0|Za uzavírací uvozovkou smí být jen čárka nebo konec řádku.|",
                              "5|1|0||last"}));
    }

    void surplusFieldsAreCountedNotKept()
    {
        zv::cli::CsvLimits limits;
        limits.maxFields = 6;
        const std::string commas(1000000, ',');
        zv::cli::CsvReader reader(limits);
        reader.feed(commas);
        reader.feed("\na,b,c,d,e,f\n");
        zv::cli::CsvRow row;
        QVERIFY(reader.next(row));
        QCOMPARE(row.fieldCount, std::size_t(1000001));
        QCOMPARE(row.fields.size(), std::size_t(6));
        QVERIFY(reader.next(row));
        QCOMPARE(row.line, 2);
        QCOMPARE(row.fieldCount, std::size_t(6));
        QCOMPARE(QByteArray::fromStdString(row.fields[5]), QByteArray("f"));
        QVERIFY(!reader.next(row));

        const Run r = cli({"numbers", "--csv", "-"}, QByteArray::fromStdString(commas) + "\nEva,,,,,\n");
        QCOMPARE(r.status, 2);
        QCOMPARE(object(lines(r.out).value(0))["error"].toString(),
                 QString("Řádek nemá šest sloupců (má jich 1000001)."));
        QCOMPARE(object(lines(r.out).value(1))["fullName"].toString(), QString("Eva  "));
    }

    void longFieldsAreCut()
    {
        zv::cli::CsvLimits limits;
        limits.maxFieldBytes = 8;
        QCOMPARE(rowsFedInPieces("abcdefghijkl,\"mnopqrstu\"\nshort,x\n", 5, limits),
                 QStringList({"1|2|1||abcdefgh|mnopqrst", "2|2|0||short|x"}));

        // A name cut by the reader is still refused as too long.
        const Run r = cli({"numbers", "--csv", "-"}, QByteArray(100000, 'a') + ",,x,1,1,1\n");
        QCOMPARE(r.status, 2);
        QVERIFY(object(r.out)["error"].toString().startsWith("Příliš dlouhé jméno. Uveďte kratší"));

        // A line longer than the pieces handed to the threads, with no line end for megabytes: read in
        // bounded memory, and the rows after it go on, whatever the number of threads.
        const QByteArray longLine = QByteArray(6 << 20, 'a') + ",,x,1,1,1\nJan,,Novák,5,12,1970\n";
        for (const char *jobs : {"1", "4"}) {
            const Run many = cli({"numbers", "--jobs", jobs, "--csv", "-"}, longLine);
            QCOMPARE(many.status, 2);
            const QList<QByteArray> out = lines(many.out);
            QCOMPARE(out.size(), 2);
            QCOMPARE(object(out[0])["line"].toInt(), 1);
            QCOMPARE(object(out[1])["fullName"].toString(), QString("Jan  Novák"));
        }
    }

    void quoteOpenTooLongCountsAsUnclosed()
    {
        zv::cli::CsvLimits limits;
        limits.maxReplayBytes = 16;
        zv::cli::CsvReader reader(limits);
        reader.feed("a,\"b\nc,d\n");
        zv::cli::CsvRow row;
        QVERIFY(!reader.next(row)); // the quote may still close
        reader.feed(std::string(40, 'x'));
        QVERIFY(reader.next(row)); // no longer: its row is refused without waiting for the end
        QCOMPARE(row.line, 1);
        QCOMPARE(QByteArray::fromStdString(row.error), QByteArray("Uvozovky pole nejsou uzavřeny."));
        QVERIFY(reader.next(row));
        QCOMPARE(row.line, 2);
        QCOMPARE(row.fieldCount, std::size_t(2));
        reader.finish();
        QVERIFY(reader.next(row));
        QCOMPARE(row.line, 3);
        QCOMPARE(QByteArray::fromStdString(row.fields[0]), QByteArray(40, 'x'));
        QVERIFY(!reader.next(row));

        // Line ends alone inside the open quote are bounded the same way.
        zv::cli::CsvReader ends(limits);
        ends.feed("\"a\r" + std::string(40, '\r'));
        QVERIFY(ends.next(row));
        QCOMPARE(row.line, 1);
        QCOMPARE(QByteArray::fromStdString(row.error), QByteArray("Uvozovky pole nejsou uzavřeny."));
        ends.finish();
        QVERIFY(!ends.next(row)); // the rest is blank lines
    }
};

QTEST_GUILESS_MAIN(TestCliNumbers)
#include "tst_cli_numbers.moc"
