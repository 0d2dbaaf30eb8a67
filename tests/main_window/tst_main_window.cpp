// The main window as a user meets it: the real window, key strokes and clicks, its settings in a
// temporary registry file, and its rendered pixels.
#include "app/czorvandel_dlg.h"
#include "controls/colour_label.h"
#include "controls/hover_button.h"
#include "controls/link_static.h"
#include "diagram/segment_display.h"
#include "main_window_fixture.h"
#include "platform/device_context.h"
#include "platform/menu_template.h"
#include "platform/qt_text.h"
#include "res/app_templates.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace zv;
using namespace zv::main_ids;
using fixture::Desktop;
using fixture::RecordingRegistry;

namespace {

const QString Spaces89(89, QLatin1Char(' '));
const QString Spaces87(87, QLatin1Char(' '));

struct Window {
    QTemporaryDir folder;
    RecordingRegistry registry{folder.filePath(QStringLiteral("registry.reg"))};
    std::unique_ptr<CZorvandelDlg> dlg;

    void create() { dlg = std::make_unique<CZorvandelDlg>(registry); }
    // Shown, and painted once: the first paint's placement has been applied.
    bool show()
    {
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) return false;
        if (!QTest::qWaitFor([this] { return dlg->paintCounter() >= 0; })) return false;
        QCoreApplication::processEvents();
        return true;
    }
    QLineEdit *edit(int id) const { return dlg->control<QLineEdit>(id); }
    QString text(int id) const { return dlg->control<QLabel>(id)->text(); }
    QRect place(int id) const
    {
        return dlg->control(id)->geometry().translated(-dlg->clientArea().topLeft());
    }
    QAction *menu(int id) const { return menuCommand(dlg->menuBar(), id); }
    QImage picture() const { return dlg->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb clientPixel(const QImage &image, int x, int y) const
    {
        const QPoint p = dlg->clientArea().topLeft() + QPoint(x, y);
        return image.pixel(p) & 0xffffff;
    }
    void type(int id, const QString &keys) { fixture::typeText(edit(id), keys); }
};

QString utf(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void layoutAtTemplateSize();
    void layoutFormula_data();
    void layoutFormula();
    void minimumSize();
    void controlsLookAsSetUp();
    void windowIconAfterTheFirstPaint();
    void clockShowsTheTime();

    void typingUpdatesEveryKeyStroke();
    void typedDate();
    void nameTooLong_data();
    void nameTooLong();
    void pastedNameTooLong();
    void dayAndMonthOutOfRange_data();
    void dayAndMonthOutOfRange();
    void writtenMonthRunsItsRule();
    void detailedModeToggles();

    void escapeAsks_data();
    void escapeAsks();
    void closeMenuAsks();
    void placementSavedOnEveryCloseRequest();
    void automationClientKeepsTheProgram();

    void freshUserSettingsInOrder();
    void laterPaintsWriteMaxOnly();
    void keyStrokesLeaveTheSettingsFileAlone();
    void storedFlagsRewritten_data();
    void storedFlagsRewritten();
    void markerValuesTakenAsMissing_data();
    void markerValuesTakenAsMissing();
    void backgroundModes_data();
    void backgroundModes();
    void gradientRows();
    void pictureDrawnPartByPart();
    void firstPaintStartsNoPoolThread();
    void typedPersonInEachBackground_data();
    void typedPersonInEachBackground();
    void maximisedFromSettings();
    void placementRestoredAtFirstPaint();
    void unreadablePlacementKeepsTheCentre();
    void installFolderRead();
    void missingBackgroundPictureEndsTheProgram();

    void commandsRefuseWithoutData_data();
    void commandsRefuseWithoutData();
    void commandsRunWithData();
    void addressCommands_data();
    void addressCommands();
    void helpOpensTheDocument();
    void grayedItems();
    void menusAsDrawn();
    void numberWindowTexts();
};

void TestMainWindow::initTestCase()
{
    fixture::installPictures();
}

void TestMainWindow::layoutAtTemplateSize()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QCOMPARE(w.dlg->clientArea().size(), QSize(633, 374));
    QCOMPARE(w.dlg->columnUnit(), 90);
    QCOMPARE(w.dlg->rowUnit(), 28);

    // The buttons: 90 wide at y = 346, "&Autor" 92 wide.
    const int buttons[] = {NameDiagram, NameNumber, PsycheNumber, DestinyNumber, MaleFemale, Settings};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.place(buttons[i]), QRect(90 * i, 346, 90, 28));
    QCOMPARE(w.place(Author), QRect(540, 346, 92, 28));

    QCOMPARE(w.place(FirstName).topLeft(), QPoint(284, 21));
    QCOMPARE(w.place(Surname).topLeft(), QPoint(400, 21));
    QCOMPARE(w.place(MiddleName).topLeft(), QPoint(516, 21));
    QCOMPARE(w.place(FirstName).width(), 92);
    QCOMPARE(w.place(Year).topLeft(), QPoint(575, 63));
    QCOMPARE(w.place(Month).topLeft(), QPoint(545, 63));
    QCOMPARE(w.place(Day).topLeft(), QPoint(515, 63));
    QCOMPARE(w.place(NameNumberValue), QRect(562, 127, 45, 30));
    QCOMPARE(w.place(PsycheNumberValue), QRect(562, 157, 45, 30));
    QCOMPARE(w.place(DestinyNumberValue), QRect(562, 187, 45, 30));
    QCOMPARE(w.place(Clock), QRect(1, 311, 130, 35));
}

