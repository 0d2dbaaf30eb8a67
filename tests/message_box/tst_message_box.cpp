// The program's own message box on rendered pixels and real key and mouse events: its shape, the red
// caption, the white word-wrapped text, the close mark, Enter, Escape and dragging by the title line.
#include "app/message_box_dialog.h"
#include "core/input_rules.h"
#include "platform/device_context.h"
#include "platform/qt_text.h"
#include "platform/seam.h"
#include "res/built_in_pictures.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using zv::MessageBoxDialog;

namespace {

bool isWhite(QRgb p)
{
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

QImage renderBox(MessageBoxDialog &box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows and columns that hold pixels of exactly this colour.
struct Extent {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    int count = 0;
};
Extent extentOf(const QImage &image, QRgb colour, const QRect &within)
{
    Extent e;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
                ++e.count;
            }
    return e;
}

int messageLineHeight()
{
    return QFontMetrics(zv::makeFont(zv::FontSpec{QStringLiteral("Times New Roman"), 20, 400})).height();
}

std::string cp1250(const char *utf8)
{
    return zv::fromQString(QString::fromUtf8(utf8));
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void sizeAndPicture();
    void whitePixelsAreHoles();
    void nonWhiteRegionRuns();
    void noVisibleButtons();
    void captionIsRedAndCentred();
    void captionByDefault();
    void textAfter87SpacesStartsOnTheSecondLine();
    void textWithoutSpacesStartsOnTheFirstLine();
    void textAdvancesAreWholePixels_data();
    void textAdvancesAreWholePixels();
    void programMessagesStartWhereTheirSpacesSay_data();
    void programMessagesStartWhereTheirSpacesSay();
    void longTextWrapsCentred();
    void closeMark_data();
    void closeMark();
    void rightButtonOnCloseMarkDoesNotClose();
    void keysClose_data();
    void keysClose();
    void execEndsOnEscape();
    void dragByTitleLine_data();
    void dragByTitleLine();
    void releaseEndsTheDrag();
    void runUsesTheHook();
    void centredOverItsOwner();
};

// The offscreen platform keeps the mask on the widget but says at every window that it cannot
// shape it; the shape on a real X server is tested under xvfb-run.
QtMessageHandler previousHandler = nullptr;

void TestMessageBox::initTestCase()
{
    previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.contains(QLatin1String("does not support setting window masks")))
                previousHandler(type, context, text);
        });
}

void TestMessageBox::sizeAndPicture()
{
    MessageBoxDialog box;
    // Template 149: 337 x 114 dialog units.
    QCOMPARE(box.size(), QSize(506, 185));
    QCOMPARE(box.picture().size(), QSize(493, 168));
    QCOMPARE(box.picture(), zv::bitmapResource(152).convertToFormat(QImage::Format_RGB32));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
}

void TestMessageBox::whitePixelsAreHoles()
{
    MessageBoxDialog box;
    const QRegion mask = box.mask();
    const QImage &picture = box.picture();
    QVERIFY(!mask.isEmpty());
    int holes = 0, inside = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const bool shown = x < picture.width() && y < picture.height() && !isWhite(picture.pixel(x, y));
            QVERIFY2(mask.contains(QPoint(x, y)) == shown, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            (shown ? inside : holes) += 1;
        }
    QVERIFY(holes > 0 && inside > 0);
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(mask.contains(QPoint(246, 100)));
}

void TestMessageBox::nonWhiteRegionRuns()
{
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(1, 0, QColor(254, 255, 255)); // almost white is not white
    image.setPixelColor(2, 0, Qt::black);
    image.setPixelColor(4, 0, Qt::red);
    image.setPixelColor(0, 2, Qt::blue);
    image.setPixelColor(5, 2, Qt::blue);
    const QRegion region = zv::nonWhiteRegion(image);
    QList<QRect> rects(region.begin(), region.end());
    QCOMPARE(rects,
             (QList<QRect>{QRect(1, 0, 2, 1), QRect(4, 0, 1, 1), QRect(0, 2, 1, 1), QRect(5, 2, 1, 1)}));
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(zv::nonWhiteRegion(white).isEmpty());
}

