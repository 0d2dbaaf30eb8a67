// The three description windows as a person meets them: opened for a person, painted, read,
// scrolled and closed with the keys and the close box.
#include "controls/colour_label.h"
#include "core/cp1250.h"
#include "descriptions/description_dialog.h"
#include "descriptions/description_windows.h"
#include "platform/qt_text.h"
#include "quoted_texts.h"
#include "res/description_templates.h"

#include <QtTest>

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

using namespace zv;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xffffff;
}

QImage render(QWidget &window)
{
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // ZV_DESCRIPTIONS_PNG=folder keeps every rendered window for a look.
    const QString folder = qEnvironmentVariable("ZV_DESCRIPTIONS_PNG");
    if (!folder.isEmpty()) {
        static int counter = 0;
        QDir().mkpath(folder);
        image.save(QStringLiteral("%1/%2-%3.png")
                       .arg(folder)
                       .arg(++counter, 2, 10, QChar('0'))
                       .arg(window.metaObject()->className()));
    }
    return image;
}

int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == colour) ++n;
    return n;
}

// The horizontal extent of the pixels inside area that differ from the background.
QPair<int, int> inkColumns(const QImage &image, const QRect &area, QRgb background)
{
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// The text of each laid-out line of the edit, in order.
QStringList shownLines(QPlainTextEdit *edit)
{
    QStringList lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

struct Colours {
    QRgb background;
    QRgb text;
    QRgb captionText;
};

} // namespace

class TestDescriptionDialogs : public QObject {
    Q_OBJECT

    template <typename Dialog>
    void checkFamilyLook(Dialog *dialog, const QList<int> &captions, Colours colours);

  private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<DescriptionDialog *>(window)) delete window;
    }

    void templateSizes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("templateId");
        QTest::addColumn<QSize>("client");
        QTest::newRow("name number, 336 x 138 units") << 0 << 154 << QSize(504, 224);
        QTest::newRow("psyche number, 328 x 134 units") << 1 << 155 << QSize(492, 218);
        QTest::newRow("destiny number, 308 x 225 units") << 2 << 156 << QSize(462, 366);
    }
    void templateSizes()
    {
        QFETCH(int, which);
        QFETCH(int, templateId);
        QFETCH(QSize, client);
        std::unique_ptr<DescriptionDialog> dialog;
        if (which == 0) dialog = std::make_unique<NameNumberDialog>();
        if (which == 1) dialog = std::make_unique<PsycheNumberDialog>();
        if (which == 2) dialog = std::make_unique<DestinyNumberDialog>();
        QCOMPARE(dialog->templateId(), templateId);
        QCOMPARE(dialog->size(), client);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
        QVERIFY(!dialog->isVisible()); // made hidden, shown by its opener
        QVERIFY(!dialog->isModal());
        // The two buttons are there for Enter and Escape only.
        QVERIFY(dialog->control(IdOk) && dialog->control(IdOk)->isHidden());
        QVERIFY(dialog->control(IdCancel) && dialog->control(IdCancel)->isHidden());
        QPlainTextEdit *edit = dialog->characteristicEdit();
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    // An object that is never made into a window holds its table, slot 0 empty.
    void textHoldersWithoutWindow()
    {
        NameNumberDialog name;
        PsycheNumberDialog psyche;
        DestinyNumberDialog destiny;
        QVERIFY(!name.isCreated() && !psyche.isCreated() && !destiny.isCreated());
        QCOMPARE(name.nameNumberTexts().size(), std::size_t(10));
        QCOMPARE(psyche.psycheTexts().size(), std::size_t(32));
        QCOMPARE(destiny.destinyTexts().size(), std::size_t(10));
        QVERIFY(name.nameNumberTexts()[0].empty() && psyche.psycheTexts()[0].empty() &&
                destiny.destinyTexts()[0].empty());
        QCOMPARE(toQString(name.nameNumberTexts()[7]), u(quoted::NameNumber7));
        QCOMPARE(toQString(psyche.psycheTexts()[28]), u(quoted::Psyche28));
        QCOMPARE(toQString(destiny.destinyTexts()[9]), u(quoted::Destiny9));
    }

    void namePlanets_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("planet");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << u("Slunce") << u(quoted::NameNumber1);
        QTest::newRow("2") << 2 << u("Měsíc") << u(quoted::NameNumber2);
        QTest::newRow("6: two planets in one text") << 6 << u("Venuše a Uran") << u(quoted::NameNumber6);
        QTest::newRow("0: no name number, no text") << 0 << u("chyba") << QString();
    }
    void namePlanets()
    {
        QFETCH(int, number);
        QFETCH(QString, planet);
        QPointer<NameNumberDialog> dialog = openNameNumberDialog(cp("Jan  Novák"), number, "t", nullptr);
        render(*dialog);
        QCOMPARE(dialog->valueStatic(name_number_ids::Number)->text(), QString::number(number));
        QCOMPARE(dialog->valueStatic(name_number_ids::Planet)->text(), planet);
        QTEST(dialog->characteristicEdit()->toPlainText(), "text");
    }

    // The brackets that tell the kind of a number are shown as they stand in the text.
    void markupShownLiterally()
    {
        QPointer<DestinyNumberDialog> dialog = openDestinyNumberDialog("t", 1, "1", "1.X.X", nullptr);
        const QString shown = dialog->characteristicEdit()->toPlainText();
        QVERIFY(shown.contains(u("[1]")));
        QVERIFY(shown.contains(u("{")));
        QCOMPARE(shown, u(quoted::Destiny1));
        QPointer<NameNumberDialog> name = openNameNumberDialog(cp("Eva  "), 1, "t", nullptr);
        render(*name);
        QVERIFY(name->characteristicEdit()->toPlainText().contains(u("((1))")));
        QCOMPARE(name->characteristicEdit()->toPlainText(), u(quoted::NameNumber1));
    }

    void nameWindowLooks()
    {
        QPointer<NameNumberDialog> dialog = openNameNumberDialog(cp("Jan  Novák"), 7, "t", nullptr);
        using namespace name_number_ids;
        checkFamilyLook(dialog.data(), {FullNameCaption, NumberCaption, PlanetCaption, TextCaption},
                        {rgb(0, 0, 255), rgb(255, 255, 255), rgb(255, 0, 0)});
    }
    void psycheWindowLooks()
    {
        QPointer<PsycheNumberDialog> dialog = openPsycheNumberDialog("t", "28.2.1999", 28, "1", nullptr);
        using namespace psyche_number_ids;
        checkFamilyLook(dialog.data(), {DateCaption, NumberCaption, TextCaption},
                        {rgb(0, 0, 128), rgb(255, 255, 255), rgb(255, 0, 0)});
    }
    void destinyWindowLooks()
    {
        QPointer<DestinyNumberDialog> dialog = openDestinyNumberDialog("t", 4, "4", "28.2.1999", nullptr);
        using namespace destiny_number_ids;
        checkFamilyLook(dialog.data(), {DateCaption, NumberCaption, TextCaption},
                        {rgb(255, 0, 255), rgb(0, 0, 0), rgb(0, 0, 255)});
    }

    // Every text wraps at a space, never inside a word; the longest destiny text runs past the box
    // and its last line is reached with the keys and with the wheel.
    void longestDestinyTextWrapsAndScrolls()
    {
        const int longest = 5; // 1200 characters; the others have 1107 to 1178
        // A date whose destiny number is the longest text's: the day alone.
        QPointer<DestinyNumberDialog> dialog =
            openDestinyNumberDialog("t", longest, std::to_string(longest), "X.X.X", nullptr);
        QCOMPARE(dialog->destinyNumber(), longest);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QPlainTextEdit *edit = dialog->characteristicEdit();
        render(*dialog);

        const QStringList lines = shownLines(edit);
        QVERIFY2(lines.size() > 5, qPrintable(QString::number(lines.size())));
        QCOMPARE(lines.join(QString()), u(quoted::Destiny5));
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith(QLatin1Char(' ')), qPrintable(lines[i]));
        // Each line is centred in the box: the ink's margins differ by at most a couple of pixels.
        const QImage image = render(*edit->viewport());
        const QRgb background = rgb(255, 0, 255);
        const int lineHeight = edit->fontMetrics().lineSpacing();
        const QRect firstLine(0, 4, image.width(), lineHeight);
        const auto [left, right] = inkColumns(image, firstLine, background);
        QVERIFY2(std::abs(left - (image.width() - 1 - right)) <= 3,
                 qPrintable(QStringLiteral("%1 %2 of %3").arg(left).arg(right).arg(image.width())));

        // The end of the text is in the box, at once or once the reader has gone to the end with the keys
        // or the wheel.
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        const auto endVisible = [&] {
            const QRect at = edit->cursorRect(end);
            return at.top() >= 0 && at.bottom() < edit->viewport()->height();
        };
        QScrollBar *bar = edit->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QVERIFY2(endVisible(), qPrintable(QStringLiteral("%1 in %2")
                                              .arg(edit->cursorRect(end).bottom())
                                              .arg(edit->viewport()->height())));
        render(*dialog);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(edit->cursorRect().top(), 4); // the first line at the top of the box
        QWheelEvent wheel(QPointF(10, 10), edit->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit->viewport(), &wheel);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(endVisible());
        // Reading does not change the text.
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->toPlainText(), u(quoted::Destiny5));
    }

    // A repaint of the name window does not take the reader back to the first line.
    void nameWindowKeepsItsPlaceWhenRepainted()
    {
        const int longest = 6; // 424 characters; the others have 368 to 413
        QPointer<NameNumberDialog> dialog = openNameNumberDialog(cp("Jan  Novák"), longest, "t", nullptr);
        render(*dialog);
        QPlainTextEdit *edit = dialog->characteristicEdit();
        QScrollBar *bar = edit->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the longest name text leaves nothing to scroll");
        QWheelEvent wheel(QPointF(10, 10), edit->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit->viewport(), &wheel);
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        dialog->repaint();
        render(*dialog);
        QCOMPARE(bar->value(), scrolled);
    }

    void closingOneOfTwo_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Enter in the text") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("Escape in the text") << 4;
        QTest::newRow("close box") << 3;
    }
    void closingOneOfTwo()
    {
        QFETCH(int, how);
        QPointer<PsycheNumberDialog> first = openPsycheNumberDialog("t", "28.X.X", 28, "1", nullptr);
        QPointer<PsycheNumberDialog> second = openPsycheNumberDialog("t", "28.X.X", 28, "1", nullptr);
        QVERIFY(first != second);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        second->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(second));
        if (how == 0) {
            QTest::keyClick(second, Qt::Key_Return);
        } else if (how == 1) {
            second->characteristicEdit()->setFocus();
            QTest::keyClick(second->characteristicEdit(), Qt::Key_Return);
        } else if (how == 2) {
            QTest::keyClick(second, Qt::Key_Escape);
        } else if (how == 4) {
            second->characteristicEdit()->setFocus();
            QTest::keyClick(second->characteristicEdit(), Qt::Key_Escape);
        } else {
            QCloseEvent close;
            QApplication::sendEvent(second, &close);
            QVERIFY(close.isAccepted());
        }
        QVERIFY(first && first->isVisible());
        QTRY_VERIFY(!second); // the closed window deleted itself
        QCOMPARE(first->characteristicEdit()->toPlainText(), u(quoted::Psyche28));
    }
};