void TestMainWindow::layoutFormula_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<QRect>("button");      // 1001, the second of the row
    QTest::addColumn<QRect>("author");      // 1006
    QTest::addColumn<QRect>("frame");       // 1013
    QTest::addColumn<QRect>("surname");     // 1009
    QTest::addColumn<QRect>("middle");      // 1008
    QTest::addColumn<QRect>("caption");     // 1029 "Druhé jméno"
    QTest::addColumn<QRect>("year");        // 1012
    QTest::addColumn<QRect>("day");         // 1010
    QTest::addColumn<QRect>("dateCaption"); // 1030
    QTest::addColumn<QRect>("destiny");     // 1021
    QTest::addColumn<QRect>("link");        // 1014
    QTest::addColumn<QRect>("clock");       // 1031

    // c = 100, r = 30, t = 7, s = (690 - 300) / 6 = 65, ew = 104, a = 316, b = 446, m = 576, yx = 647.
    QTest::newRow("700 x 400") << QSize(700, 400) << 100 << 30 << QRect(100, 370, 100, 30)
                               << QRect(600, 370, 99, 30) << QRect(300, 7, 390, 85) << QRect(446, 21, 104, 25)
                               << QRect(576, 21, 104, 25) << QRect(576, 47, 100, 15) << QRect(647, 63, 33, 20)
                               << QRect(587, 63, 20, 20) << QRect(497, 73, 100, 20) << QRect(625, 187, 50, 30)
                               << QRect(600, 350, 100, 20) << QRect(1, 335, 130, 35);
    // c = 142, r = 46, t = 11, s = (979 - 426) / 6 = 92, ew = 147, a = 449, b = 633, m = 817, yx = 931.
    QTest::newRow("1000 x 600") << QSize(1000, 600) << 142 << 46 << QRect(142, 554, 142, 46)
                                << QRect(852, 554, 147, 46) << QRect(426, 11, 553, 85)
                                << QRect(633, 25, 147, 25) << QRect(817, 25, 147, 25)
                                << QRect(817, 51, 100, 15) << QRect(931, 67, 33, 20) << QRect(871, 67, 20, 20)
                                << QRect(781, 77, 100, 20) << QRect(887, 191, 71, 30)
                                << QRect(852, 534, 142, 20) << QRect(1, 519, 130, 35);
}

void TestMainWindow::layoutFormula()
{
    QFETCH(QSize, client);
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    const int menu = w.dlg->clientArea().top();
    w.dlg->resize(client.width(), client.height() + menu);
    QTRY_COMPARE(w.dlg->clientArea().size(), client);
    QTEST(w.dlg->columnUnit(), "c");
    QTEST(w.dlg->rowUnit(), "r");
    QTEST(w.place(NameNumber), "button");
    QTEST(w.place(Author), "author");
    QTEST(w.place(FieldsFrame), "frame");
    QTEST(w.place(Surname), "surname");
    QTEST(w.place(MiddleName), "middle");
    QTEST(w.place(MiddleNameCaption), "caption");
    QTEST(w.place(Year), "year");
    QTEST(w.place(Day), "day");
    QTEST(w.place(DateCaption), "dateCaption");
    QTEST(w.place(DestinyNumberValue), "destiny");
    QTEST(w.place(EmailLink), "link");
    QTEST(w.place(Clock), "clock");
}

void TestMainWindow::minimumSize()
{
    Desktop desktop;
    Window w;
    w.create();
    QCOMPARE(w.dlg->minimumSize(), QSize(620, 300));
    w.dlg->show();
    w.dlg->resize(500, 200);
    QTRY_COMPARE(w.dlg->size(), QSize(620, 300));
}

void TestMainWindow::windowIconAfterTheFirstPaint()
{
    // Icon 128 in its five sizes, handed over once the first paint is done.
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.dlg->windowIcon().availableSizes().isEmpty());
    QVERIFY(w.show());
    const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
    QTRY_COMPARE(w.dlg->windowIcon().availableSizes(), sizes);
    QVERIFY(w.dlg->paintCounter() >= 0);
}

void TestMainWindow::controlsLookAsSetUp()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QCOMPARE(w.dlg->windowTitle(), QStringLiteral("Zorvandel v1.0"));

    auto *diagram = w.dlg->control<HoverButton>(NameDiagram);
    QCOMPARE(diagram->text(), QStringLiteral("&Diagram jména"));
    QCOMPARE(diagram->normalBackground(), QColor(0, 0, 255));
    QCOMPARE(diagram->normalText(), QColor(180, 180, 180));
    QCOMPARE(diagram->hoverBackground(), QColor(255, 0, 0));
    QCOMPARE(diagram->hoverText(), QColor(255, 255, 255));
    QCOMPARE(w.dlg->defaultButton(), diagram);
    auto *author = w.dlg->control<HoverButton>(Author);
    QCOMPARE(author->hoverText(), QColor(0, 0, 0));
    QVERIFY(!author->hoverIcon().isNull());
    QVERIFY(!w.dlg->control(DetailToggle)->isVisible());

    auto *number = w.dlg->control<ColourLabel>(NameNumberValue);
    QCOMPARE(number->textColour(), QColor(255, 0, 0));
    QVERIFY(number->isTransparent());
    QVERIFY(number->isSunken());
    QCOMPARE(number->fontSpec().face, QStringLiteral("Arial"));
    QVERIFY(number->fontSpec().italic);
    QCOMPARE(number->fontSpec().weight, 700);
    QCOMPARE(number->fontSpec().height, -24); // 18 points at 96 dpi
    auto *caption = w.dlg->control<ColourLabel>(PsycheNumberCaption);
    QCOMPARE(caption->text(), QStringLiteral("Číslo psychiky:"));
    QCOMPARE(caption->textColour(), QColor(180, 180, 180));
    QVERIFY(!caption->fontSpec().italic);
    QCOMPARE(w.dlg->control<ColourLabel>(DateCaption)->textColour(), QColor(80, 80, 80));
    QCOMPARE(w.dlg->control<ColourLabel>(FirstNameValue)->textColour(), QColor(255, 255, 255));

    auto *link = w.dlg->control<LinkStatic>(EmailLink);
    QCOMPARE(link->url(), std::string("mailto:") + std::string(product::MakerEmail));
    QCOMPARE(link->linkColour(), QColor(255, 255, 255));
    QCOMPARE(link->visitedColour(), QColor(255, 100, 50));
    QCOMPARE(link->underline(), int(LinkStatic::UnderlineNever));

    QCOMPARE(w.edit(FirstName)->maxLength(), 20);
    QCOMPARE(w.edit(Year)->maxLength(), 4);
    QCOMPARE(w.edit(Day)->maxLength(), 2);
    // The edits are green: a pixel inside the first-name edit.
    const QImage image = w.picture();
    const QRect first = w.place(FirstName);
    QCOMPARE(w.clientPixel(image, first.center().x() + 20, first.center().y()), qRgb(0, 255, 0) & 0xffffff);
    // The numbers show "X" in red on the picture.
    QCOMPARE(w.text(NameNumberValue), QStringLiteral("X"));
    // The focus starts in the first name, and Tab goes on to the surname, then the middle name.
    QTRY_COMPARE(QApplication::focusWidget(), w.edit(FirstName));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edit(Surname));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edit(MiddleName));
}