void TestMessageBox::noVisibleButtons()
{
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto buttons = box.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QVERIFY(!buttons.first()->isVisible());
    QCOMPARE(box.control(zv::IdOk), buttons.first());
}

void TestMessageBox::captionIsRedAndCentred()
{
    MessageBoxDialog box;
    box.setCaption(cp1250("Zorvandel v1.0 - textová chyba uživatele"));
    const QImage image = renderBox(box);
    const QRgb red = qRgb(255, 0, 0);
    const Extent all = extentOf(image, red, image.rect());
    QVERIFY(all.count > 50);
    const QRect title = MessageBoxDialog::TitleRect;
    QVERIFY(title.contains(QPoint(all.left, all.top)) && title.contains(QPoint(all.right, all.bottom)));
    const int middle = (all.left + all.right) / 2;
    QVERIFY2(qAbs(middle - (title.left() + title.width() / 2)) <= 3, qPrintable(QString::number(middle)));
    // Without a single-line flag the caption is not centred vertically: it starts at the top.
    QVERIFY2(all.top < title.top() + 6, qPrintable(QString::number(all.top)));
}

void TestMessageBox::captionByDefault()
{
    MessageBoxDialog box;
    QCOMPARE(box.caption(), std::string("Zorvandel v1.0"));
    QVERIFY(extentOf(renderBox(box), qRgb(255, 0, 0), MessageBoxDialog::TitleRect).count > 30);
    box.setCaption("");
    QCOMPARE(extentOf(renderBox(box), qRgb(255, 0, 0), QRect(QPoint(0, 0), box.size())).count, 0);
}

void TestMessageBox::textAfter87SpacesStartsOnTheSecondLine()
{
    MessageBoxDialog box;
    box.setText(std::string(87, ' ') + cp1250("Není uvedeno žádné jméno. Nelze vytvořit diagram."));
    const QImage image = renderBox(box);
    const QRect text = MessageBoxDialog::TextRect;
    const int line = messageLineHeight();
    const Extent firstLine =
        extentOf(image, qRgb(255, 255, 255), QRect(text.left(), text.top(), text.width(), line));
    const Extent secondLine =
        extentOf(image, qRgb(255, 255, 255), QRect(text.left(), text.top() + line, text.width(), line));
    QCOMPARE(firstLine.count, 0);
    QVERIFY(secondLine.count > 50);
    // Nothing white on the window outside the text's rectangle (the holes are white, but no part of it).
    const QRegion shape = box.mask();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (shape.contains(QPoint(x, y)) && isWhite(image.pixel(x, y)))
                QVERIFY2(text.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestMessageBox::textWithoutSpacesStartsOnTheFirstLine()
{
    MessageBoxDialog box;
    box.setText(cp1250("Není uvedeno žádné jméno."));
    const QImage image = renderBox(box);
    const QRect text = MessageBoxDialog::TextRect;
    const Extent firstLine = extentOf(image, qRgb(255, 255, 255),
                                      QRect(text.left(), text.top(), text.width(), messageLineHeight()));
    QVERIFY(firstLine.count > 50);
    QVERIFY(qAbs((firstLine.left + firstLine.right) / 2 - (text.left() + text.width() / 2)) <= 3);
}

void TestMessageBox::textAdvancesAreWholePixels_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::newRow("the message") << QStringLiteral("Times New Roman") << 20 << 400;
    QTest::newRow("the caption") << QStringLiteral("Times New Roman") << 15 << 700;
    QTest::newRow("Arial 18 points") << QStringLiteral("Arial") << -24 << 700;
    QTest::newRow("the dialog font") << QStringLiteral("MS Sans Serif") << -11 << 400;
}

void TestMessageBox::textAdvancesAreWholePixels()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(int, weight);
    QImage image(10, 10, QImage::Format_RGB32);
    zv::DeviceContext dc(&image);
    dc.selectFont(zv::FontSpec{face, height, weight});
    // Every text measures the sum of its characters, as GDI lays text out.
    const QString text = QString(89, QLatin1Char(' ')) +
                         QStringLiteral("Příliš dlouhé jméno. Uveďte kratší nebo ho rozdělte do dvou částí");
    int sum = 0;
    for (QChar ch : text)
        sum += dc.textExtent(QString(ch)).width();
    QCOMPARE(dc.textExtent(text).width(), sum);
    QCOMPARE(dc.textExtent(QString(89, QLatin1Char(' '))).width(),
             89 * dc.textExtent(QStringLiteral(" ")).width());
    if (face == QLatin1String("Times New Roman") && height == 20) {
        QCOMPARE(dc.textExtent(QStringLiteral(" ")).width(), 5);
        QCOMPARE(dc.textExtent(QString(89, QLatin1Char(' '))).width(), 445);
    }
}