template <typename Dialog>
void TestDescriptionDialogs::checkFamilyLook(Dialog *dialog, const QList<int> &captions, Colours colours)
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QImage image = render(*dialog);
    // The background is the dialog's own colour from corner to corner.
    QCOMPARE(image.pixel(0, 0) & 0xffffff, colours.background);
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1) & 0xffffff, colours.background);
    QCOMPARE(dialog->backgroundColour().rgb() & 0xffffff, colours.background);

    for (int id : captions) {
        ColourLabel *label = dialog->colourLabel(id);
        QVERIFY2(label, qPrintable(QString::number(id)));
        QVERIFY(label->fontSpec().weight >= 700);
        QCOMPARE(label->textColour().rgb() & 0xffffff, colours.captionText);
        QCOMPARE(label->backgroundColour().rgb() & 0xffffff, colours.background);
        const QRect area = label->geometry();
        QVERIFY2(countColour(image, area, colours.captionText) > 10, qPrintable(label->text()));
        // Bold: the caption's ink is wider than the same text's in the dialog's regular font.
        ColourLabel regular(dialog);
        regular.setText(label->text());
        regular.setTextColour(label->textColour()).setBackgroundColour(label->backgroundColour());
        regular.setGeometry(area);
        const QImage regularImage = regular.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto boldInk = inkColumns(image, area, colours.background);
        const auto regularInk = inkColumns(regularImage, regularImage.rect(), colours.background);
        QVERIFY2(boldInk.second - boldInk.first > regularInk.second - regularInk.first,
                 qPrintable(label->text()));
        // Nothing of the caption is cut off at the label's right edge.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= area.width(),
                 qPrintable(label->text()));
    }
    // The plain statics draw in the dialog's text colour on its background.
    for (QLabel *value : dialog->template findChildren<QLabel *>()) {
        if (qobject_cast<ColourLabel *>(value) || value->text().isEmpty()) continue;
        const QRect area = value->geometry();
        QVERIFY2(countColour(image, area, colours.text) > 5, qPrintable(value->text()));
        QVERIFY2(value->fontMetrics().horizontalAdvance(value->text()) <= area.width(),
                 qPrintable(value->text()));
    }
    // The characteristic too: its box has the background colour and text of the dialog's text colour.
    QPlainTextEdit *edit = dialog->characteristicEdit();
    const QRect inside = edit->viewport()->geometry().translated(edit->geometry().topLeft());
    QVERIFY(countColour(image, inside, colours.background) > inside.width() * inside.height() / 2);
    QVERIFY(countColour(image, inside, colours.text) > 50);
}

QTEST_MAIN(TestDescriptionDialogs)
#include "tst_description_dialogs.moc"