void TestMainWindow::clockShowsTheTime()
{
    Desktop desktop;
    Window w;
    w.create();
    auto *clock = w.dlg->control<SegmentDisplay>(Clock);
    QCOMPARE(clock->backgroundColour(), QColor(0, 0, 128));
    QCOMPARE(clock->segmentColour(), QColor(255, 0, 0));
    QCOMPARE(clock->offSegmentColour(), QColor(0, 0, 255));
    QVERIFY(w.show());
    // Within a few ticks of 150 ms the display holds the time: eight characters "HH:MM:SS".
    QTRY_COMPARE_WITH_TIMEOUT(clock->text().size(), std::size_t(8), 1000);
    QCOMPARE(clock->text()[2], ':');
    const QTime now = QTime::currentTime();
    const QTime shown = QTime::fromString(QString::fromStdString(clock->text()), QStringLiteral("HH:mm:ss"));
    QVERIFY(shown.isValid());
    QVERIFY(qAbs(shown.secsTo(now)) <= 2 || qAbs(shown.secsTo(now)) >= 86398);
}

void TestMainWindow::typingUpdatesEveryKeyStroke()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    // Jan: J 1, a 1, n 5. Novák: N 5, o 6, v 4, á 1, k 2.
    const struct {
        int edit;
        const char *key;
        const char *value;      // the name's own value
        const char *nameNumber; // the reduced sum of all three names
    } strokes[] = {
        {FirstName, "J", "1", "1"}, {FirstName, "a", "2", "2"}, {FirstName, "n", "7", "7"},
        {Surname, "N", "5", "3"},   {Surname, "o", "2", "9"},   {Surname, "v", "6", "4"},
        {Surname, "á", "7", "5"},   {Surname, "k", "9", "7"},   {MiddleName, "1", "X", "7"},
    };
    for (const auto &s : strokes) {
        w.type(s.edit, QString::fromUtf8(s.key));
        const int valueLabel = s.edit == FirstName ? FirstNameValue
                               : s.edit == Surname ? SurnameValue
                                                   : MiddleNameValue;
        QCOMPARE(w.text(valueLabel), QString::fromUtf8(s.value));
        QCOMPARE(w.text(NameNumberValue), QString::fromUtf8(s.nameNumber));
    }
    QCOMPARE(w.dlg->record().fullName(), fixture::cp("Jan 1 Novák"));
    QCOMPARE(w.dlg->record().firstNameSum, 7);
    QCOMPARE(w.dlg->record().surnameSum, 18);

    // Deleting every letter brings the name number back to "X".
    for (int id : {FirstName, Surname, MiddleName}) {
        w.edit(id)->setFocus();
        w.edit(id)->selectAll();
        QTest::keyClick(w.edit(id), Qt::Key_Delete);
    }
    QCOMPARE(w.text(NameNumberValue), QStringLiteral("X"));
    QVERIFY(desktop.ownBoxes.empty());
}

void TestMainWindow::typedDate()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    // Day 5, month 12, year 1970: the digits 5121970 sum to 25, destiny 7.
    const struct {
        int edit;
        char key;
        const char *psyche;
        const char *destiny;
    } strokes[] = {
        {Day, '5', "5", "5"},  {Month, '1', "5", "6"}, {Month, '2', "5", "8"}, {Year, '1', "5", "9"},
        {Year, '9', "5", "9"}, {Year, '7', "5", "7"},  {Year, '0', "5", "7"},
    };
    for (const auto &s : strokes) {
        QTest::keyClick(w.edit(s.edit), s.key);
        QCOMPARE(w.text(PsycheNumberValue), QString::fromLatin1(s.psyche));
        QCOMPARE(w.text(DestinyNumberValue), QString::fromLatin1(s.destiny));
    }
    QCOMPARE(w.dlg->record().birthDateText(), std::string("5.12.1970"));
    // Letters do not get into a date field.
    QTest::keyClicks(w.edit(Year), QStringLiteral("ab"));
    QCOMPARE(w.edit(Year)->text(), QStringLiteral("1970"));
    // A day of 28 has the psyche number 1.
    w.edit(Day)->clear();
    QCOMPARE(w.text(PsycheNumberValue), QStringLiteral("X"));
    QTest::keyClicks(w.edit(Day), QStringLiteral("28"));
    QCOMPARE(w.text(PsycheNumberValue), QStringLiteral("1"));
}

void TestMainWindow::nameTooLong_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("message");
    QTest::newRow("first name") << FirstName
                                << Spaces89 + QStringLiteral(
                                                  "Příliš dlouhé jméno. Uveďte kratší nebo ho rozdělte do "
                                                  "dvou částí, z nichž druhou uveďte jako druhé jméno");
    QTest::newRow("middle name") << MiddleName
                                 << Spaces89 + QStringLiteral("Příliš dlouhé jméno. Je nutné uvést kratší.");
    QTest::newRow("surname") << Surname
                             << Spaces89 + QStringLiteral("Tak dlouhé příjmení není možné použít.");
}

void TestMainWindow::nameTooLong()
{
    QFETCH(int, edit);
    QFETCH(QString, message);
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    w.type(edit, QStringLiteral("Ondřejovická-Hrabětí"));
    QCOMPARE(w.edit(edit)->text().size(), 20);
    QVERIFY(desktop.ownBoxes.empty());
    w.type(edit, QStringLiteral("x"));
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QCOMPARE(utf(desktop.ownBoxes[0].text), message);
    QCOMPARE(utf(desktop.ownBoxes[0].caption), QStringLiteral("Zorvandel v1.0"));
    QCOMPARE(w.edit(edit)->text(), QStringLiteral("Ondřejovická-Hrabětí"));
}

void TestMainWindow::pastedNameTooLong()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QApplication::clipboard()->setText(QStringLiteral("Maximilián Ferdinand Josef"));
    w.edit(Surname)->setFocus();
    QTest::keyClick(w.edit(Surname), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edit(Surname)->text(), QStringLiteral("Maximilián Ferdinand"));
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QCOMPARE(utf(desktop.ownBoxes[0].text),
             Spaces89 + QStringLiteral("Tak dlouhé příjmení není možné použít."));
}

void TestMainWindow::dayAndMonthOutOfRange_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("psyche");
    QTest::addColumn<QString>("destiny");
    // Year 1970 is typed first: the destiny number is then made of what is left.
    QTest::newRow("day 32") << Day << QStringLiteral("32")
                            << Spaces89 + QStringLiteral(
                                              "Neznám měsíc s tolika dny. Uveďte prosím trochu reálný den v "
                                              "měsíci.")
                            << QStringLiteral("X") << QStringLiteral("8");
    QTest::newRow("month 13") << Month << QStringLiteral("13")
                              << QStringLiteral(
                                     "Asi jste se spletli, udávejte kalendářní měsíce, nikoliv platové. "
                                     "Pokud však ale máte tolik platových měsíců a shledáte tento "
                                     "program pro Vás užitečný, pošlete mi nějaké přebytečné peníze. "
                                     "Částky s více jak pěti nulami nepřijímám (i když...). Email:") +
                                     QString::fromUtf8(product::MakerEmail.data(), product::MakerEmail.size())
                              << QStringLiteral("X") << QStringLiteral("8");
}

