#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "descriptions/text_sources.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <climits>
#include <set>

using namespace zv;

namespace {

enum class Table { NameNumber, Psyche, Destiny };

// The four ways a text refers to a number.
enum class Form { NameNumber, Psyche, Destiny, Plain };

struct Reference {
    Form form;
    int digit;
};

struct Markup {
    std::vector<Reference> references;
    QString error; // empty when every bracket is one of the four forms with a digit 1..9
};

// Reads the bracket markup: ((n)) name number, {n} psyche number, [n] destiny number, (n) a number as
// such. Any other use of a bracket is an error, so a stray parenthesis in the prose shows up too.
Markup readMarkup(const std::string &text)
{
    Markup m;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto isDigit = [](char c) { return c >= '1' && c <= '9'; };
    const auto fail = [&](std::size_t i, const char *what) {
        m.error = QString("%1 at %2: ...%3...")
                      .arg(what)
                      .arg(i)
                      .arg(QString::fromStdString(cp1250::toUtf8(text.substr(i >= 10 ? i - 10 : 0, 24))));
        return m;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '(' && at(i + 1) == '(') {
            if (!isDigit(at(i + 2)) || at(i + 3) != ')' || at(i + 4) != ')')
                return fail(i, "malformed (( ))");
            m.references.push_back({Form::NameNumber, at(i + 2) - '0'});
            i += 5;
        } else if (c == '(' || c == '{' || c == '[') {
            const char close = c == '(' ? ')' : c == '{' ? '}' : ']';
            if (!isDigit(at(i + 1)) || at(i + 2) != close) return fail(i, "malformed bracket");
            const Form form = c == '(' ? Form::Plain : c == '{' ? Form::Psyche : Form::Destiny;
            m.references.push_back({form, at(i + 1) - '0'});
            i += 3;
        } else if (c == ')' || c == '}' || c == ']') {
            return fail(i, "closing bracket without its opening");
        } else {
            ++i;
        }
    }
    return m;
}

const char *formName(Form form)
{
    switch (form) {
    case Form::NameNumber:
        return "((n))";
    case Form::Psyche:
        return "{n}";
    case Form::Destiny:
        return "[n]";
    case Form::Plain:
        return "(n)";
    }
    return "?";
}

struct TableFacts {
    const char *name;
    int minLength;
    int maxLength;
    std::set<Form> allowedForms;
};

TableFacts facts(Table table)
{
    switch (table) {
    case Table::NameNumber:
        return {"name number", 254, 477, {Form::NameNumber, Form::Psyche, Form::Destiny, Form::Plain}};
    case Table::Psyche:
        return {"psyche", 243, 589, {Form::Psyche, Form::Plain}};
    case Table::Destiny:
        return {"destiny", 985, 1304, {Form::Destiny, Form::Psyche, Form::Plain}};
    }
    return {};
}

std::vector<std::string> tableOf(Table table)
{
    switch (table) {
    case Table::NameNumber:
        return {nameNumberTexts().begin(), nameNumberTexts().end()};
    case Table::Psyche:
        return {psycheTexts().begin(), psycheTexts().end()};
    case Table::Destiny:
        return {destinyTexts().begin(), destinyTexts().end()};
    }
    return {};
}

const char *sourceOf(Table table, int key)
{
    const auto index = static_cast<std::size_t>(key);
    switch (table) {
    case Table::NameNumber:
        return texts::NameNumberTextsUtf8[index];
    case Table::Psyche:
        return texts::PsycheTextsUtf8[index];
    case Table::Destiny:
        return texts::DestinyTextsUtf8[index];
    }
    return nullptr;
}

// The number a text is about: its key, except that a day speaks of the psyche number it reduces to.
Reference ownNumber(Table table, int key)
{
    switch (table) {
    case Table::NameNumber:
        return {Form::NameNumber, key};
    case Table::Psyche:
        return {Form::Psyche, reduceNumber(key)};
    case Table::Destiny:
        return {Form::Destiny, key};
    }
    return {};
}

