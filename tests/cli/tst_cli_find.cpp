// zorvandel-cli find against zorvandel-cli numbers: for generated surnames and a generated list of
// names every listed name has the name number and the added numbers that "numbers" gives for it.
#include <QtTest>

#include <QCollator>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &arguments, const QByteArray &input = {}, const QString &outputFile = {})
{
    QProcess p;
    if (!outputFile.isEmpty()) p.setStandardOutputFile(outputFile);
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) qFatal("zorvandel-cli did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QList<QJsonObject> objects(const QByteArray &out)
{
    QList<QJsonObject> list;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (!doc.isObject()) qWarning() << "not JSON:" << line;
        list << doc.object();
    }
    return list;
}

QString randomWord(QRandomGenerator &random, int minLength, int maxLength)
{
    static const QString letters = QString::fromUtf8("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž -");
    const int length = random.bounded(minLength, maxLength + 1);
    QString word;
    for (int i = 0; i < length; ++i)
        word += letters[random.bounded(static_cast<int>(letters.size()))];
    word = word.trimmed();
    if (word.isEmpty()) word = "a";
    word[0] = word[0].toUpper();
    return word;
}

// What "numbers" says of one person: the name-number label and the counts 1..9.
struct Numbers {
    QString nameNumber;
    QList<int> counts;
};

// "numbers --csv" for the rows "first,middle,surname,,,", one object per row.
QList<Numbers> numbersOf(const QStringList &firstNames, const QString &middle, const QString &surname)
{
    QByteArray csv;
    for (const QString &first : firstNames)
        csv += (first + "," + middle + "," + surname + ",,,\n").toUtf8();
    const Run run = cli({"numbers", "--csv", "-"}, csv);
    if (run.status != 0) qWarning() << run.err;
    QList<Numbers> result;
    for (const QJsonObject &o : objects(run.out)) {
        Numbers n;
        n.nameNumber = o["labels"].toObject()["nameNumber"].toString();
        for (const QJsonValue &v : o["counts"].toArray())
            n.counts << v.toInt();
        result << n;
    }
    return result;
}

QVariantList addsFrom(const QList<int> &base, const QList<int> &whole)
{
    QVariantList adds;
    for (int n = 1; n <= 9; ++n)
        if (base.value(n) == 0 && whole.value(n) > 0) adds << n;
    return adds;
}

} // namespace

class TestCliFind : public QObject {
    Q_OBJECT

  private slots:
    void agreesWithNumbers_data()
    {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("listLength");
        QTest::newRow("file, any number") << false << 0 << 300;
        QTest::newRow("file, number 4") << false << 4 << 300;
        // A list long enough to be sorted on several threads, with repeats, names in other case and
        // now and then a letter that only ICU's keys know (ß).
        QTest::newRow("long file, any number") << false << 0 << 9000;
        QTest::newRow("calendar, any number") << true << 0 << 0;
        QTest::newRow("calendar, number 7") << true << 7 << 0;
    }
    void agreesWithNumbers()
    {
        QFETCH(bool, calendar);
        QFETCH(int, number);
        QFETCH(int, listLength);
        QRandomGenerator random(calendar ? 2207u : 22u + static_cast<quint32>(listLength));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList names;
        QSet<QString> distinct;
        const bool repeats = listLength > 300;
        while (names.size() < listLength) {
            QString name = randomWord(random, 2, 14);
            if (repeats && names.size() % 10 == 9)
                name = names[random.bounded(static_cast<int>(names.size()))];
            if (repeats && names.size() % 10 == 8) name = name.toUpper();
            if (repeats && names.size() % 100 == 7) name += QString::fromUtf8("ß");
            if (repeats || !distinct.contains(name)) names << name;
            distinct.insert(name);
        }
        const QString listPath = dir.filePath("names.txt");
        {
            QFile f(listPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(names.join('\n').toUtf8());
        }

        for (int s = 0; s < (repeats ? 2 : 4); ++s) {
            const QString surname = randomWord(random, 3, 16);
            const QString middle = s % 2 ? randomWord(random, 2, 8) : QString();
            QStringList arguments = {"find", "--surname", surname};
            if (!middle.isEmpty()) arguments << "--middle" << middle;
            if (number) arguments << "--number" << QString::number(number);
            if (!calendar) arguments << "--names" << listPath;
            const Run run = cli(arguments);
            QCOMPARE(run.status, 0);
            QVERIFY2(run.err.isEmpty(), run.err);
            const QList<QJsonObject> found = objects(run.out);

            // Every candidate, through "numbers", and the middle name and surname alone.
            QStringList candidates = names;
            if (calendar) {
                candidates.clear();
                const Run all = cli({"find", "--surname", ""});
                for (const QJsonObject &o : objects(all.out))
                    candidates << o["firstName"].toString();
                QCOMPARE(candidates.size(), 371); // the calendar's names, Petr once
            }
            const QList<Numbers> whole = numbersOf(candidates, middle, surname);
            QCOMPARE(whole.size(), candidates.size());
            const QList<Numbers> base = numbersOf({QString()}, middle, surname);
            QCOMPARE(base.size(), 1);

            QSet<QString> expected;
            for (int i = 0; i < candidates.size(); ++i)
                if (!number || whole[i].nameNumber == QString::number(number)) expected.insert(candidates[i]);
            QHash<QString, int> place; // each name's first line
            for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i)
                place[candidates[i]] = i;
            QSet<QString> listed;
            for (const QJsonObject &o : found) {
                const QString first = o["firstName"].toString();
                const int i = place.value(first, -1);
                QVERIFY2(i >= 0, qPrintable(first));
                QCOMPARE(o["nameNumber"].toString(), whole[i].nameNumber);
                QCOMPARE(o["adds"].toArray().toVariantList(), addsFrom(base[0].counts, whole[i].counts));
                QCOMPARE(o["nameDay"].isNull(), !calendar);
                QCOMPARE(o["gender"].isNull(), !calendar);
                listed.insert(first);
            }
            QCOMPARE(listed, expected);
            QCOMPARE(found.size(), expected.size()); // each once
            // In Czech alphabetical order, case aside.
            QCollator czech{QLocale(QLocale::Czech, QLocale::Czechia)};
            czech.setCaseSensitivity(Qt::CaseInsensitive);
            for (qsizetype i = 1; i < found.size(); ++i) {
                const QString a = found[i - 1]["firstName"].toString();
                const QString b = found[i]["firstName"].toString();
                if (czech.compare(a, b) > 0) QFAIL(qPrintable(a + " / " + b));
            }
        }
    }