void TestMainWindow::dayAndMonthOutOfRange()
{
    QFETCH(int, edit);
    QFETCH(QString, typed);
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QTest::keyClicks(w.edit(Year), QStringLiteral("1970"));
    QTest::keyClicks(w.edit(edit), typed);
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QTEST(utf(desktop.ownBoxes[0].text), "message");
    QCOMPARE(w.edit(edit)->text(), QString());
    QTEST(w.text(PsycheNumberValue), "psyche");
    QTEST(w.text(DestinyNumberValue), "destiny");
    QCOMPARE(w.edit(Year)->text(), QStringLiteral("1970"));
    // 31 and 12 pass.
    QTest::keyClicks(w.edit(edit), edit == Day ? QStringLiteral("31") : QStringLiteral("12"));
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QCOMPARE(w.edit(edit)->text(), edit == Day ? QStringLiteral("31") : QStringLiteral("12"));
}

void TestMainWindow::writtenMonthRunsItsRule()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QTest::keyClicks(w.edit(Day), QStringLiteral("5"));
    w.dlg->setMonthText("12");
    QCOMPARE(w.edit(Month)->text(), QStringLiteral("12"));
    QCOMPARE(w.text(DestinyNumberValue), QStringLiteral("8"));
    w.dlg->setYearText("X");
    QCOMPARE(w.dlg->record().yearText, std::string("X"));
    QCOMPARE(w.dlg->record().monthText, std::string("12"));
}

void TestMainWindow::detailedModeToggles()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QAction *item = w.menu(menu_ids::Detailed);
    QVERIFY(item);
    QVERIFY(!item->isChecked());
    for (int id : {FirstNameValue, SurnameValue, MiddleNameValue})
        QVERIFY(!w.dlg->control(id)->isVisible());
    w.type(FirstName, QStringLiteral("Eva")); // E 5, v 4, a 1: 10, value 1

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(w.dlg->record().detailedMode);
    for (int id : {FirstNameValue, SurnameValue, MiddleNameValue})
        QVERIFY(w.dlg->control(id)->isVisible());
    QCOMPARE(w.text(FirstNameValue), QStringLiteral("1"));
    QCOMPARE(w.text(SurnameValue), QStringLiteral("X"));

    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!w.dlg->record().detailedMode);
    for (int id : {FirstNameValue, SurnameValue, MiddleNameValue})
        QVERIFY(!w.dlg->control(id)->isVisible());
    QVERIFY(!w.dlg->control(DetailToggle)->isVisible());
}

void TestMainWindow::escapeAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Cancel keeps it running") << int(IdCancel) << false;
    QTest::newRow("OK ends it") << int(IdOk) << true;
}

void TestMainWindow::escapeAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    Desktop desktop;
    desktop.boxAnswer = answer;
    Window w;
    w.create();
    QVERIFY(w.show());
    w.type(FirstName, QStringLiteral("Jan"));
    QTest::keyClick(w.edit(FirstName), Qt::Key_Escape);
    QCOMPARE(desktop.boxes.size(), std::size_t(1));
    QCOMPARE(desktop.boxes[0].text, QStringLiteral("Opravdu chcete ukončit program ?"));
    QCOMPARE(desktop.boxes[0].caption, QStringLiteral("Zorvandel")); // the application's name
    QCOMPARE(desktop.boxes[0].type & mb::ButtonsMask, mb::OkCancel);
    QCOMPARE(w.dlg->isVisible(), !ends);
    if (ends)
        QCOMPARE(w.dlg->result(), 0);
    else
        QCOMPARE(w.edit(FirstName)->text(), QStringLiteral("Jan"));
}

void TestMainWindow::closeMenuAsks()
{
    for (int item : {menu_ids::Close, menu_ids::Quit}) {
        Desktop desktop;
        desktop.boxAnswer = IdCancel;
        Window w;
        w.create();
        QVERIFY(w.show());
        w.menu(item)->trigger();
        QTRY_COMPARE(desktop.boxes.size(), std::size_t(1));
        QCOMPARE(desktop.boxes[0].text, QStringLiteral("Opravdu chcete ukončit program ?"));
        QVERIFY(w.dlg->isVisible());
        // The close box asks the same.
        w.dlg->close();
        QCOMPARE(desktop.boxes.size(), std::size_t(2));
        QVERIFY(w.dlg->isVisible());
    }
}

void TestMainWindow::placementSavedOnEveryCloseRequest()
{
    Desktop desktop;
    desktop.boxAnswer = IdCancel;
    Window w;
    w.registry.storeInteger("Uložitokno", 1);
    w.create();
    QVERIFY(w.dlg->rememberPlacement());
    QVERIFY(w.show());
    QVERIFY(!w.registry.stored("okno"));
    w.dlg->move(40, 50);
    QTRY_COMPARE(w.dlg->frameGeometry().topLeft(), QPoint(40, 50));
    w.menu(menu_ids::Quit)->trigger();
    QTRY_COMPARE(desktop.boxes.size(), std::size_t(1));
    const QRect frame = w.dlg->frameGeometry();
    const auto okno = w.registry.stored("okno");
    QVERIFY(okno);
    QCOMPARE(okno->type, std::uint32_t(RegBinary));
    QCOMPARE(okno->data.size(), std::size_t(16));
    auto at = [&](int i) {
        std::uint32_t n = 0;
        for (int b = 3; b >= 0; --b)
            n = (n << 8) | static_cast<unsigned char>(okno->data[4 * i + b]);
        return static_cast<int>(n);
    };
    QCOMPARE(at(0), 40);
    QCOMPARE(at(1), 50);
    QCOMPARE(at(2), 40 + frame.width());
    QCOMPARE(at(3), 50 + frame.height());
    const auto showCmd = w.registry.stored("showCmd");
    QVERIFY(showCmd);
    QCOMPARE(showCmd->data, std::string("\x01\x00\x00\x00", 4));
    QVERIFY(w.dlg->isVisible());
}

void TestMainWindow::automationClientKeepsTheProgram()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QObject proxy;
    bool gone = false;
    w.dlg->setAutomationProxy(&proxy, [&gone] { gone = true; });
    w.dlg->close();
    QVERIFY(desktop.boxes.empty());
    QVERIFY(!w.dlg->isVisible());
    w.dlg.reset();
    QVERIFY(gone);
}

