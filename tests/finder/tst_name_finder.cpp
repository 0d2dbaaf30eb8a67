// The name-day calendar, the finder's rule (the name number and the numbers a first name adds) and the
// reading of a user's own list of names.
#include "core/cp1250.h"
#include "core/name_days.h"
#include "core/name_finder.h"
#include "core/reduction.h"
#include "finder/name_list.h"
#include "finder/name_rows.h"
#include "platform/czech_order.h"
#include "platform/qt_text.h"

#include <QCollator>
#include <QRandomGenerator>

#include <QtTest>

#include <algorithm>
#include <numeric>

#include <unicode/ucol.h>
#include <unicode/uset.h>

namespace {

using namespace zv;

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

std::string fromUtf8(const QString &text)
{
    return cp1250::fromUtf8(text.toUtf8().toStdString());
}

// The names the table gives a day, joined with " a " as printed calendars join them.
QString namesOn(int day, int month)
{
    QStringList names;
    for (const NameDay &entry : nameDayCalendar())
        if (entry.day == day && entry.month == month) names << QString::fromUtf8(entry.name);
    return names.join(" a ");
}

QString addsOf(const std::string &first, const std::string &middle, const std::string &surname)
{
    FinderQuery query;
    query.middleName = middle;
    query.surname = surname;
    NameFinder finder(query);
    FinderRow row;
    if (!finder.evaluate({first, 0, 0, NameGender::Unknown}, row)) return "(left out)";
    return QString::fromStdString(addedNumbersText(row.adds));
}

// Random Windows-1250 text of length..maxLength characters, mostly letters (some of them counting 0),
// now and then any other byte but NUL.
std::string randomText(QRandomGenerator &random, int minLength, int maxLength)
{
    static const std::string letters = cp("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzžAÁCČDEHŘŠŤŽ -'");
    std::string text;
    const int length = random.bounded(minLength, maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += random.bounded(8) ? letters[random.bounded(static_cast<int>(letters.size()))]
                                  : static_cast<char>(random.bounded(1, 256));
    return text;
}

// What the main window shows for first name, middle name and surname typed into it, and the numbers
// the first name adds to the diagram of the other two: the finder's row, worked out the long way.
FinderRow typedRow(const std::string &first, const std::string &middle, const std::string &surname)
{
    PersonRecord record;
    nameChanged(record, NameField::Middle, middle);
    nameChanged(record, NameField::Surname, surname);
    const DiagramStats base = countDiagramLetters(fullName("", record.middleName, record.surname));
    FinderRow row;
    row.nameNumberText = *nameChanged(record, NameField::First, first)[Label::NameNumber];
    row.adds = addedNumbers(base, countDiagramLetters(record.fullName()));
    return row;
}

// Lines of a user's list that go every way the reading goes: plain, trimmed, composed, refused,
// blank, repeated, at every line end.
QByteArray generatedList(QRandomGenerator &random, int lines)
{
    static const QList<QByteArray> odd = {
        "  Jana \t",
        "\xC2\xA0"
        "Eva\xC2\xA0",
        "C\xCC\x8C"
        "enek",
        "\xE2\x80\x9EOta",
        "Ann\xC3\xB1",
        "\xFF\xFE",
        "Abcdefghijklmnopqrst",
        "Abcdefghijklmnopqrstu",
        "Abcdefghijklmnopqrst   ",
        "x\xC3",
        "\xC3\xA1\xCC\x81",
        "O\x01",
        QByteArray("Nul\0x", 5),
        "\xC0\xAFx",
        "\xE2\x80\x83",
    };
    static const QList<QByteArray> ends = {"\n", "\r\n", "\r"};
    QByteArray list = random.bounded(2) ? "\xEF\xBB\xBF" : "";
    QList<QByteArray> earlier;
    for (int i = 0; i < lines; ++i) {
        const int kind = random.bounded(20);
        QByteArray line;
        if (kind == 0)
            line = odd[random.bounded(static_cast<int>(odd.size()))];
        else if (kind == 1 && !earlier.isEmpty())
            line = earlier[random.bounded(static_cast<int>(earlier.size()))]; // a repeat
        else if (kind == 2 && !earlier.isEmpty())
            line = earlier[random.bounded(static_cast<int>(earlier.size()))].toUpper(); // in other case
        else if (kind == 3)
            line = " \t";
        else
            line = QByteArray::fromStdString(cp1250::toUtf8(randomText(random, 1, 12)));
        earlier << line;
        list += line + ends[random.bounded(static_cast<int>(ends.size()))];
    }
    return list;
}

} // namespace

class TestNameFinder : public QObject {
    Q_OBJECT