int characters(const std::string &cp1250Text)
{
    return static_cast<int>(cp1250::toUnicode(cp1250Text).size());
}

QString show(const std::string &cp1250Text)
{
    return QString::fromStdString(cp1250::toUtf8(cp1250Text));
}

void addEveryText()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("key");
    for (Table table : {Table::NameNumber, Table::Psyche, Table::Destiny}) {
        const int slotCount = static_cast<int>(tableOf(table).size());
        for (int key = 1; key < slotCount; ++key)
            QTest::addRow("%s %d", facts(table).name, key) << table << key;
    }
}

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &arguments)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) qFatal("zorvandel-cli did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

Q_DECLARE_METATYPE(Table)

class TestDescriptions : public QObject {
    Q_OBJECT

  private slots:
    void tableSizes()
    {
        QCOMPARE(nameNumberTexts().size(), std::size_t(10));
        QCOMPARE(psycheTexts().size(), std::size_t(32));
        QCOMPARE(destinyTexts().size(), std::size_t(10));
    }

    void slotZeroIsEmpty()
    {
        QVERIFY(nameNumberTexts()[0].empty());
        QVERIFY(psycheTexts()[0].empty());
        QVERIFY(destinyTexts()[0].empty());
        QVERIFY(nameNumberText(0).empty());
        QVERIFY(psycheText(0).empty());
        QVERIFY(destinyText(0).empty());
    }

    void lengthWithinRange_data() { addEveryText(); }
    void lengthWithinRange()
    {
        QFETCH(Table, table);
        QFETCH(int, key);
        const TableFacts f = facts(table);
        const std::string text = tableOf(table)[static_cast<std::size_t>(key)];
        const int length = characters(text);
        if (length < f.minLength || length > f.maxLength)
            QFAIL(qPrintable(
                QString("%1 characters, not within %2..%3").arg(length).arg(f.minLength).arg(f.maxLength)));
    }

    void markupOfItsTable_data() { addEveryText(); }
    void markupOfItsTable()
    {
        QFETCH(Table, table);
        QFETCH(int, key);
        const TableFacts f = facts(table);
        const Markup m = readMarkup(tableOf(table)[static_cast<std::size_t>(key)]);
        if (!m.error.isEmpty()) QFAIL(qPrintable(m.error));
        for (const Reference &r : m.references) {
            if (!f.allowedForms.count(r.form))
                QFAIL(
                    qPrintable(QString("%1 does not belong in a %2 text").arg(formName(r.form)).arg(f.name)));
        }
        // The text speaks about its own number.
        const Reference own = ownNumber(table, key);
        const bool mentionsOwn =
            std::any_of(m.references.begin(), m.references.end(),
                        [&](const Reference &r) { return r.form == own.form && r.digit == own.digit; });
        if (!mentionsOwn) QFAIL(qPrintable(QString("no %1 with %2").arg(formName(own.form)).arg(own.digit)));
    }

    // Taken together, the texts of a table use every form their table allows.
    void everyAllowedFormIsUsed_data()
    {
        QTest::addColumn<Table>("table");
        QTest::newRow("name number") << Table::NameNumber;
        QTest::newRow("psyche") << Table::Psyche;
        QTest::newRow("destiny") << Table::Destiny;
    }
    void everyAllowedFormIsUsed()
    {
        QFETCH(Table, table);
        std::set<Form> used;
        for (const std::string &text : tableOf(table))
            for (const Reference &r : readMarkup(text).references)
                used.insert(r.form);
        for (Form form : facts(table).allowedForms)
            QVERIFY2(used.count(form), formName(form));
    }

    void forbiddenCharacters_data() { addEveryText(); }
    void forbiddenCharacters()
    {
        QFETCH(Table, table);
        QFETCH(int, key);
        const std::string text = tableOf(table)[static_cast<std::size_t>(key)];
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '<' || c == '>' || c == '&' || c == '"' || c < 0x20 || c == 0x7f)
                QFAIL(qPrintable(QString("character %1 at %2").arg(int(c)).arg(i)));
        }
        QVERIFY2(text.front() != ' ' && text.back() != ' ', "space at an end of the paragraph");
        QVERIFY2(text.find("  ") == std::string::npos, "two spaces in a row");
    }

    // Every character of the source exists in Windows-1250: converting back gives the source unchanged,
    // so no letter was replaced by '?'.
    void survivesWindows1250_data() { addEveryText(); }
    void survivesWindows1250()
    {
        QFETCH(Table, table);
        QFETCH(int, key);
        const std::string text = tableOf(table)[static_cast<std::size_t>(key)];
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(text)), QString::fromUtf8(sourceOf(table, key)));
    }

    void textsOfATableDiffer_data()
    {
        QTest::addColumn<Table>("table");
        QTest::newRow("name number") << Table::NameNumber;
        QTest::newRow("psyche") << Table::Psyche;
        QTest::newRow("destiny") << Table::Destiny;
    }
    void textsOfATableDiffer()
    {
        QFETCH(Table, table);
        const std::vector<std::string> texts = tableOf(table);
        for (std::size_t a = 1; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                QVERIFY2(texts[a] != texts[b],
                         qPrintable(QString("slots %1 and %2 are the same").arg(a).arg(b)));
    }

    // Days of one psyche number each have a paragraph of their own.
    void daysOfOnePsycheNumberDiffer()
    {
        QCOMPARE(reduceNumber(2), reduceNumber(29));
        QVERIFY(!psycheText(2).empty());
        QVERIFY(psycheText(2) != psycheText(29));
        QVERIFY(psycheText(1) != psycheText(10));
        QVERIFY(psycheText(19) != psycheText(28));
    }

    void lookupsGiveTheTableEntries()
    {
        for (int n = 0; n <= 9; ++n) {
            QCOMPARE(&nameNumberText(n), &nameNumberTexts()[static_cast<std::size_t>(n)]);
            QCOMPARE(&destinyText(n), &destinyTexts()[static_cast<std::size_t>(n)]);
        }
        for (int d = 0; d <= 31; ++d)
            QCOMPARE(&psycheText(d), &psycheTexts()[static_cast<std::size_t>(d)]);
    }

    void keysOutsideTheTables_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("32") << 32;
        QTest::newRow("100") << 100;
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void keysOutsideTheTables()
    {
        QFETCH(int, key);
        if (key < 0 || key > 9) {
            QVERIFY(nameNumberText(key).empty());
            QVERIFY(destinyText(key).empty());
        }
        if (key < 0 || key > 31) QVERIFY(psycheText(key).empty());
    }

    void planets_data()
    {
        QTest::addColumn<int>("nameNumber");
        QTest::addColumn<QString>("planet");
        QTest::newRow("0") << 0 << "chyba";
        QTest::newRow("1") << 1 << "Slunce";
        QTest::newRow("2") << 2 << "Měsíc";
        QTest::newRow("3") << 3 << "Mars";
        QTest::newRow("4") << 4 << "Merkur";
        QTest::newRow("5") << 5 << "Jupiter";
        QTest::newRow("6") << 6 << "Venuše a Uran";
        QTest::newRow("7") << 7 << "Saturn";
        QTest::newRow("8") << 8 << "Pluto";
        QTest::newRow("9") << 9 << "Neptun";
        QTest::newRow("10") << 10 << "chyba";
        QTest::newRow("-1") << -1 << "chyba";
        QTest::newRow("INT_MIN") << INT_MIN << "chyba";
        QTest::newRow("INT_MAX") << INT_MAX << "chyba";
    }
    void planets()
    {
        QFETCH(int, nameNumber);
        QFETCH(QString, planet);
        // Stored as Windows-1250 like every text: "Měsíc" holds the bytes of ě and í.
        QCOMPARE(show(planetName(nameNumber)), planet);
        QCOMPARE(QByteArray::fromStdString(planetName(nameNumber)),
                 QByteArray::fromStdString(cp1250::fromUtf8(planet.toStdString())));
    }

    // The reader of the markup that the checks above rely on.
    void markupReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("forms"); // one letter per reference: N, P, D or C
        QTest::newRow("all four") << "a ((3)) b {2} c [7] d (5)." << true << "NPDC";
        QTest::newRow("adjacent") << "((1))[1]{9}(9)" << true << "NDPC";
        QTest::newRow("no markup") << "Bez čísel, jen slova." << true << "";
        QTest::newRow("zero") << "číslo (0)" << false << "";
        QTest::newRow("two digits") << "den (10)" << false << "";
        QTest::newRow("name unclosed") << "((3) a" << false << "";
        QTest::newRow("triple") << "(((3)))" << false << "";
        QTest::newRow("mixed pair") << "{3]" << false << "";
        QTest::newRow("letter inside") << "[a]" << false << "";
        QTest::newRow("unclosed at end") << "konec [7" << false << "";
        QTest::newRow("stray closing") << "jedna 1) dvě" << false << "";
        QTest::newRow("prose in parentheses") << "slovo (poznámka) slovo" << false << "";
        QTest::newRow("space inside") << "{ 2}" << false << "";
    }
    void markupReader()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, forms);
        const Markup m = readMarkup(cp1250::fromUtf8(text.toStdString()));
        QCOMPARE(m.error.isEmpty(), valid);
        if (!valid) return;
        QString found;
        for (const Reference &r : m.references)
            found += r.form == Form::NameNumber ? 'N'
                     : r.form == Form::Psyche   ? 'P'
                     : r.form == Form::Destiny  ? 'D'
                                                : 'C';
        QCOMPARE(found, forms);
    }

    void cliPrintsEveryText()
    {
        const Run r = cli({"texts"});
        QCOMPARE(r.status, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        const QJsonObject o = doc.object();

        int filled = 0;
        for (Table table : {Table::NameNumber, Table::Psyche, Table::Destiny}) {
            const char *key = table == Table::NameNumber ? "nameNumberTexts"
                              : table == Table::Psyche   ? "psycheTexts"
                                                         : "destinyTexts";
            const TableFacts f = facts(table);
            const std::vector<std::string> expected = tableOf(table);
            QVERIFY2(o[key].isArray(), key);
            const QJsonArray array = o[key].toArray();
            QCOMPARE(array.size(), qsizetype(expected.size()));
            QCOMPARE(array[0].toString(), QString());
            for (qsizetype i = 1; i < array.size(); ++i) {
                const QString text = array[i].toString();
                // Every character of these texts is in the basic plane, so QString counts characters.
                QVERIFY2(text.size() >= f.minLength && text.size() <= f.maxLength,
                         qPrintable(QString("%1 %2: %3 characters").arg(key).arg(i).arg(text.size())));
                QCOMPARE(text, show(expected[static_cast<std::size_t>(i)]));
                ++filled;
            }
        }
        QCOMPARE(filled, 49);

        const QJsonArray planets = o["planets"].toArray();
        QCOMPARE(planets.size(), qsizetype(10));
        QCOMPARE(planets[0].toString(), QString("chyba"));
        QCOMPARE(planets[6].toString(), QString("Venuše a Uran"));
        for (int n = 0; n <= 9; ++n)
            QCOMPARE(planets[n].toString(), show(planetName(n)));
    }

    void cliUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{"texts", "--help"} << 0;
        QTest::newRow("unknown option") << QStringList{"texts", "--bogus"} << 64;
        QTest::newRow("unexpected argument") << QStringList{"texts", "navic"} << 64;
    }
    void cliUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run r = cli(arguments);
        QCOMPARE(r.status, status);
        if (status == 0)
            QVERIFY(r.out.contains("texts") || r.out.contains("JSON"));
        else
            QVERIFY(r.out.isEmpty() && !r.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