void TestMainWindow::freshUserSettingsInOrder()
{
    Desktop desktop;
    Window w;
    w.create();
    const std::vector<std::string> startUp = {
        "create Software\\Kadlestor\\ZV\\Verze",
        "read Uložitokno",
        "write Uložitokno=0",
        "read Solid",
        "write Solid=0",
        "read Gradient",
        "write Gradient=0",
        "read Umístění instalace",
        "read Uložitokno",
        "read UložitOkno",
    };
    QCOMPARE(w.registry.take(), startUp);
    QVERIFY(!w.registry.stored("Max"));

    QVERIFY(w.show());
    QTRY_VERIFY(w.dlg->paintCounter() >= 0);
    const std::vector<std::string> firstPaint = {
        "create Software\\Kadlestor\\ZV\\Verze", "read Max", "write Max=0", "read Gradient", "read Solid",
    };
    std::vector<std::string> log = w.registry.take();
    log.resize(std::min(log.size(), firstPaint.size()));
    QCOMPARE(log, firstPaint);
    QVERIFY(!w.registry.stored("okno"));
    QVERIFY(!w.registry.stored("showCmd"));
    for (const char *name : {"Uložitokno", "Solid", "Gradient", "Max"}) {
        const auto value = w.registry.stored(name);
        QVERIFY2(value, name);
        QCOMPARE(value->type, std::uint32_t(RegBinary));
        QCOMPARE(value->data, std::string(4, '\0'));
    }
}

void TestMainWindow::laterPaintsWriteMaxOnly()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QTRY_VERIFY(w.dlg->paintCounter() >= 0);
    QTest::qWait(50);
    w.registry.take();
    w.dlg->repaint();
    const std::vector<std::string> paint = {"create Software\\Kadlestor\\ZV\\Verze", "read Max",
                                            "write Max=0"};
    QCOMPARE(w.registry.take(), paint);
    QCOMPARE(w.dlg->paintCounter(), 1);
}

void TestMainWindow::keyStrokesLeaveTheSettingsFileAlone()
{
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QTest::qWait(150); // the start-up's writes have settled
    w.dlg->repaint();
    const QString file = w.folder.filePath(QStringLiteral("registry.reg"));
    QVERIFY(QFile::remove(file + QStringLiteral(".lock")));
    const QFileInfo before(file);
    w.registry.take();

    // Each stroke repaints the window, and each paint asks for "Max" and stores it back.
    w.type(FirstName, QStringLiteral("Jana"));
    QCOMPARE(w.text(NameNumberValue), QStringLiteral("8"));
    QTRY_VERIFY(std::count(w.registry.log.begin(), w.registry.log.end(), std::string("write Max=0")) >= 4);
    // The file is neither locked nor replaced for it.
    QVERIFY(!QFile::exists(file + QStringLiteral(".lock")));
    const QFileInfo after(file);
    QCOMPARE(after.fileTime(QFileDevice::FileModificationTime),
             before.fileTime(QFileDevice::FileModificationTime));
    QCOMPARE(after.size(), before.size());
}

void TestMainWindow::storedFlagsRewritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rewritten");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("solid");
    QTest::newRow("Gradient 5") << "Gradient" << 5 << int(RegBinary) << 0 << false << false;
    QTest::newRow("Gradient 1") << "Gradient" << 1 << int(RegBinary) << 1 << true << false;
    QTest::newRow("Solid dword 1") << "Solid" << 1 << int(RegDword) << 1 << false << true;
    QTest::newRow("Solid -1") << "Solid" << -1 << int(RegBinary) << 0 << false << false;
}

void TestMainWindow::storedFlagsRewritten()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, type);
    QFETCH(int, rewritten);
    Desktop desktop;
    Window w;
    const QByteArray utf8Name = name.toUtf8();
    w.registry.storeInteger(utf8Name.constData(), value, std::uint32_t(type));
    w.create();
    QTEST(w.dlg->gradientFlag(), "gradient");
    QTEST(w.dlg->solidFlag(), "solid");
    const auto stored = w.registry.stored(utf8Name.constData());
    QVERIFY(stored);
    QCOMPARE(stored->type, std::uint32_t(RegBinary));
    QCOMPARE(stored->data.size(), std::size_t(4));
    QCOMPARE(int(static_cast<unsigned char>(stored->data[0])), rewritten);
}

void TestMainWindow::markerValuesTakenAsMissing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stored");
    QTest::addColumn<std::vector<std::string>>("writes"); // in the order of the start-up
    QTest::addColumn<bool>("remember");
    QTest::newRow("Uložitokno 10") << QStringLiteral("Uložitokno") << 10
                                   << std::vector<std::string>{"write Uložitokno=0", "write Solid=0",
                                                               "write Gradient=0"}
                                   << false;
    // 100 passes the first read (as on), the second read takes it for missing and writes 0, which the
    // third read finds.
    QTest::newRow("Uložitokno 100") << QStringLiteral("Uložitokno") << 100
                                    << std::vector<std::string>{"write Solid=0", "write Gradient=0",
                                                                "write Uložitokno=0"}
                                    << false;
    QTest::newRow("Uložitokno 1") << QStringLiteral("Uložitokno") << 1
                                  << std::vector<std::string>{"write Solid=0", "write Gradient=0"} << true;
    QTest::newRow("Solid 10000") << QStringLiteral("Solid") << 10000
                                 << std::vector<std::string>{"write Uložitokno=0", "write Solid=0",
                                                             "write Gradient=0"}
                                 << false;
    QTest::newRow("Gradient 20000") << QStringLiteral("Gradient") << 20000
                                    << std::vector<std::string>{"write Uložitokno=0", "write Solid=0",
                                                                "write Gradient=0"}
                                    << false;
}

void TestMainWindow::markerValuesTakenAsMissing()
{
    QFETCH(QString, name);
    QFETCH(int, stored);
    QFETCH(std::vector<std::string>, writes);
    Desktop desktop;
    Window w;
    w.registry.storeInteger(name.toUtf8().constData(), stored);
    w.create();
    std::vector<std::string> written;
    for (const std::string &line : w.registry.take())
        if (line.rfind("write", 0) == 0) written.push_back(line);
    QCOMPARE(written, writes);
    QTEST(w.dlg->rememberPlacement(), "remember");
    QVERIFY(!w.dlg->gradientFlag());
    QVERIFY(!w.dlg->solidFlag());
}