    void lineLayout()
    {
        const Run run = cli({"find", "--surname", "Novák", "--number", "5", "--female"});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // The first woman's name of the calendar for Novák and 5, in Czech order, field by field.
        QCOMPARE(
            lines.value(0),
            QByteArray(R"({"firstName":"Adéla","nameDay":"2.9.","gender":"F","nameNumber":"5","adds":[3]})"));
        for (const QJsonObject &o : objects(run.out)) {
            QCOMPARE(o["gender"].toString(), QString("F"));
            QCOMPARE(o["nameNumber"].toString(), QString("5"));
        }
    }

    void fillMissing()
    {
        const Run run = cli({"find", "--surname", "Novák", "--fill-missing", "--names", "-"},
                            QByteArray("Jan\nPetr\nAnna\nHugo\n"));
        QCOMPARE(run.status, 0);
        QStringList names;
        for (const QJsonObject &o : objects(run.out))
            names << o["firstName"].toString();
        QCOMPARE(names, QStringList({"Hugo", "Petr"})); // Jan and Anna bring no missing number
    }

    void refusedNamesOfAFile()
    {
        const Run run = cli({"find", "--surname", "Nová", "--names", "-"},
                            QByteArray("Eva\nAbcdefghijklmnopqrstu\n\xC3\x91uno\nEva\n  \nIvo\n"));
        QCOMPARE(run.status, 2); // as "numbers --csv" ends when a row was refused
        QCOMPARE(objects(run.out).size(), 2);
        QVERIFY(run.err.contains(
            QString::fromUtf8("řádek 2: jméno „Abcdefghijklmnopqrstu“ má víc než 20 znaků").toUtf8()));
        QVERIFY(run.err.contains(QString::fromUtf8("řádek 3: jméno „Ñuno“ má znak mimo").toUtf8()));
        QCOMPARE(run.err.count('\n'), 2);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no surname") << QStringList{"find"} << 64 << "chybí volba --surname";
        QTest::newRow("both genders") << QStringList{"find", "--surname", "X", "--female", "--male"} << 64
                                      << "--female a --male nelze použít spolu";
        QTest::newRow("unknown option") << QStringList{"find", "--surname", "X", "--count"} << 64 << "count";
        QTest::newRow("stray argument") << QStringList{"find", "--surname", "X", "Y"} << 64 << "Y";
        QTest::newRow("number 0") << QStringList{"find", "--surname", "X", "--number", "0"} << 2
                                  << "číslo jména je 1 až 9, ne 0";
        QTest::newRow("number 10") << QStringList{"find", "--surname", "X", "--number", "10"} << 2
                                   << "číslo jména je 1 až 9, ne 10";
        QTest::newRow("number text") << QStringList{"find", "--surname", "X", "--number", "pět"} << 2
                                     << "číslo jména je 1 až 9, ne pět";
        QTest::newRow("long surname") << QStringList{"find", "--surname", "Abcdefghijklmnopqrstu"} << 2
                                      << "Tak dlouhé příjmení není možné použít.";
        QTest::newRow("long middle name")
            << QStringList{"find", "--surname", "X", "--middle", "Abcdefghijklmnopqrstu"} << 2
            << "Příliš dlouhé jméno. Je nutné uvést kratší.";
        QTest::newRow("missing file")
            << QStringList{"find", "--surname", "X", "--names", "/nonexistent/names"} << 1
            << "soubor /nonexistent/names nelze přečíst";
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run run = cli(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err);
        QVERIFY(run.out.isEmpty());
    }

    void writeFailure()
    {
        const Run run = cli({"find", "--surname", "Novák"}, {}, "/dev/full");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("zorvandel-cli find: "), run.err);
    }
};

QTEST_GUILESS_MAIN(TestCliFind)
#include "tst_cli_find.moc"