void TestMessageBox::programMessagesStartWhereTheirSpacesSay_data()
{
    using zv::InputMessage;
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("firstLine"); // 0 or 1, the line the words start on
    const struct {
        const char *name;
        InputMessage message;
        int firstLine;
    } rows[] = {
        {"first name too long (89 spaces)", InputMessage::FirstNameTooLong, 1},
        {"middle name too long", InputMessage::MiddleNameTooLong, 1},
        {"surname too long", InputMessage::SurnameTooLong, 1},
        {"day out of range", InputMessage::DayOutOfRange, 1},
        {"month out of range (no spaces)", InputMessage::MonthOutOfRange, 0},
        {"no name for the diagram (87 spaces)", InputMessage::NoNameForDiagram, 1},
        {"no name for male and female", InputMessage::NoNameForMaleFemaleDiagram, 1},
        {"no name for the name number", InputMessage::NoNameForNameNumber, 1},
        {"no day for the psyche number", InputMessage::NoDayForPsycheNumber, 1},
        {"no date for the destiny number", InputMessage::NoDateForDestinyNumber, 1},
        {"no name for the page", InputMessage::NoNameForHtmlPage, 1},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << int(r.message) << r.firstLine;
}

void TestMessageBox::programMessagesStartWhereTheirSpacesSay()
{
    QFETCH(int, message);
    QFETCH(int, firstLine);
    MessageBoxDialog box;
    box.setText(zv::messageText(static_cast<zv::InputMessage>(message)));
    const QImage image = renderBox(box);
    const QRect text = MessageBoxDialog::TextRect;
    const int line = messageLineHeight();
    const Extent top =
        extentOf(image, qRgb(255, 255, 255), QRect(text.left(), text.top(), text.width(), line));
    const Extent next =
        extentOf(image, qRgb(255, 255, 255), QRect(text.left(), text.top() + line, text.width(), line));
    if (firstLine == 1) {
        QCOMPARE(top.count, 0);
        QVERIFY(next.count > 50);
    } else {
        QVERIFY(top.count > 50);
    }
}

void TestMessageBox::longTextWrapsCentred()
{
    MessageBoxDialog box;
    box.setText(cp1250("Datum narození se zadává ve tvaru den, měsíc a rok. Den je číslo od jedné do třiceti "
                       "jedné, měsíc od jedné do dvanácti a rok nejvýše čtyřmístný."));
    const QImage image = renderBox(box);
    const QRect text = MessageBoxDialog::TextRect;
    const int line = messageLineHeight();
    int lines = 0;
    for (int top = text.top(); top + line <= text.top() + text.height(); top += line) {
        const Extent e = extentOf(image, qRgb(255, 255, 255), QRect(text.left(), top, text.width(), line));
        if (e.count == 0) continue;
        ++lines;
        QVERIFY2(qAbs((e.left + e.right) / 2 - (text.left() + text.width() / 2)) <= 4,
                 qPrintable(QStringLiteral("line at %1: %2..%3").arg(top).arg(e.left).arg(e.right)));
    }
    QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
}

void TestMessageBox::closeMark_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("closes");
    QTest::newRow("top left of the mark") << QPoint(446, 14) << true;
    QTest::newRow("middle of the mark") << QPoint(462, 24) << true;
    QTest::newRow("bottom right of the mark") << QPoint(478, 34) << true;
    QTest::newRow("right of the mark") << QPoint(479, 24) << false;
    QTest::newRow("below the mark") << QPoint(462, 35) << false;
    QTest::newRow("left of the mark, on the title line") << QPoint(445, 24) << false;
    QTest::newRow("the text") << QPoint(240, 100) << false;
    QTest::newRow("the lower edge") << QPoint(240, 160) << false;
}