void TestMainWindow::backgroundModes_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("kind"); // 0 picture, 1 gradient, 2 solid
    QTest::newRow("picture") << 0 << 0 << 0;
    QTest::newRow("gradient") << 1 << 0 << 1;
    QTest::newRow("plain blue from a REG_DWORD") << 0 << -1 << 2;
}

void TestMainWindow::backgroundModes()
{
    QFETCH(int, gradient);
    QFETCH(int, solid);
    QFETCH(int, kind);
    Desktop desktop;
    Window w;
    w.registry.storeInteger("Gradient", gradient);
    if (solid < 0)
        w.registry.storeInteger("Solid", 1, RegDword);
    else
        w.registry.storeInteger("Solid", solid);
    w.create();
    QVERIFY(w.show());
    QTRY_VERIFY(w.dlg->paintCounter() >= 0);
    const QImage image = w.picture();
    // Places no control covers: the left edge of the client area, top, middle and above the clock.
    // In the 374 rows of the template's client area row y has brush y * 63 / 374: row 100 brush 16
    // (6300 / 374 = 16.8), row 200 brush 33 (33.7), row 300 brush 50 (50.5); blue 255 - 4 * brush.
    QCOMPARE(w.dlg->clientArea().height(), 374);
    const struct {
        int y;
        int gradientBlue;
    } rows[] = {{0, 255}, {100, 191}, {200, 123}, {300, 55}};
    for (const auto [y, gradientBlue] : rows) {
        const QRgb p = w.clientPixel(image, 3, y);
        if (kind == 1) {
            QCOMPARE(p, qRgb(0, 0, gradientBlue) & 0xffffff);
        } else if (kind == 2) {
            QCOMPARE(p, qRgb(0, 0, 255) & 0xffffff);
        } else {
            // The picture, stretched over the client area at its own size here.
            const QImage &source = w.dlg->backgroundPicture().image();
            QCOMPARE(source.size(), QSize(633, 374));
            QCOMPARE(p, source.pixel(3, y) & 0xffffff);
        }
    }
}

void TestMainWindow::gradientRows()
{
    // A client area 130 rows high: rows 0..2 use brush 0, row 3 brush 1, row 129 brush 62; brush i is
    // blue 255 - 4 * i.
    QImage image(40, 130, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        DeviceContext dc(&image);
        CZorvandelDlg::drawBackground(dc, image.rect(), Background::Gradient, CPicture());
    }
    const struct {
        int row;
        int blue; // brush: 0, 0, 1, 1, 2, 31 (4032 / 130 = 31.02), 31, 31 (31.98), 32, 62, 62 (62.5)
    } rows[] = {{0, 255},  {2, 255},  {3, 251},  {4, 251}, {5, 247}, {64, 131},
                {65, 131}, {66, 131}, {67, 127}, {128, 7}, {129, 7}};
    for (const auto &r : rows) {
        for (int x : {0, 39})
            QCOMPARE(image.pixel(x, r.row) & 0xffffff, qRgb(0, 0, r.blue) & 0xffffff);
    }
}

void TestMainWindow::pictureDrawnPartByPart()
{
    // The picture drawn a rectangle of a paint's region at a time is the picture drawn whole, there;
    // what lies outside the region stays as it was.
    Desktop desktop;
    Window w;
    w.create();
    const CPicture &picture = w.dlg->backgroundPicture();
    QVERIFY(picture.isLoaded());
    const QRect client(QPoint(0, 0), picture.size());
    const QRgb outside = qRgb(255, 0, 0);
    QImage whole(client.size(), QImage::Format_RGB32);
    whole.fill(outside);
    {
        DeviceContext dc(&whole);
        CZorvandelDlg::drawBackground(dc, client, Background::Picture, picture);
    }
    const QRegion region =
        QRegion(client) - QRect(100, 50, 200, 30) - QRect(0, 300, 50, 74) - QRect(400, 10, 30, 300);
    QVERIFY(region.rectCount() > 3);
    QImage parts(client.size(), QImage::Format_RGB32);
    parts.fill(outside);
    {
        DeviceContext dc(&parts);
        CZorvandelDlg::drawBackground(dc, client, Background::Picture, picture, region);
    }
    int wrong = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            wrong += parts.pixel(x, y) != (region.contains(QPoint(x, y)) ? whole.pixel(x, y) : outside);
    QCOMPARE(wrong, 0);
    QVERIFY(whole.pixel(150, 60) != outside);
}

void TestMainWindow::firstPaintStartsNoPoolThread()
{
    // The first paint copies the background picture itself: Qt's painter, given the whole region
    // to paint at once, would start threads of the pool ("Thread (pooled)") to copy it.
    const auto poolThreads = [] {
        int count = 0;
        for (const QFileInfo &task :
             QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(task.filePath() + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)") ++count;
        }
        return count;
    };
    QCOMPARE(poolThreads(), 0);
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QCOMPARE(poolThreads(), 0);
}

void TestMainWindow::typedPersonInEachBackground_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("solid");
    QTest::newRow("picture") << 0 << 0;
    QTest::newRow("gradient") << 1 << 0;
    QTest::newRow("plain blue") << 0 << 1;
}

void TestMainWindow::typedPersonInEachBackground()
{
    QFETCH(int, gradient);
    QFETCH(int, solid);
    Desktop desktop;
    Window w;
    w.registry.storeInteger("Gradient", gradient);
    w.registry.storeInteger("Solid", solid);
    w.create();
    QVERIFY(w.show());
    w.type(FirstName, QStringLiteral("Jan"));
    w.type(Surname, QStringLiteral("Novák"));
    QTest::keyClicks(w.edit(Day), QStringLiteral("5"));
    QTest::keyClicks(w.edit(Month), QStringLiteral("12"));
    QTest::keyClicks(w.edit(Year), QStringLiteral("1970"));
    w.menu(menu_ids::Detailed)->trigger();
    QCOMPARE(w.text(NameNumberValue), QStringLiteral("7"));
    QCOMPARE(w.text(PsycheNumberValue), QStringLiteral("5"));
    QCOMPARE(w.text(DestinyNumberValue), QStringLiteral("7"));
    QCOMPARE(w.text(FirstNameValue), QStringLiteral("7"));
    QCOMPARE(w.text(SurnameValue), QStringLiteral("9"));
    const QImage image = w.picture();
    // ZV_MAIN_WINDOW_PNG=folder keeps the pictures for a look.
    const QString folder = qEnvironmentVariable("ZV_MAIN_WINDOW_PNG");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder + QStringLiteral("/main-window-") +
                   QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + QStringLiteral(".png"));
    }
    // The numbers are drawn in red over the background, inside their labels.
    for (int id : {NameNumberValue, PsycheNumberValue, DestinyNumberValue}) {
        const QRect place = w.place(id);
        int red = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (w.clientPixel(image, x, y) == (qRgb(255, 0, 0) & 0xffffff)) ++red;
        QVERIFY2(red > 30, qPrintable(QString::number(red)));
    }
    // The typed names show in the green edits in black.
    const QRect first = w.place(FirstName);
    int ink = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            if (qGray(w.clientPixel(image, x, y)) < 60) ++ink;
    QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
}