  private slots:
    // Days of the Czech civil calendar as it is published (a calendar on the wall, the daily press).
    void calendarDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("names");
        const struct {
            int day, month;
            const char *names;
        } days[] = {
            {2, 1, "Karina"},
            {5, 1, "Dalimil"},
            {31, 1, "Marika"},
            {1, 2, "Hynek"},
            {14, 2, "Valentýn"},
            {29, 2, "Horymír"},
            {14, 3, "Rút a Matylda"},
            {16, 3, "Elena a Herbert"},
            {19, 3, "Josef"},
            {29, 3, "Taťána"},
            {7, 4, "Heřman a Hermína"},
            {24, 4, "Jiří"},
            {26, 4, "Oto"},
            {2, 5, "Zikmund"},
            {24, 5, "Jana"},
            {31, 5, "Kamila"},
            {7, 6, "Iveta a Slavoj"},
            {24, 6, "Jan"},
            {29, 6, "Petr a Pavel"},
            {5, 7, "Cyril a Metoděj"},
            {10, 7, "Libuše a Amálie"},
            {20, 7, "Ilja"},
            {22, 7, "Magdaléna"},
            {15, 8, "Hana"},
            {30, 8, "Vladěna"},
            {1, 9, "Linda a Samuel"},
            {12, 9, "Marie"},
            {28, 9, "Václav"},
            {2, 10, "Olívie a Oliver"},
            {9, 10, "Štefan a Sára"},
            {27, 10, "Šarlota a Zoe"},
            {31, 10, "Štěpánka"},
            {14, 11, "Sáva"},
            {20, 11, "Nikola"},
            {28, 11, "René"},
            {7, 12, "Ambrož a Benjamín"},
            {15, 12, "Radana a Radan"},
            {24, 12, "Adam a Eva"},
            {26, 12, "Štěpán"},
            {31, 12, "Silvestr"},
            // Holidays without a name.
            {1, 1, ""},
            {6, 1, ""},
            {1, 5, ""},
            {8, 5, ""},
            {6, 7, ""},
            {28, 10, ""},
            {2, 11, ""},
            {25, 12, ""},
        };
        for (const auto &d : days)
            QTest::addRow("%d.%d.", d.day, d.month) << d.day << d.month << QString::fromUtf8(d.names);
    }
    void calendarDay()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, names);
        QCOMPARE(namesOn(day, month), names);
    }

    void everyOtherDayHasAName()
    {
        const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const QSet<QString> holidays = {"1.1", "6.1", "1.5", "8.5", "6.7", "28.10", "2.11", "25.12"};
        int named = 0;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= lengths[month - 1]; ++day) {
                const bool holiday = holidays.contains(QString("%1.%2").arg(day).arg(month));
                QVERIFY2(namesOn(day, month).isEmpty() == holiday,
                         qPrintable(QString("%1.%2.").arg(day).arg(month)));
                named += holiday ? 0 : 1;
            }
        QCOMPARE(named, 366 - 8);
        // Nothing outside the year, and every name once, but Petr, who has two days.
        QSet<QString> seen;
        for (const NameDay &entry : nameDayCalendar()) {
            QVERIFY(entry.month >= 1 && entry.month <= 12);
            QVERIFY(entry.day >= 1 && entry.day <= lengths[entry.month - 1]);
            QVERIFY2(!seen.contains(entry.name) || QByteArray(entry.name) == "Petr", entry.name);
            seen.insert(entry.name);
        }
        QCOMPARE(namesOn(22, 2), QString("Petr"));
    }

    void gender_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("gender");
        const int f = static_cast<int>(NameGender::Female);
        const int m = static_cast<int>(NameGender::Male);
        QTest::newRow("Jana") << "Jana" << f;
        QTest::newRow("Jan") << "Jan" << m;
        QTest::newRow("Nikola") << "Nikola" << f;
        QTest::newRow("Ilja") << "Ilja" << m;
        QTest::newRow("Sáva") << "Sáva" << m;
        QTest::newRow("Dagmar") << "Dagmar" << f;
        QTest::newRow("Miriam") << "Miriam" << f;
        QTest::newRow("René") << "René" << m;
        QTest::newRow("Zoe") << "Zoe" << f;
        QTest::newRow("Oto") << "Oto" << m;
        QTest::newRow("Vlasta") << "Vlasta" << f;
    }
    void gender()
    {
        QFETCH(QString, name);
        QFETCH(int, gender);
        const auto calendar = nameDayCalendar();
        const auto found = std::find_if(calendar.begin(), calendar.end(),
                                        [&](const NameDay &e) { return QString::fromUtf8(e.name) == name; });
        QVERIFY(found != calendar.end());
        QCOMPARE(static_cast<int>(found->gender), gender);
    }

    void nameDayTexts()
    {
        QCOMPARE(nameDayText(24, 4), std::string("24. 4."));
        QCOMPARE(nameDayText(24, 4, true), std::string("24.4."));
        QCOMPARE(nameDayText(0, 0), std::string());
        const auto &candidates = calendarCandidates();
        // Petr once, with his first day (22 February; 29 June is his other).
        QCOMPARE(candidates.size(), nameDayCalendar().size() - 1);
        const auto petr = std::find_if(candidates.begin(), candidates.end(),
                                       [](const NameCandidate &c) { return c.firstName == "Petr"; });
        QVERIFY(petr != candidates.end());
        QCOMPARE(petr->day, 22);
        QCOMPARE(petr->month, 2);
        QVERIFY(std::find_if(petr + 1, candidates.end(), [](const NameCandidate &c) {
                    return c.firstName == "Petr";
                }) == candidates.end());
        QCOMPARE(candidates.front().firstName, std::string("Karina"));
        // The calendar's names are the program's Windows-1250 texts: "Čestmír" is C8 ... ED ...
        QCOMPARE(candidates[5].firstName, std::string("\xC8"
                                                      "estm\xEDr"));
    }

    // Worked by hand from the letter table: a j s 1, b k t 2, c č l u 3, d m v 4, e n 5, f o x 6,
    // g p y 7, h z ž 8, i r ř 9.
    void adds_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("adds");
        // Novák: 5 6 4 1 2, so 3 7 8 9 are missing.
        QTest::newRow("Jan Novák: nothing new") << "Jan"
                                                << ""
                                                << "Novák"
                                                << "";
        QTest::newRow("Petr Novák") << "Petr"
                                    << ""
                                    << "Novák"
                                    << "7, 9";
        QTest::newRow("Lucie Novák") << "Lucie"
                                     << ""
                                     << "Novák"
                                     << "3, 9";
        QTest::newRow("Hugo Novák") << "Hugo"
                                    << ""
                                    << "Novák"
                                    << "3, 7, 8";
        QTest::newRow("Čeněk Novák") << "Čeněk"
                                     << ""
                                     << "Novák"
                                     << "3";
        // Marie brings the 9 already: Petr adds only the 7.
        QTest::newRow("Petr Marie Novák") << "Petr"
                                          << "Marie"
                                          << "Novák"
                                          << "7";
        // Without a surname every counted letter of the name is new.
        QTest::newRow("Eva alone") << "Eva"
                                   << ""
                                   << ""
                                   << "1, 4, 5";
        // Ť counts 0 and brings nothing; t counts 2.
        QTest::newRow("Ťu Bu") << "Ťu"
                               << ""
                               << "Bu"
                               << "";
        QTest::newRow("Ota Vu") << "Ota"
                                << ""
                                << "Vu"
                                << "1, 2, 6";
    }
    void adds()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, surname);
        QFETCH(QString, adds);
        QCOMPARE(addsOf(cp(first.toUtf8()), cp(middle.toUtf8()), cp(surname.toUtf8())), adds);
    }

    // The name number is the main window's label text for the three names.
    void nameNumberAndFilters()
    {
        FinderQuery query;
        query.surname = cp("Novák");
        NameFinder any(query);
        FinderRow row;
        QVERIFY(any.evaluate({"Jan", 24, 6, NameGender::Male}, row));
        QCOMPARE(row.nameNumberText, std::string("7")); // 1+1+5 + 5+6+4+1+2 = 25 -> 7
        QVERIFY(any.evaluate({"Petr", 22, 2, NameGender::Male}, row));
        QCOMPARE(row.nameNumberText, std::string("5")); // 23 + 18 = 41 -> 5

        query.nameNumber = 5;
        NameFinder five(query);
        QVERIFY(!five.evaluate({"Jan", 24, 6, NameGender::Male}, row));
        QVERIFY(five.evaluate({"Petr", 22, 2, NameGender::Male}, row));

        query.nameNumber = 0;
        query.genders = GenderFilter::Female;
        NameFinder women(query);
        QVERIFY(!women.evaluate({"Petr", 22, 2, NameGender::Male}, row));
        QVERIFY(women.evaluate({"Lucie", 13, 12, NameGender::Female}, row));
        QVERIFY(women.evaluate({"Petr", 0, 0, NameGender::Unknown}, row)); // a name of a user's list

        query.genders = GenderFilter::All;
        query.fillMissing = true;
        NameFinder filling(query);
        QVERIFY(!filling.evaluate({"Jan", 24, 6, NameGender::Male}, row));
        QVERIFY(filling.evaluate({"Petr", 22, 2, NameGender::Male}, row));

        // Nothing counts in "Ťťť" and no name is empty: the label shows 0, not "X".
        FinderQuery empty;
        NameFinder none(empty);
        QVERIFY(none.evaluate({"\x9D", 0, 0, NameGender::Unknown}, row));
        QCOMPARE(row.nameNumberText, std::string("0"));
    }

    // The finder works each name's row out in short; it is the row the main window's rules give.
    void evaluateAsTheWindowTypes()
    {
        QRandomGenerator random(1907);
        for (int q = 0; q < 40; ++q) {
            FinderQuery query;
            query.middleName = q % 3 ? std::string() : randomText(random, 1, 8);
            query.surname = q % 5 ? randomText(random, 1, 16) : std::string();
            query.nameNumber = q % 4 ? 0 : random.bounded(1, 10);
            query.fillMissing = q % 7 == 1;
            NameFinder finder(query);
            for (int i = 0; i < 500; ++i) {
                // Now and then a name longer than the field takes, or none at all.
                const std::string first = randomText(random, i % 50 ? 1 : 0, i % 30 ? 12 : 26);
                const FinderRow expected = typedRow(first, query.middleName, query.surname);
                bool kept = !query.nameNumber || expected.nameNumberText == std::to_string(query.nameNumber);
                bool adds = false;
                for (bool a : expected.adds)
                    adds = adds || a;
                kept = kept && (!query.fillMissing || adds);
                FinderRow row;
                const QByteArray shown = QByteArray::fromStdString(cp1250::toUtf8(first));
                QCOMPARE(finder.evaluate({first, 0, 0, NameGender::Unknown}, row), kept);
                if (!kept) continue;
                QVERIFY2(row.nameNumberText == expected.nameNumberText, shown.constData());
                QVERIFY2(row.adds == expected.adds, shown.constData());
                FinderMatch match;
                QVERIFY(finder.evaluate(first, NameGender::Unknown, match));
                QCOMPARE(std::string(1, match.nameNumber), expected.nameNumberText);
                QVERIFY(addedNumbers(match.adds) == expected.adds);
            }
        }
    }

    // Single lines of a list: what the field holds of each (UTF-8), or why it refuses it.
    void nameListLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name"); // empty: no name
        QTest::addColumn<int>("refusal");
        const int none = static_cast<int>(NameRefusal::None);
        const int tooLong = static_cast<int>(NameRefusal::TooLong);
        const int outside = static_cast<int>(NameRefusal::OutsideCodePage);
        QTest::newRow("letters") << QByteArray("Řehoř") << "Řehoř" << none;
        QTest::newRow("blanks trimmed") << QByteArray(" \t\vJana \f") << "Jana" << none;
        QTest::newRow("no-break spaces trimmed") << QByteArray("\xC2\xA0"
                                                               "Eva\xC2\xA0")
                                                 << "Eva" << none;
        QTest::newRow("no-break space inside") << QByteArray("Eva\xC2\xA0"
                                                             "Marie")
                                               << "Eva\u00A0Marie" << none;
        QTest::newRow("em space alone") << QByteArray("\xE2\x80\x83") << "" << none;
        QTest::newRow("three-byte character") << QByteArray("\xE2\x80\x9EOta") << "„Ota" << none;
        QTest::newRow("combining caron") << QByteArray("C\xCC\x8C"
                                                       "enek")
                                         << "Čenek" << none;
        QTest::newRow("control character") << QByteArray("O\x01") << "O\u0001" << none;
        QTest::newRow("twenty and blanks")
            << QByteArray("Abcdefghijklmnopqrst   ") << "Abcdefghijklmnopqrst" << none;
        QTest::newRow("twenty-one") << QByteArray("Abcdefghijklmnopqrstu") << "" << tooLong;
        QTest::newRow("twenty-one with an accent") << QByteArray("Ábcdefghijklmnopqrstu") << "" << tooLong;
        QTest::newRow("outside the code page") << QByteArray("Ann\xC3\xB1") << "" << outside;
        QTest::newRow("long and outside") << QByteArray("\xC3\xB1"
                                                        "bcdefghijklmnopqrstuvwxyz")
                                          << "" << outside;
        QTest::newRow("NUL") << QByteArray("Nul\0x", 5) << "" << outside;
        QTest::newRow("cut sequence") << QByteArray("x\xC3") << "" << outside;
        QTest::newRow("overlong form") << QByteArray("\xC0\xAFx") << "" << outside;
    }
    void nameListLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(int, refusal);
        for (const QByteArray &end : {QByteArray(), QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
            // The line last without an end, or before another line.
            const QByteArray file = "Ivo\n" + line + (end.isEmpty() ? QByteArray() : end + "Ema");
            const NameList list = readNameList(file, {}, false);
            const PackedNameList packed = readPackedNameList(file);
            QStringList names;
            for (const NameCandidate &c : list.names)
                names << toQString(c.firstName);
            QStringList expected = {"Ivo"};
            if (!name.isEmpty()) expected << name;
            if (!end.isEmpty()) expected << "Ema";
            QCOMPARE(names, expected);
            QCOMPARE(packed.size(), list.names.size());
            for (std::size_t i = 0; i < packed.size(); ++i) {
                QCOMPARE(std::string(packed.name(i)), list.names[i].firstName);
                QCOMPARE(QString::fromUtf8(packed.utf8(i)), names[static_cast<qsizetype>(i)]);
            }
            QCOMPARE(list.refused.size(),
                     std::size_t(refusal == static_cast<int>(NameRefusal::None) ? 0 : 1));
            QCOMPARE(packed.refused.size(), list.refused.size());
            if (refusal == static_cast<int>(NameRefusal::None)) continue;
            QCOMPARE(list.refused[0].line, 2);
            QCOMPARE(static_cast<int>(list.refused[0].reason), refusal);
            QCOMPARE(packed.refused[0].line, 2);
            QCOMPARE(static_cast<int>(packed.refused[0].reason), refusal);
        }
    }

    // The list read at once for one search holds what the window's reading holds, repeats kept.
    void packedListAsTheWindowReadsIt()
    {
        QRandomGenerator random(2210);
        for (int round = 0; round < 20; ++round) {
            const QByteArray file = generatedList(random, 400);
            const NameList list = readNameList(file, {}, false);
            const PackedNameList packed = readPackedNameList(file);
            QCOMPARE(packed.size(), list.names.size());
            for (std::size_t i = 0; i < packed.size(); ++i) {
                QCOMPARE(std::string(packed.name(i)), list.names[i].firstName);
                QCOMPARE(std::string(packed.utf8(i)), cp1250::toUtf8(list.names[i].firstName));
            }
            QCOMPARE(packed.refused.size(), list.refused.size());
            for (std::size_t i = 0; i < packed.refused.size(); ++i) {
                QCOMPARE(packed.refused[i].line, list.refused[i].line);
                QCOMPARE(packed.refused[i].text, list.refused[i].text);
                QCOMPARE(packed.refused[i].reason, list.refused[i].reason);
            }
        }
    }

    // A long list's rows, found and sorted on one thread or several, are the rows of the candidates
    // in the same order.
    void searchListAsRows_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("lines");
        QTest::newRow("one thread") << 1 << 30000;
        QTest::newRow("four threads") << 4 << 30000;
        QTest::newRow("sixteen threads, many pieces") << 16 << 70000;
        QTest::newRow("two byte order marks") << 4 << 0;
    }
    void searchListAsRows()
    {
        QFETCH(int, threads);
        QFETCH(int, lines);
        QRandomGenerator random(static_cast<quint32>(31 + threads + lines));
        // A second byte order mark is a character of the first line (outside the code page).
        const QByteArray file = lines ? generatedList(random, lines)
                                      : "\xEF\xBB\xBF\xEF\xBB\xBF"
                                        "Eva\nIvo\n" +
                                            generatedList(random, 20000).replace("\xEF\xBB\xBF", "");
        const NameList list = readNameList(file, {}, false);
        for (int number : {0, 3}) {
            FinderQuery query;
            query.surname = cp("Nováková");
            query.nameNumber = number;
            const FinderRows expected = findRows(list.names, query);
            const ListSearch search = searchList(file, query, threads);
            if (lines >= 70000) QVERIFY(search.pieces.size() > 8);
            std::vector<std::size_t> before = {0}; // the names of the pieces before each
            for (const PackedNameList &piece : search.pieces)
                before.push_back(before.back() + piece.size());
            QCOMPARE(before.back(), list.names.size());
            QCOMPARE(search.rows.size(), expected.rows.size());
            for (std::size_t i = 0; i < search.rows.size(); ++i) {
                const ListSearch::Row &row = search.rows[i];
                QCOMPARE(before[row.piece] + row.name, expected.rows[i].candidate);
                QCOMPARE(std::string(search.utf8(row)),
                         cp1250::toUtf8(list.names[expected.rows[i].candidate].firstName));
                QCOMPARE(std::string(1, row.match.nameNumber), expected.rows[i].row.nameNumberText);
                QVERIFY(addedNumbers(row.match.adds) == expected.rows[i].row.adds);
            }
            QCOMPARE(search.refused.size(), list.refused.size());
            for (std::size_t i = 0; i < search.refused.size(); ++i) {
                QCOMPARE(search.refused[i].line, list.refused[i].line);
                QCOMPARE(search.refused[i].text, list.refused[i].text);
                QCOMPARE(search.refused[i].reason, list.refused[i].reason);
            }
            if (!lines) QCOMPARE(list.refused.front().line, 1); // the first line, with the second mark
        }
    }

    // Sorted on several threads, texts keep the order of one thread: by the Czech order, then (texts
    // equal in it) by their bytes, then by their places.
    void czechOrderOnThreads()
    {
        QRandomGenerator random(404);
        std::vector<std::string> texts;
        for (int i = 0; i < 40000; ++i) {
            if (i % 10 == 9)
                texts.push_back(texts[static_cast<std::size_t>(random.bounded(i))]); // the same again
            else if (i % 10 == 8)
                texts.push_back(QByteArray::fromStdString(texts[static_cast<std::size_t>(random.bounded(i))])
                                    .toUpper()
                                    .toStdString());
            else
                texts.push_back(randomText(random, 1, i % 100 ? 10 : 30));
        }
        // Some of the bytes are no letters of names: the list takes ICU's keys, on the threads.
        QVERIFY(!std::all_of(texts.begin(), texts.end(),
                             [](const std::string &t) { return czechOrderWithoutIcu(t); }));
        const std::vector<std::size_t> one = czechOrder(texts);
        for (int threads : {2, 5, 15})
            QVERIFY(czechOrder(texts, threads) == one);
        for (std::size_t i = 1; i < one.size(); ++i) {
            const QString a = toQString(texts[one[i - 1]]);
            const QString b = toQString(texts[one[i]]);
            const int order = czechCompare(a, b);
            if (order > 0 || (order == 0 && texts[one[i - 1]] > texts[one[i]]))
                QFAIL(qPrintable(a + " / " + b));
        }
    }

    // A list of the characters of names is sorted by keys made without ICU: in ICU's order all the
    // same, for every text of one, two or three of them and for long ones, and among texts whose keys
    // ICU makes.
    void czechOrderWithoutIcuKeys()
    {
        std::string alphabet;
        for (int byte = 1; byte < 256; ++byte)
            if (czechOrderWithoutIcu(std::string(1, static_cast<char>(byte))))
                alphabet += static_cast<char>(byte);
        for (char c : cp("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzžAÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ"
                         "äöüłĺľŕőűąęśźżćńçşţăâîôëÄÖÜŁĹĽŔ0123456789 -'.,"))
            QVERIFY2(alphabet.find(c) != std::string::npos, cp1250::toUtf8(std::string(1, c)).c_str());
        QVERIFY(czechOrderWithoutIcu(cp("Chrudoš Nováček-Ďurďa")));
        QVERIFY(!czechOrderWithoutIcu(cp("Paul·la"))); // a contraction of ICU's (l·)
        QVERIFY(czechOrderWithoutIcu(cp("cH ch CH Ch")));

        std::vector<std::string> texts;
        for (char a : alphabet) {
            texts.push_back(std::string(1, a));
            for (char b : alphabet)
                texts.push_back(std::string{a, b});
        }
        const std::string few = cp("cChHaáÁAzž -\xAD\x01.");
        for (char a : few)
            for (char b : few)
                for (char c : few)
                    texts.push_back(std::string{a, b, c});
        QRandomGenerator random(1250);
        for (int i = 0; i < 20000; ++i) {
            std::string text;
            const int length = random.bounded(1, 21);
            for (int k = 0; k < length; ++k)
                text += random.bounded(3) ? few[random.bounded(static_cast<int>(few.size()))]
                                          : alphabet[random.bounded(static_cast<int>(alphabet.size()))];
            texts.push_back(text);
        }
        QVERIFY(std::all_of(texts.begin(), texts.end(),
                            [](const std::string &t) { return czechOrderWithoutIcu(t); }));

        // ICU's order (by its own keys, which sort as it compares), then the bytes, then the places.
        UErrorCode status = U_ZERO_ERROR;
        UCollator *collator = ucol_open("cs_CZ", &status);
        ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        QVERIFY(U_SUCCESS(status));
        std::vector<std::string> icuKeys;
        std::vector<QString> unicode;
        for (const std::string &text : texts) {
            unicode.push_back(toQString(text));
            std::uint8_t key[256];
            const int32_t size =
                ucol_getSortKey(collator, reinterpret_cast<const UChar *>(unicode.back().utf16()),
                                static_cast<int32_t>(unicode.back().size()), key, sizeof key);
            QVERIFY(size > 0 && size <= static_cast<int32_t>(sizeof key));
            icuKeys.emplace_back(key, key + size);
        }
        ucol_close(collator);
        std::vector<std::size_t> expected(texts.size());
        std::iota(expected.begin(), expected.end(), std::size_t(0));
        std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
            if (icuKeys[a] != icuKeys[b]) return icuKeys[a] < icuKeys[b];
            if (texts[a] != texts[b]) return texts[a] < texts[b];
            return a < b;
        });
        const std::vector<std::size_t> order = czechOrder(texts);
        QCOMPARE(order.size(), expected.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] != expected[i]) QFAIL(qPrintable(unicode[order[i]] + " / " + unicode[expected[i]]));
    }

    // The keys made without ICU know the characters that ICU's Czech order joins (contractions), among
    // those of the code page: "ch" in every case, which they join too, and l or L with a middle dot,
    // which they leave to ICU.
    void czechContractionsOfTheCodePage()
    {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *collator = ucol_open("cs_CZ", &status);
        QVERIFY(U_SUCCESS(status));
        USet *contractions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
        QVERIFY(U_SUCCESS(status));
        QStringList inCodePage;
        for (int32_t i = 0; i < uset_getItemCount(contractions); ++i) {
            UChar32 first = 0;
            UChar32 last = 0;
            UChar text[64];
            const int32_t length = uset_getItem(contractions, i, &first, &last, text, 64, &status);
            if (length <= 0) continue;
            const std::u16string_view unicode(reinterpret_cast<const char16_t *>(text),
                                              static_cast<std::size_t>(length));
            if (cp1250::fromUnicode(unicode).find('?') == std::string::npos)
                inCodePage << QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size()));
        }
        uset_close(contractions);
        ucol_close(collator);
        inCodePage.sort();
        QCOMPARE(inCodePage, QStringList({"CH", "Ch", "L·", "cH", "ch", "l·"}));
    }

    void rowsInCzechOrder()
    {
        FinderQuery query;
        query.surname = cp("Nová");
        std::vector<NameCandidate> candidates;
        for (const char *name : {"Chrudoš", "Cyril", "Hugo", "Čeněk", "Dan", "Ivo", "cecilie"})
            candidates.push_back({cp(name), 0, 0, NameGender::Unknown});
        const char *expected[] = {"cecilie", "Cyril", "Čeněk", "Dan", "Hugo", "Chrudoš", "Ivo"};
        for (const FinderRows &rows :
             {findRows(candidates, query), findRows(candidates, alphabeticalOrder(candidates), query)}) {
            QCOMPARE(rows.rows.size(), std::size_t(7));
            for (std::size_t i = 0; i < 7; ++i)
                QCOMPARE(cp1250::toUtf8(candidates[rows.rows[i].candidate].firstName),
                         std::string(expected[i]));
        }
    }

    // The order is Qt's Czech collator's without regard to case, computed through sort keys.
    void czechOrderAsQtCollates()
    {
        QCollator collator{QLocale(QLocale::Czech, QLocale::Czechia)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const QStringList words = {
            "Chrudoš", "Cyril", "hugo",  "Hugo",  "Čeněk", "Cenek",    "Ceněk", "ábel", "Abel", "Řehoř",
            "Rudolf",  "Šárka", "Sára",  "Žofie", "Zora",  "Ťu",       "Tu",    "Ch",   "C",    "H",
            "Iva",     "Íva",   "Ivana", "ivo",   "Ďas",   "Dana",     "Ůl",    "Ul",   "Úl",   "Ema",
            "Éma",     "Ěma",   "a-b",   "ab",    "a b",   "Jan Petr", "Jana"};
        std::vector<std::string> texts;
        for (const QString &w : words)
            texts.push_back(fromUtf8(w));
        const std::vector<std::size_t> order = czechOrder(texts);
        QCOMPARE(order.size(), texts.size());
        for (std::size_t i = 1; i < order.size(); ++i) {
            const QString &a = words[static_cast<qsizetype>(order[i - 1])];
            const QString &b = words[static_cast<qsizetype>(order[i])];
            QVERIFY2(collator.compare(a, b) <= 0, qPrintable(a + " / " + b));
            QVERIFY2(czechCompare(a, b) <= 0, qPrintable(a + " / " + b));
        }
        for (const QString &a : words)
            for (const QString &b : words) {
                const int qt = collator.compare(a, b);
                const int ours = czechCompare(a, b);
                QVERIFY2((qt < 0) == (ours < 0) && (qt > 0) == (ours > 0), qPrintable(a + " / " + b));
            }
    }

    void nameListFromFile()
    {
        const QByteArray file = "\xEF\xBB\xBF"
                                "Kevin\r\n"
                                "  Nelly \t\n"
                                "\n"
                                "   \n"
                                "Kevin\n"
                                "Jana\n"                  // in the calendar already
                                "Abcdefghijklmnopqrstu\n" // 21 characters
                                "Abcdefghijklmnopqrst\n"  // 20: taken
                                "Ñuño\n"                  // Ñ is not in Windows-1250
                                "C\xCC\x8C"
                                "enek\r"                // C and a combining caron: Č
                                "Řehořová-Žlutá Jana\n" // 19 characters, 4 of them two bytes
                                "\xFF\xFEx\n";          // not UTF-8
        const NameList list = readNameList(file, firstNamesOf(calendarCandidates()));
        QStringList names;
        for (const NameCandidate &c : list.names) {
            names << QString::fromStdString(cp1250::toUtf8(c.firstName));
            QCOMPARE(c.day, 0);
            QCOMPARE(c.gender, NameGender::Unknown);
        }
        QCOMPARE(names,
                 QStringList({"Kevin", "Nelly", "Abcdefghijklmnopqrst", "Čenek", "Řehořová-Žlutá Jana"}));
        QCOMPARE(list.repeats, std::size_t(2));
        QCOMPARE(list.refused.size(), std::size_t(3));
        QCOMPARE(list.refused[0].line, 7);
        QCOMPARE(list.refused[0].reason, NameRefusal::TooLong);
        QCOMPARE(list.refused[1].line, 9);
        QCOMPARE(QString::fromStdString(list.refused[1].text), QString("Ñuño"));
        QCOMPARE(list.refused[1].reason, NameRefusal::OutsideCodePage);
        QCOMPARE(list.refused[2].line, 12);
        QCOMPARE(list.refused[2].reason, NameRefusal::OutsideCodePage);
    }
};

QTEST_APPLESS_MAIN(TestNameFinder)
#include "tst_name_finder.moc"
