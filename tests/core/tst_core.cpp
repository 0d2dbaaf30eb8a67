#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/letter_values.h"
#include "core/person_record.h"
#include "core/reduction.h"

#include <QtTest>

#include <climits>

using namespace zv;

namespace {

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestCore : public QObject {
    Q_OBJECT

  private slots:
    void cp1250RoundTripsEveryByte()
    {
        for (int b = 1; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            QCOMPARE(bytes(cp1250::fromUnicode(cp1250::toUnicode(one))), bytes(one));
            QCOMPARE(bytes(cp1250::fromUtf8(cp1250::toUtf8(one))), bytes(one));
        }
    }

    void typingAtOnce()
    {
        TypedPerson person;
        QVERIFY(!typeAtOnce(person, {"Jan", "", "Nov\xC3\xA1k", "5", "12", "1970"}));
        const PersonRecord &r = person.record;
        QCOMPARE(r.surname, std::string("Nov\xE1k"));
        QCOMPARE(r.firstNameSum, 7);
        QCOMPARE(r.middleNameSum, 0);
        QCOMPARE(r.surnameSum, 18);
        QCOMPARE(r.surnameValueText, std::string("9"));
        QCOMPARE(r.middleNameValueText, std::string("X"));
        QCOMPARE(r.nameNumberText, std::string("7"));
        QCOMPARE(r.psycheNumberText, std::string("5"));
        QCOMPARE(r.destinyNumberText, std::string("7")); // 5121970: 25, then 7
        QCOMPARE(person.labels.text, (std::array<std::string, LabelCount>{"7", "X", "9", "7", "5", "7"}));
        QCOMPARE(person.namesExact, (std::array<bool, 3>{true, true, true}));

        // The same person given back for someone else keeps nothing of the first.
        QVERIFY(!typeAtOnce(person, {"", "\xD0\x98", "", "", "", "9"}));
        QCOMPARE(r.firstName, std::string());
        QCOMPARE(r.middleName, std::string("?"));
        QCOMPARE(r.firstNameSum, 0);
        QCOMPARE(r.nameNumberText, std::string("0")); // a name is there, though it counts nothing
        QCOMPARE(person.labels.text, (std::array<std::string, LabelCount>{"X", "X", "X", "0", "X", "9"}));
        QCOMPARE(person.namesExact, (std::array<bool, 3>{true, false, true}));
    }

    // Typing the dates at once, as the batch does, gives what checking them and their numbers one
    // by one give: for every combination of ordinary, edge and faulty texts.
    void typingDatesAtOnce()
    {
        const char *const texts[] = {"",   "0",  "00", "05", "5",   "9",    "10",   "12",   "13",
                                     "19", "29", "31", "32", "99",  "1970", "0000", "999",  "1",
                                     "5a", " 5", "+5", "-1", "123", "x",    "9999", "2026", "00000"};
        int accepted = 0;
        for (const char *day : texts)
            for (const char *month : texts)
                for (const char *year : texts) {
                    const QByteArray who = QByteArray(day) + "|" + month + "|" + year;
                    PersonNumbers atOnce;
                    const auto refusal = typeDateFields(day, month, year, atOnce);
                    const auto expected = checkDateFields(day, month, year);
                    QVERIFY2(refusal.has_value() == expected.has_value(), who.constData());
                    if (refusal) {
                        QVERIFY2(refusal->message == expected->message &&
                                     refusal->dateField == expected->dateField &&
                                     refusal->dateProblem == expected->dateProblem,
                                 who.constData());
                        continue;
                    }
                    ++accepted;
                    const PersonNumbers oneByOne = personNumbers({}, {}, {}, day, month, year);
                    QVERIFY2(atOnce.psycheNumber == oneByOne.psycheNumber, who.constData());
                    QVERIFY2(atOnce.destinyNumber == oneByOne.destinyNumber, who.constData());
                }
        QVERIFY(accepted > 1000);
        // Worked by hand: 5.12.1970 is 5121970, 25, then 7; 00.00.0000 is 0, shown "X".
        PersonNumbers numbers;
        QVERIFY(!typeDateFields("5", "12", "1970", numbers));
        QCOMPARE(numbers.psycheNumber, '5');
        QCOMPARE(numbers.destinyNumber, '7');
        QVERIFY(!typeDateFields("00", "00", "0000", numbers));
        QCOMPARE(numbers.psycheNumber, '0');
        QCOMPARE(numbers.destinyNumber, 'X');
    }

    void typingAtOnceRefuses()
    {
        TypedPerson person;
        // Names before dates, and each date's digits before its range.
        auto refusal = typeAtOnce(person, {"a", "", std::string(21, 'b'), "32", "5a", ""});
        QVERIFY(refusal && refusal->message == InputMessage::SurnameTooLong);
        refusal = typeAtOnce(person, {"a", "", "b", "32", "5a", ""});
        QVERIFY(refusal && refusal->message == InputMessage::DayOutOfRange);
        refusal = typeAtOnce(person, {"a", "", "b", "3", "5a", "2000"});
        QVERIFY(refusal && !refusal->message && refusal->dateField == DateField::Month &&
                refusal->dateProblem == DateTextProblem::NotDigits);
        refusal = typeAtOnce(person, {"a", "", "b", "3", "5", "20000"});
        QVERIFY(refusal && !refusal->message && refusal->dateField == DateField::Year &&
                refusal->dateProblem == DateTextProblem::TooLong);
        refusal = typeAtOnce(person, {"a", "", "b", "3", "13", ""});
        QVERIFY(refusal && refusal->message == InputMessage::MonthOutOfRange);
    }

    void cp1250Conversion_data()
    {
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("czech") << QString::fromUtf8("Žluťoučký kůň")
                               << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
        QTest::newRow("euro") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("cyrillic") << QString::fromUtf8("Иван") << QByteArray("????");
        QTest::newRow("emoji is one character") << QString::fromUtf8("a😀b") << QByteArray("a?b");
        QTest::newRow("german umlaut exists") << QString::fromUtf8("ä") << QByteArray("\xE4");
        QTest::newRow("latin ã is missing") << QString::fromUtf8("ã") << QByteArray("?");
        QTest::newRow("a question mark is one") << QString::fromUtf8("co?") << QByteArray("co?");
        QTest::newRow("undefined byte 81 as U+0081") << QString(QChar(0x81)) << QByteArray("\x81");
        QTest::newRow("quotes of the code page")
            << QString::fromUtf8("„ťˇ…“") << QByteArray("\x84\x9D\xA1\x85\x93");
    }
    void cp1250Conversion()
    {
        QFETCH(QString, unicode);
        QFETCH(QByteArray, expected);
        const std::u16string wide(reinterpret_cast<const char16_t *>(unicode.utf16()), unicode.size());
        QCOMPARE(bytes(cp1250::fromUnicode(std::u16string_view(wide))), expected);
        QCOMPARE(bytes(cp1250::fromUtf8(unicode.toStdString())), expected);
        // Into a text that held something longer: replaced, and exact when nothing became "?".
        std::string reused(40, 'x');
        const bool exact = cp1250::fromUtf8(unicode.toStdString(), reused);
        QCOMPARE(bytes(reused), expected);
        QCOMPARE(exact, expected.count('?') == unicode.count('?'));
    }

    void malformedUtf8BecomesQuestionMarks_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("lone continuation") << QByteArray("a\x80z") << QByteArray("a?z");
        QTest::newRow("truncated") << QByteArray("a\xC3") << QByteArray("a?");
        QTest::newRow("overlong") << QByteArray("\xC0\xAFz") << QByteArray("?z");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80x") << QByteArray("?x");
    }
    void malformedUtf8BecomesQuestionMarks()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        const std::string out = cp1250::fromUtf8(input.toStdString());
        QCOMPARE(bytes(out), expected);
        std::string reused;
        QVERIFY(!cp1250::fromUtf8(input.toStdString(), reused));
        QCOMPARE(bytes(reused), expected);
        // Whatever came in, what goes out again is valid UTF-8.
        QVERIFY(QString::fromUtf8(bytes(cp1250::toUtf8(out))).toUtf8() == bytes(cp1250::toUtf8(out)));
    }

    void letterValues_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("value");
        QTest::newRow("1") << "aAáÁjJsSšŠ" << 1;
        QTest::newRow("2") << "bBkKtT" << 2;
        QTest::newRow("3") << "cČčClLuUůúÚŮ" << 3;
        QTest::newRow("4") << "dDďĎmMvV" << 4;
        QTest::newRow("5") << "eEéěÉĚnňNŇwW" << 5;
        QTest::newRow("6") << "fFoOóÓxX" << 6;
        QTest::newRow("7") << "gGpPyýYÝ" << 7;
        QTest::newRow("8") << "hHqQzZžŽ" << 8;
        QTest::newRow("9") << "iIíÍrRřŘ" << 9;
        QTest::newRow("outside the table") << " -'.0123456789ťŤäöüł?" << 0;
    }
    void letterValues()
    {
        QFETCH(QString, letters);
        QFETCH(int, value);
        for (char c : cp(letters.toUtf8().constData()))
            QCOMPARE(letterValue(c), value);
    }

    void letterTableCoversExactlyItsLetters()
    {
        int valued = 0;
        for (int b = 0; b < 256; ++b) {
            const int v = letterValue(static_cast<char>(b));
            QVERIFY(v >= 0 && v <= 9);
            valued += v > 0;
        }
        QCOMPARE(valued, 10 + 6 + 12 + 8 + 12 + 8 + 8 + 8 + 8);
        // The basic Latin letters run a..i, j..r, s..z through the values in both cases.
        for (char c = 'a'; c <= 'z'; ++c) {
            QCOMPARE(letterValue(c), (c - 'a') % 9 + 1);
            QCOMPARE(letterValue(static_cast<char>(c - 'a' + 'A')), (c - 'a') % 9 + 1);
        }
    }

    void reduceNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("reduced");
        // 999999999: 81, then 9; 189: 18, then 9.
        const std::pair<int, int> cases[] = {
            {0, 0},        {9, 9},       {10, 1},      {11, 2},        {19, 1},  {22, 4},
            {29, 2},       {38, 2},      {99, 9},      {180, 9},       {-5, 5},  {5121970, 7},
            {31129999, 7}, {INT_MAX, 1}, {INT_MIN, 2}, {999999999, 9}, {189, 9}, {1000000000, 1}};
        for (auto [n, r] : cases)
            QTest::newRow(std::to_string(n).c_str()) << n << r;
    }
    void reduceNumber()
    {
        QFETCH(int, n);
        QFETCH(int, reduced);
        QCOMPARE(zv::reduceNumber(n), reduced);
    }

    void textToInt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("leading zero") << QByteArray("05") << 5;
        QTest::newRow("spaces and sign") << QByteArray("  -42x") << -42;
        QTest::newRow("plus") << QByteArray("+7") << 7;
        QTest::newRow("stops at non-digit") << QByteArray("12a3") << 12;
        QTest::newRow("int max") << QByteArray("2147483647") << INT_MAX;
        QTest::newRow("overflow saturates") << QByteArray("99999999999999999999999999") << INT_MAX;
        QTest::newRow("negative overflow") << QByteArray("-99999999999999999999") << INT_MIN;
        QTest::newRow("long run") << QByteArray(100000, '9') << INT_MAX;
        QTest::newRow("nine digits") << QByteArray("999999999") << 999999999;
        QTest::newRow("ten digits") << QByteArray("1000000000") << 1000000000;
        QTest::newRow("ten digits, saturated") << QByteArray("9999999999") << INT_MAX;
        QTest::newRow("digits, then a space") << QByteArray("31 2") << 31;
        QTest::newRow("a space first") << QByteArray(" 31") << 31;
    }
    void textToInt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(zv::textToInt(text.toStdString()), value);
    }

    void namesAndDates()
    {
        QCOMPARE(nameSum("Eva"), 10);
        QCOMPARE(zv::reduceNumber(nameSum("Eva")), 1);
        QCOMPARE(nameSum("Jan"), 7);
        QCOMPARE(nameSum(cp("Novák")), 18);
        QCOMPARE(nameNumber(7, 0, 18), 7);
        QCOMPARE(nameSum(cp("Ťapka")), 11);
        QCOMPARE(nameSum("123"), 0);
        QCOMPARE(nameSum("ch"), 3 + 8); // no value of its own: c, then h
        QCOMPARE(psycheNumber(28), 1);
        QCOMPARE(psycheNumber(31), 4);
        QCOMPARE(psycheNumber(9), 9);
        QCOMPARE(psycheNumber(0), 0);
        QCOMPARE(destinyNumber("5", "12", "1970"), 7);
        QCOMPARE(destinyNumber("5", "", ""), 5);
        QCOMPARE(destinyNumber("", "", ""), 0);
        QCOMPARE(destinyNumber("", "", "1970"), 8);
        QCOMPARE(destinyNumber("", "1", "2"), 3); // 12
        // The three are read as one text: up to its first non-digit, a leading space or sign first.
        QCOMPARE(destinyNumber("1", "a", "9"), 1);
        QCOMPARE(destinyNumber("19", "", "x5"), 1);
        QCOMPARE(destinyNumber(" 1", "2", ""), 3);
        QCOMPARE(destinyNumber("-4", "", ""), 4);
        QCOMPARE(destinyNumber("x", "1", "2"), 0);
        // 31129999: 43, then 7. Ten digits: 1212123456, 27, then 9; past the int range it is INT_MAX
        // (2147483647: 46, then 1).
        QCOMPARE(destinyNumber("31", "12", "9999"), 7);
        QCOMPARE(destinyNumber("12", "12", "123456"), 9);
        QCOMPARE(destinyNumber("99", "99", "999999"), 1);
        QCOMPARE(bytes(fullName("Jan", "", cp("Novák"))), bytes(cp("Jan  Novák")));
        QCOMPARE(bytes(fullName("", "", "")), QByteArray("  "));
        QCOMPARE(bytes(birthDateText("5", "12", "1970")), QByteArray("5.12.1970"));
        QCOMPARE(bytes(birthDateText("31", "1", "")), QByteArray("31.1.X"));
        QCOMPARE(bytes(birthDateText("", "1", "")), QByteArray("X.1.X"));
        QCOMPARE(bytes(birthDateText("", "", "")), QByteArray("X.X.X"));
        QCOMPARE(bytes(birthDateText("05", "", "")), QByteArray("05.X.X"));
    }

    void nameRules()
    {
        PersonRecord r;
        FieldUpdate u = nameChanged(r, NameField::First, "Jan");
        QCOMPARE(QString::fromStdString(*u[Label::FirstNameValue]), "7");
        QCOMPARE(QString::fromStdString(*u[Label::NameNumber]), "7");
        QVERIFY(!u[Label::MiddleNameValue] && !u[Label::PsycheNumber] && !u.message);
        QVERIFY(!u.redrawValueLabel);

        r.detailedMode = true;
        u = nameChanged(r, NameField::Surname, cp("Novák"));
        QCOMPARE(QString::fromStdString(*u[Label::SurnameValue]), "9");
        QCOMPARE(QString::fromStdString(*u[Label::NameNumber]), "7");
        QCOMPARE(r.surnameSum, 18);
        QVERIFY(u.redrawValueLabel);

        // Names without a countable letter: the value labels say X, the name number says 0.
        PersonRecord digits;
        u = nameChanged(digits, NameField::Middle, "123");
        QCOMPARE(QString::fromStdString(*u[Label::MiddleNameValue]), "X");
        QCOMPARE(QString::fromStdString(digits.middleNameValueText), "0");
        QCOMPARE(QString::fromStdString(*u[Label::NameNumber]), "0");

        // All three names emptied: the label shows X while the stored text stays 0.
        u = nameChanged(digits, NameField::Middle, "");
        QCOMPARE(QString::fromStdString(*u[Label::NameNumber]), "X");
        QCOMPARE(QString::fromStdString(digits.nameNumberText), "0");
    }

    void nameLengthLimits_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("message");
        QTest::newRow("first") << int(NameField::First) << int(InputMessage::FirstNameTooLong);
        QTest::newRow("middle") << int(NameField::Middle) << int(InputMessage::MiddleNameTooLong);
        QTest::newRow("surname") << int(NameField::Surname) << int(InputMessage::SurnameTooLong);
    }
    void nameLengthLimits()
    {
        QFETCH(int, field);
        QFETCH(int, message);
        PersonRecord r;
        QVERIFY(!nameChanged(r, NameField(field), std::string(20, 'a')).message);
        const FieldUpdate u = nameChanged(r, NameField(field), std::string(19, 'a') + cp("řž"));
        QCOMPARE(int(*u.message), message);
        QVERIFY(u.writeBackFields);
        const std::string kept = field == 0 ? r.firstName : field == 1 ? r.middleName : r.surname;
        QCOMPARE(bytes(kept), bytes(std::string(19, 'a') + cp("ř")));
    }

    void messageTexts_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("spaces");
        QTest::addColumn<QString>("words");
        QTest::newRow("first")
            << int(InputMessage::FirstNameTooLong) << 89
            << "Příliš dlouhé jméno. Uveďte kratší nebo ho rozdělte do dvou částí, z nichž "
               "druhou uveďte jako druhé jméno";
        QTest::newRow("middle") << int(InputMessage::MiddleNameTooLong) << 89
                                << "Příliš dlouhé jméno. Je nutné uvést kratší.";
        QTest::newRow("surname") << int(InputMessage::SurnameTooLong) << 89
                                 << "Tak dlouhé příjmení není možné použít.";
        QTest::newRow("day") << int(InputMessage::DayOutOfRange) << 89
                             << "Neznám měsíc s tolika dny. Uveďte prosím trochu reálný den v měsíci.";
        QTest::newRow("month")
            << int(InputMessage::MonthOutOfRange) << 0
            << "Asi jste se spletli, udávejte kalendářní měsíce, nikoliv platové. Pokud však "
               "ale máte tolik platových měsíců a shledáte tento program pro Vás užitečný, "
               "pošlete mi nějaké přebytečné peníze. Částky s více jak pěti nulami "
               "nepřijímám (i když...). Email:autor@zorvandel.cz";
        QTest::newRow("diagram") << int(InputMessage::NoNameForDiagram) << 87
                                 << "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.";
        QTest::newRow("male female") << int(InputMessage::NoNameForMaleFemaleDiagram) << 87
                                     << "Nemůžu vytvořit diagram jména, protože není uvedeno.";
        QTest::newRow("name number") << int(InputMessage::NoNameForNameNumber) << 87
                                     << "Nemůžu zobrazit informace o číslu jména, protože není zadáno.";
        QTest::newRow("psyche")
            << int(InputMessage::NoDayForPsycheNumber) << 87
            << "Nemůžu zobrazit informace o čísle psychiky, protože neexistuje údaj o dni v "
               "měsíci, kdy se osoba narodila.";
        QTest::newRow("destiny") << int(InputMessage::NoDateForDestinyNumber) << 87
                                 << "Nemůžu zobrazit informace o čísle osudu, neexistuje žádný údaj o dni "
                                    "narození.";
        QTest::newRow("html") << int(InputMessage::NoNameForHtmlPage) << 87
                              << "Vytvořit html stránku bez uvedení jména nemá valný smysl.";
    }
    void messageTexts()
    {
        QFETCH(int, message);
        QFETCH(int, spaces);
        QFETCH(QString, words);
        const std::string expected =
            std::string(static_cast<std::size_t>(spaces), ' ') + cp(words.toUtf8().constData());
        QCOMPARE(bytes(messageText(InputMessage(message))), bytes(expected));
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(messageWords(InputMessage(message)))), words);
    }

    void dayRules()
    {
        PersonRecord r;
        FieldUpdate u = dayChanged(r, "28");
        QCOMPARE(QString::fromStdString(*u[Label::PsycheNumber]), "1");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "1");
        u = dayChanged(r, "31");
        QCOMPARE(QString::fromStdString(*u[Label::PsycheNumber]), "4");
        QVERIFY(!u.message);
        u = dayChanged(r, "00");
        QCOMPARE(QString::fromStdString(*u[Label::PsycheNumber]), "0");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "X");
        QCOMPARE(QString::fromStdString(r.destinyNumberText), "X");

        // Day 32 is refused: message, the day is emptied and the empty-day rule runs.
        u = dayChanged(r, "32");
        QCOMPARE(int(*u.message), int(InputMessage::DayOutOfRange));
        QVERIFY(u.writeBackFields);
        QVERIFY(r.dayText.empty());
        QCOMPARE(QString::fromStdString(*u[Label::PsycheNumber]), "X");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "X");

        // Day 31 with month 2 is accepted without a word.
        QVERIFY(!dayChanged(r, "31").message);
        QVERIFY(!monthChanged(r, "2").message);
    }

    void emptyingTheDayRecomputesTheRest()
    {
        PersonRecord r;
        dayChanged(r, "5");
        monthChanged(r, "12");
        FieldUpdate u = yearChanged(r, "1970");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "7");
        QCOMPARE(QString::fromStdString(r.psycheNumberText), "5");

        u = dayChanged(r, "");
        QCOMPARE(QString::fromStdString(*u[Label::PsycheNumber]), "X");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "2"); // 12.1970
        QCOMPARE(QString::fromStdString(r.psycheNumberText), "X");
        QCOMPARE(QString::fromStdString(r.destinyNumberText), "2");

        monthChanged(r, "");
        u = yearChanged(r, "");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "X");
        u = dayChanged(r, "");
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "X");
        QCOMPARE(QString::fromStdString(r.destinyNumberText), "X");
    }

    void monthRules()
    {
        PersonRecord r;
        dayChanged(r, "5");
        yearChanged(r, "1970");
        FieldUpdate u = monthChanged(r, "12");
        QVERIFY(!u.message);
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "7");
        u = monthChanged(r, "13");
        QCOMPARE(int(*u.message), int(InputMessage::MonthOutOfRange));
        QVERIFY(u.writeBackFields);
        QVERIFY(r.monthText.empty());
        // Recomputed from day and year alone: 51970 -> 22 -> 4.
        QCOMPARE(QString::fromStdString(*u[Label::DestinyNumber]), "4");
        QVERIFY(!monthChanged(r, "0").message);
    }

    void commandRefusals()
    {
        PersonRecord r;
        const std::pair<Command, InputMessage> all[] = {
            {Command::NameDiagram, InputMessage::NoNameForDiagram},
            {Command::MaleFemaleDiagram, InputMessage::NoNameForMaleFemaleDiagram},
            {Command::NameNumber, InputMessage::NoNameForNameNumber},
            {Command::PsycheNumber, InputMessage::NoDayForPsycheNumber},
            {Command::DestinyNumber, InputMessage::NoDateForDestinyNumber},
            {Command::HtmlPage, InputMessage::NoNameForHtmlPage},
        };
        for (auto [command, message] : all)
            QCOMPARE(int(*refusalOf(command, r)), int(message));

        r.middleName = "Jan";
        for (Command c :
             {Command::NameDiagram, Command::MaleFemaleDiagram, Command::NameNumber, Command::HtmlPage})
            QVERIFY(!refusalOf(c, r));
        r.yearText = "1970";
        QVERIFY(!refusalOf(Command::DestinyNumber, r));
        QVERIFY(refusalOf(Command::PsycheNumber, r));
        r.dayText = "1";
        QVERIFY(!refusalOf(Command::PsycheNumber, r));
    }
};

QTEST_APPLESS_MAIN(TestCore)
#include "tst_core.moc"