void TestMainWindow::maximisedFromSettings()
{
    Desktop desktop;
    Window w;
    w.registry.storeInteger("Max", 1);
    w.create();
    QVERIFY(!w.dlg->isMaximized());
    QVERIFY(w.show());
    QTRY_VERIFY(w.dlg->isMaximized());
    // Later paints never maximise it again.
    w.dlg->showNormal();
    QTRY_VERIFY(!w.dlg->isMaximized());
    w.dlg->repaint();
    QTest::qWait(50);
    QVERIFY(!w.dlg->isMaximized());
    QCOMPARE(w.registry.stored("Max")->data, std::string("\x01\x00\x00\x00", 4));
}

void TestMainWindow::placementRestoredAtFirstPaint()
{
    Desktop desktop;
    Window w;
    w.registry.storeInteger("Uložitokno", 1);
    // 50, 40 to 710, 480: a 660 x 440 window inside the screen.
    std::string rect;
    for (std::int32_t v : {50, 40, 710, 480})
        for (int i = 0; i < 4; ++i)
            rect += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    w.registry.store("okno", RegBinary, rect);
    w.create();
    QVERIFY(w.show());
    QTRY_COMPARE(w.dlg->frameGeometry(), QRect(50, 40, 660, 440));
    const std::vector<std::string> log = w.registry.take();
    const auto read = std::find(log.begin(), log.end(), "read okno");
    const auto max = std::find(log.begin(), log.end(), "read Max");
    QVERIFY(read != log.end());
    QVERIFY(read < max); // the placement comes before the paint's settings
}

void TestMainWindow::unreadablePlacementKeepsTheCentre()
{
    Desktop desktop;
    Window w;
    w.registry.storeInteger("Uložitokno", 1);
    w.registry.store("okno", RegBinary, std::string(8, '\x01'));
    w.create();
    QVERIFY(w.show());
    const QRect area = w.dlg->screen()->availableGeometry();
    const QSize size = w.dlg->frameGeometry().size();
    QTRY_COMPARE(w.dlg->frameGeometry().topLeft(), QPoint(area.x() + (area.width() - size.width()) / 2,
                                                          area.y() + (area.height() - size.height()) / 2));
    QCOMPARE(w.registry.stored("okno")->data, std::string(8, '\x01'));
    QVERIFY(!w.registry.stored("showCmd"));
}

void TestMainWindow::installFolderRead()
{
    Desktop desktop;
    {
        Window w;
        w.create();
        QCOMPARE(w.dlg->installFolder(), fixture::cp("žádný údaj"));
    }
    Window w;
    w.registry.store("Umístění instalace", RegSz, fixture::cp("/opt/Zorvandel") + '\0');
    w.create();
    QCOMPARE(w.dlg->installFolder(), std::string("/opt/Zorvandel"));
}

void TestMainWindow::missingBackgroundPictureEndsTheProgram()
{
    Desktop desktop;
    const QString picture = fixture::dataFile("zorvandel plocha.bmp");
    QVERIFY(QFile::rename(picture, picture + QStringLiteral(".away")));
    Window w;
    w.create();
    QVERIFY(QFile::rename(picture + QStringLiteral(".away"), picture));
    QCOMPARE(desktop.boxes.size(), std::size_t(1));
    QCOMPARE(desktop.boxes[0].text,
             QStringLiteral(
                 "Prosím přeinstalujte program. Došlo k chybě, kterou můžete opravit pouze reinstalací."));
    QCOMPARE(desktop.boxes[0].caption, QStringLiteral("Doporučení reinstalace"));
    QCOMPARE(desktop.boxes[0].type & mb::ButtonsMask, mb::Ok);
    QCOMPARE(desktop.quits, std::vector<int>{0});
}

void TestMainWindow::commandsRefuseWithoutData_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    const QString diagram =
        Spaces87 + QStringLiteral("Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.");
    const QString maleFemale =
        Spaces87 + QStringLiteral("Nemůžu vytvořit diagram jména, protože není uvedeno.");
    const QString nameNumber =
        Spaces87 + QStringLiteral("Nemůžu zobrazit informace o číslu jména, protože není zadáno.");
    const QString psyche =
        Spaces87 + QStringLiteral("Nemůžu zobrazit informace o čísle psychiky, protože neexistuje "
                                  "údaj o dni v měsíci, kdy se osoba narodila.");
    const QString destiny =
        Spaces87 +
        QStringLiteral("Nemůžu zobrazit informace o čísle osudu, neexistuje žádný údaj o dni narození.");
    QTest::newRow("button 1000") << NameDiagram << diagram;
    QTest::newRow("menu 32775") << menu_ids::NameDiagram << diagram;
    QTest::newRow("button 1004") << MaleFemale << maleFemale;
    QTest::newRow("menu 32776") << menu_ids::MaleFemale << maleFemale;
    QTest::newRow("button 1001") << NameNumber << nameNumber;
    QTest::newRow("menu 32778") << menu_ids::NameNumber << nameNumber;
    QTest::newRow("button 1002") << PsycheNumber << psyche;
    QTest::newRow("menu 32779") << menu_ids::PsycheNumber << psyche;
    QTest::newRow("button 1003") << DestinyNumber << destiny;
    QTest::newRow("menu 32777") << menu_ids::DestinyNumber << destiny;
    QTest::newRow("menu 32783") << menu_ids::HtmlPage
                                << Spaces87 +
                                       QStringLiteral(
                                           "Vytvořit html stránku bez uvedení jména nemá valný smysl.");
}

void TestMainWindow::commandsRefuseWithoutData()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    // A year alone is no name and no day.
    if (command != DestinyNumber && command != menu_ids::DestinyNumber)
        QTest::keyClicks(w.edit(Year), QStringLiteral("1970"));
    if (command >= NameDiagram && command <= Author)
        QTest::mouseClick(w.dlg->control(command), Qt::LeftButton);
    else
        w.menu(command)->trigger();
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QCOMPARE(utf(desktop.ownBoxes[0].text), message);
    QCOMPARE(utf(desktop.ownBoxes[0].caption), QStringLiteral("Zorvandel v1.0"));
}

