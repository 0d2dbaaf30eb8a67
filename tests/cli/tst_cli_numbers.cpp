#include "cli/csv_reader.h"
#include "cli/json_line_writer.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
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
        const Run r = cli({"numbers", "--first", "O\"Brien\\", "--surname", "Tab\there"});
        QCOMPARE(r.status, 0);
        QCOMPARE(object(r.out)["fullName"].toString(), QString("O\"Brien\\  Tab\there"));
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
            QCOMPARE(object(out[5])["fullName"].toString(), QString("multi\nline  Nový"));
            QCOMPARE(object(out[6])["fullName"].toString(), QString("Last  One"));
        }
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
};

QTEST_GUILESS_MAIN(TestCliNumbers)
#include "tst_cli_numbers.moc"