void TestMessageBox::closeMark()
{
    QFETCH(QPoint, point);
    QFETCH(bool, closes);
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setResult(-1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, point);
    QCOMPARE(box.isVisible(), !closes);
    if (closes) QCOMPARE(box.result(), 0);
}

void TestMessageBox::rightButtonOnCloseMarkDoesNotClose()
{
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(462, 24));
    QVERIFY(box.isVisible());
}

void TestMessageBox::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << int(QDialog::Accepted);
    QTest::newRow("Enter of the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << int(QDialog::Rejected);
}

void TestMessageBox::keysClose()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, result);
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setResult(-1);
    QTest::keyClick(&box, Qt::Key(key), modifiers);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), result);
}

void TestMessageBox::execEndsOnEscape()
{
    MessageBoxDialog box;
    box.setText("   x");
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *modal = qobject_cast<MessageBoxDialog *>(QApplication::activeModalWidget());
        seen = modal == &box;
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QVERIFY(seen);
}

void TestMessageBox::dragByTitleLine_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPoint>("expected"); // the box's new position, from (100, 100)
    QTest::newRow("title line") << QPoint(100, 20) << QPoint(150, 60) << QPoint(150, 140);
    QTest::newRow("left end of the title line") << QPoint(15, 10) << QPoint(5, 0) << QPoint(90, 90);
    QTest::newRow("right end, next to the mark") << QPoint(445, 34) << QPoint(400, 100) << QPoint(55, 166);
    QTest::newRow("below the title line") << QPoint(100, 35) << QPoint(150, 60) << QPoint(100, 100);
    QTest::newRow("left of the title line") << QPoint(14, 20) << QPoint(150, 60) << QPoint(100, 100);
    QTest::newRow("the text") << QPoint(200, 100) << QPoint(250, 140) << QPoint(100, 100);
}

void TestMessageBox::dragByTitleLine()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, expected);
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.move(100, 100);
    QCOMPARE(box.pos(), QPoint(100, 100));
    QTest::mousePress(&box, Qt::LeftButton, {}, press);
    QTest::mouseMove(&box, moveTo);
    QCOMPARE(box.pos(), expected);
    QVERIFY(box.isVisible());
}

void TestMessageBox::releaseEndsTheDrag()
{
    MessageBoxDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.move(100, 100);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(&box, QPoint(110, 30));
    QCOMPARE(box.pos(), QPoint(110, 110));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(&box, QPoint(200, 80));
    QCOMPARE(box.pos(), QPoint(110, 110));
}

void TestMessageBox::runUsesTheHook()
{
    std::vector<std::pair<std::string, std::string>> shown;
    zv::ScopedSeam seam;
    seam.ownMessageBox = [&](const std::string &caption, const std::string &text) {
        shown.emplace_back(caption, text);
        return 0;
    };
    MessageBoxDialog::run(std::string(87, ' ') + "Den");
    MessageBoxDialog::run("Text", cp1250("Zorvandel v1.0 - registrační šťourale !"));
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].first, std::string("Zorvandel v1.0"));
    QCOMPARE(shown[0].second, std::string(87, ' ') + "Den");
    QCOMPARE(zv::toQString(shown[1].first), QStringLiteral("Zorvandel v1.0 - registrační šťourale !"));
}

void TestMessageBox::centredOverItsOwner()
{
    QWidget owner;
    owner.setGeometry(50, 40, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);

    MessageBoxDialog box; // no parent given: the active window owns it
    QCOMPARE(box.parentWidget(), &owner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint centre = box.geometry().center();
    const QPoint ownerCentre = owner.geometry().center();
    QVERIFY2((centre - ownerCentre).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 / %3,%4")
                                                                           .arg(centre.x())
                                                                           .arg(centre.y())
                                                                           .arg(ownerCentre.x())
                                                                           .arg(ownerCentre.y())));
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