void TestMainWindow::commandsRunWithData()
{
    // A middle name alone is a name; a year alone is a date for the destiny number; Enter presses
    // the name diagram.
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    QTest::keyClicks(w.edit(MiddleName), QStringLiteral("Eva"));
    QTest::keyClicks(w.edit(Year), QStringLiteral("1970"));
    for (int id : {NameDiagram, MaleFemale, NameNumber, DestinyNumber})
        QTest::mouseClick(w.dlg->control(id), Qt::LeftButton);
    w.menu(menu_ids::HtmlPage)->trigger();
    QTest::keyClick(w.edit(MiddleName), Qt::Key_Return);
    QVERIFY(desktop.ownBoxes.empty());
    QTest::mouseClick(w.dlg->control(PsycheNumber), Qt::LeftButton);
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
}

void TestMainWindow::addressCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("shellResult");
    QTest::addColumn<bool>("message");
    const QString web = QString::fromUtf8(product::WebAddress.data(), product::WebAddress.size());
    const QString mail =
        QStringLiteral("mailto:") + QString::fromUtf8(product::MakerEmail.data(), product::MakerEmail.size());
    QTest::newRow("WWW opened") << menu_ids::Www << web << 42 << false;
    QTest::newRow("WWW, nothing associated") << menu_ids::Www << web << 31 << true;
    QTest::newRow("WWW, another error") << menu_ids::Www << web << 2 << false;
    QTest::newRow("e-mail opened") << menu_ids::Email << mail << 42 << false;
    QTest::newRow("e-mail, nothing associated") << menu_ids::Email << mail << 31 << true;
}

void TestMainWindow::addressCommands()
{
    QFETCH(int, command);
    QFETCH(int, shellResult);
    QFETCH(bool, message);
    Desktop desktop;
    desktop.shellResult = shellResult;
    Window w;
    w.create();
    QVERIFY(w.show());
    w.menu(command)->trigger();
    QCOMPARE(desktop.opened.size(), 1);
    QTEST(desktop.opened[0], "target");
    QCOMPARE(desktop.boxes.size(), std::size_t(message ? 1 : 0));
    if (message) {
        QCOMPARE(desktop.boxes[0].text, QStringLiteral("Nemůžu otevřít výchozí prohlížeč souborů *.htm. Není "
                                                       "instalován nebo asociován s typem souboru."));
        QCOMPARE(desktop.boxes[0].type & mb::ButtonsMask, mb::Ok);
    }
}

void TestMainWindow::helpOpensTheDocument()
{
    Desktop desktop;
    Window w;
    w.create();
    w.menu(menu_ids::Help)->trigger();
    QCOMPARE(desktop.opened, QStringList{helpDocumentPath()});
}

void TestMainWindow::grayedItems()
{
    Desktop desktop;
    Window w;
    w.create();
    for (int id : {menu_ids::Literature, menu_ids::Tips}) {
        QVERIFY(w.menu(id));
        QVERIFY(!w.menu(id)->isEnabled());
    }
    QCOMPARE(w.menu(menu_ids::Quit)->text(), QStringLiteral("Konec!"));
    QCOMPARE(w.menu(menu_ids::Settings)->text(), QStringLiteral("&Nastavení"));
}

void TestMainWindow::menusAsDrawn()
{
    // Each menu of menu 160 as it opens: its items, "-" for every separator line it draws (one at the
    // end of "&Zobrazit" too).
    Desktop desktop;
    Window w;
    w.create();
    QVERIFY(w.show());
    const std::vector<std::pair<QString, QStringList>> menus = {
        {QStringLiteral("&Okno"), {QStringLiteral("&Minimalizovat"), QStringLiteral("&Zavřít")}},
        {QStringLiteral("&Zobrazit"),
         {QStringLiteral("&Diagram jména"), QStringLiteral("Diagram &mužských a ženských čísel"),
          QStringLiteral("Číslo &osudu"), QStringLiteral("Číslo &jména"), QStringLiteral("Číslo p&sychiky"),
          QStringLiteral("-"), QStringLiteral("&Hledání jména..."), QStringLiteral("&Varianty jména..."),
          QStringLiteral("-"), QStringLiteral("&Podrobnosti"), QStringLiteral("-")}},
        {QStringLiteral("&HTML"), {QStringLiteral("&Stránka"), QStringLiteral("&Webová stránka")}},
        {QStringLiteral("&Nápověda"),
         {QStringLiteral("O &programu"), QStringLiteral("&Help"), QStringLiteral("-"), QStringLiteral("&WWW"),
          QStringLiteral("&Email"), QStringLiteral("-"), QStringLiteral("&Literatura"), QStringLiteral("-"),
          QStringLiteral("&Tipy")}},
    };
    QStringList bar;
    for (QAction *action : w.dlg->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{QStringLiteral("&Okno"), QStringLiteral("&Zobrazit"), QStringLiteral("&HTML"),
                               QStringLiteral("&Nastavení"), QStringLiteral("&Nápověda"),
                               QStringLiteral("Konec!")}));
    for (const auto &[title, items] : menus) {
        QMenu *menu = nullptr;
        for (QAction *action : w.dlg->menuBar()->actions())
            if (action->text() == title) menu = action->menu();
        QVERIFY2(menu, qPrintable(title));
        menu->popup(w.dlg->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QStringList drawn;
        for (QAction *action : menu->actions()) {
            if (menu->actionGeometry(action).isEmpty()) continue;
            drawn << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        menu->hide();
        QCOMPARE(drawn, items);
    }
}

void TestMainWindow::numberWindowTexts()
{
    using namespace main_window_texts;
    PersonRecord r;
    r.dayText = "28";
    QCOMPARE(utf(fixture::utf8(psycheTitle(r.dayText, 1))),
             QStringLiteral("Číslo psychiky {1} pro narození v 28. dni v měsíci"));
    QCOMPARE(psycheDateText(r), std::string("28.X.X"));
    r.monthText = "1";
    QCOMPARE(r.birthDateText(), std::string("28.1.X"));
    r.dayText.clear();
    QCOMPARE(r.birthDateText(), std::string("X.1.X"));
    QCOMPARE(utf(fixture::utf8(destinyTitle(7, "5.12.1970"))),
             QStringLiteral("Číslo osudu [7] pro osobu narozenou 5.12.1970"));
    QCOMPARE(nameNumberTitle("Jan  Novák", 7), std::string("Jan  Novák ((7))"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
