#include "platform/dialog_template.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace zv;

namespace {

// Typing characters that no key of QTest's stands for: each a key press carrying its text, as a
// keyboard layout or an input method delivers it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// A part of the main window's table: its size and a few of its controls.
DialogTemplate mainWindowTemplate()
{
    using K = ControlKind;
    return {102,
            "Zorvandel v1.0",
            {422, 230},
            ds::Visible | ds::Caption | ds::SystemMenu | ds::SizingBorder | ds::MinimizeBox | ds::MaximizeBox,
            160,
            {
                {1007, K::Edit, "", {10, 20, 80, 12}, cs::AutoHScroll | cs::TabStop, 20},
                {1010, K::Edit, "", {10, 40, 20, 12}, cs::Number | cs::TabStop, 2},
                {1000, K::PushButton, "&Diagram jména", {200, 20, 70, 14}, cs::DefaultButton | cs::TabStop},
                {1001, K::PushButton, "Číslo &jména", {200, 40, 70, 14}, cs::TabStop},
                {1019, K::StaticText, "", {300, 20, 30, 20}, cs::Centre | cs::CentreImage | cs::Sunken},
                {1025, K::PushButton, "", {300, 60, 30, 14}, cs::Hidden},
            }};
}

// The diagram window's table as it stands.
DialogTemplate diagramWindowTemplate()
{
    using K = ControlKind;
    return {145,
            "caption",
            {354, 249},
            ds::Popup | ds::Caption | ds::SystemMenu | ds::MinimizeBox,
            158,
            {
                {1032, K::Frame, "", {270, 180, 83, 67}, cs::Border | cs::Sunken},
                {1033, K::StaticText, "Kruhový diagram", {270, 166, 83, 12}, cs::Centre | cs::Border},
            }};
}

// The settings dialog: its group boxes come after the check boxes they surround.
DialogTemplate settingsTemplate()
{
    using K = ControlKind;
    return {157,
            "                       Nastavení programu",
            {208, 127},
            ds::ModalFrame | ds::Caption | ds::SystemMenu,
            0,
            {
                {1055, K::CheckBox, "Obrazový", {12, 16, 46, 10}, cs::Flat | cs::TabStop},
                {1056, K::CheckBox, "Gradientový", {76, 16, 54, 10}, cs::Flat | cs::TabStop},
                {1057, K::CheckBox, "Jednobarvý", {144, 16, 53, 10}, cs::Flat | cs::TabStop},
                {1058,
                 K::CheckBox,
                 "Vždy si zapamatovat pozici a velikost okna při ukončení",
                 {8, 49, 189, 10},
                 cs::Flat | cs::TabStop},
                {1059, K::CheckBox, "Spouštět maximalizovaně", {53, 65, 94, 10}, cs::Flat | cs::TabStop},
                {IdOk, K::PushButton, "Uložit nastavení", {4, 106, 56, 14}, cs::Flat | cs::DefaultButton},
                {IdCancel, K::PushButton, "Storno", {145, 106, 56, 14}, cs::Flat},
                {NoId, K::GroupBox, "Vzhled hlavního okna", {4, 4, 197, 26}},
                {NoId, K::GroupBox, "Velikost a pozice hlavního okna", {4, 39, 197, 43}},
            }};
}

// The message box's window: nothing but a hidden default OK button.
DialogTemplate hiddenOkTemplate()
{
    return {149,
            "",
            {337, 114},
            ds::Popup,
            0,
            {{IdOk, ControlKind::PushButton, "OK", {315, 7, 15, 14}, cs::DefaultButton | cs::Hidden}}};
}

class SlotButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
};

} // namespace

class TestDialogTemplate : public QObject {
    Q_OBJECT

  private slots:
    void mulDivRounding_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("422 x 6 / 4") << 422 << 6 << 4 << 633;
        QTest::newRow("230 x 13 / 8") << 230 << 13 << 8 << 374; // 373.75
        QTest::newRow("354 x 6 / 4") << 354 << 6 << 4 << 531;
        QTest::newRow("249 x 13 / 8") << 249 << 13 << 8 << 405;  // 404.625
        QTest::newRow("half up") << 1 << 6 << 4 << 2;            // 1.5
        QTest::newRow("half of 13/8") << 4 << 13 << 8 << 7;      // 6.5
        QTest::newRow("below half") << 3 << 13 << 8 << 5;        // 4.875
        QTest::newRow("negative half") << -1 << 6 << 4 << -2;    // -1.5, away from zero
        QTest::newRow("negative divisor") << 5 << 6 << -4 << -8; // -7.5
        QTest::newRow("zero") << 0 << 13 << 8 << 0;
        QTest::newRow("wide product") << 2000000000 << 3 << 4 << 1500000000;
        QTest::newRow("result too large") << 2000000000 << 6 << 4 << -1;
        QTest::newRow("divisor 0") << 5 << 6 << 0 << -1;
    }

    void mulDivRounding()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(mulDiv(a, b, c), expected);
    }

    void templateSizes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QSize>("client");
        QTest::newRow("102") << 102 << QSize(633, 374);
        QTest::newRow("145") << 145 << QSize(531, 405);
        QTest::newRow("157") << 157 << QSize(312, 206);
        QTest::newRow("149") << 149 << QSize(506, 185);
    }

    void templateSizes()
    {
        QFETCH(int, which);
        QFETCH(QSize, client);
        const DialogTemplate t = which == 102   ? mainWindowTemplate()
                                 : which == 145 ? diagramWindowTemplate()
                                 : which == 157 ? settingsTemplate()
                                                : hiddenOkTemplate();
        TemplateDialog dialog(t);
        QCOMPARE(dialog.size(), client);
        QCOMPARE(dialog.clientRect(), QRect(QPoint(0, 0), client));
        QCOMPARE(dialog.templateId(), which);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(t.caption));
    }

    void controlsAtTheirPlaces()
    {
        TemplateDialog dialog(diagramWindowTemplate());
        QWidget *pie = dialog.control(1032);
        QVERIFY(pie);
        QCOMPARE(pie->geometry(), QRect(405, 293, 125, 109));
        // A border around a sunken edge leaves a client area two pixels in on every side.
        QCOMPARE(qobject_cast<QFrame *>(pie)->contentsRect(), QRect(2, 2, 121, 105));
        auto *caption = dialog.control<QLabel>(1033);
        QVERIFY(caption);
        QCOMPARE(caption->geometry(), QRect(405, 270, 125, 20));
        QCOMPARE(caption->text(), QStringLiteral("Kruhový diagram"));
        QVERIFY(caption->alignment() & Qt::AlignHCenter);
        QCOMPARE(caption->frameShape(), QFrame::Box);
        QCOMPARE(caption->contentsRect(), QRect(1, 1, 123, 18));
        QCOMPARE(controlId(caption), 1033);
        QCOMPARE(dialog.control(1034), nullptr);
        QCOMPARE(dialog.control<QPushButton>(1033), nullptr); // wrong type
    }

    void kindsBecomeTheirWidgets()
    {
        using K = ControlKind;
        const DialogTemplate t{
            1,
            "",
            {200, 200},
            ds::Caption,
            0,
            {
                {10, K::PushButton, "a", {0, 0, 10, 10}},
                {11, K::StaticText, "b", {0, 0, 10, 10}},
                {12, K::Edit, "c", {0, 0, 10, 10}},
                {13, K::Edit, "d", {0, 0, 10, 10}, cs::Multiline | cs::ReadOnly | cs::VScroll},
                {14, K::GroupBox, "e", {0, 0, 10, 10}},
                {15, K::CheckBox, "f", {0, 0, 10, 10}},
                {16, K::CheckBox, "g", {0, 0, 10, 10}, cs::PushLike},
                {17, K::RadioButton, "h", {0, 0, 10, 10}},
                {18, K::ListBox, "", {0, 0, 10, 10}, cs::Sorted},
                {19, K::Frame, "", {0, 0, 10, 10}, cs::Sunken},
                {20, K::ProgressBar, "", {0, 0, 10, 10}, cs::Smooth},
                {21, K::Tree, "", {0, 0, 10, 10}, cs::HasButtons | cs::HasLines},
            }};
        TemplateDialog dialog(t);
        QCOMPARE(dialog.control<QPushButton>(10)->text(), QStringLiteral("a"));
        QCOMPARE(dialog.control<QLabel>(11)->text(), QStringLiteral("b"));
        QCOMPARE(dialog.control<QLineEdit>(12)->text(), QStringLiteral("c"));
        auto *multi = dialog.control<QPlainTextEdit>(13);
        QVERIFY(multi && multi->isReadOnly());
        QCOMPARE(multi->toPlainText(), QStringLiteral("d"));
        QCOMPARE(multi->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(dialog.control<QGroupBox>(14)->title(), QStringLiteral("e"));
        QVERIFY(dialog.control<QCheckBox>(15));
        auto *pushLike = dialog.control<QPushButton>(16);
        QVERIFY(pushLike && pushLike->isCheckable());
        QVERIFY(dialog.control<QRadioButton>(17));
        QVERIFY(dialog.control<QListWidget>(18)->isSortingEnabled());
        QCOMPARE(dialog.control<QFrame>(19)->frameShadow(), QFrame::Sunken);
        auto *progress = dialog.control<QProgressBar>(20);
        QVERIFY(progress && !progress->isTextVisible());
        QCOMPARE(progress->maximum(), 100);
        QVERIFY(dialog.control<QTreeWidget>(21)->isHeaderHidden());
    }

    void windowStyles()
    {
        TemplateDialog popup(hiddenOkTemplate());
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(popup.minimumSize(), popup.maximumSize()); // no sizing border: fixed
        TemplateDialog main(mainWindowTemplate());
        QVERIFY(!(main.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(main.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(main.minimumSize() != main.maximumSize());
        TemplateDialog diagram(diagramWindowTemplate());
        QVERIFY(diagram.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(diagram.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void hiddenAndDisabled()
    {
        TemplateDialog dialog(mainWindowTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.control(1025)->isVisible());
        QVERIFY(dialog.control(1000)->isVisible());
        QVERIFY(dialog.control(1000)->isEnabled());

        const DialogTemplate t{
            1,
            "",
            {100, 40},
            ds::Caption,
            0,
            {{10, ControlKind::Edit, "", {0, 0, 50, 12}, cs::Disabled | cs::TabStop},
             {11, ControlKind::PushButton, "a", {0, 20, 50, 14}, cs::Disabled | cs::Hidden}}};
        TemplateDialog disabled(t);
        disabled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&disabled));
        QVERIFY(!disabled.control(10)->isEnabled());
        QVERIFY(disabled.control(10)->isVisible());
        QVERIFY(!disabled.control(11)->isEnabled());
        QVERIFY(!disabled.control(11)->isVisible());
    }

    void slotTakesTheWindowsOwnControl()
    {
        int made = 0;
        const ControlFactories factories{{1000, [&](const ControlTemplate &c, QWidget *parent) {
                                              ++made;
                                              [&] { QCOMPARE(c.id, 1000); }();
                                              return new SlotButton(parent);
                                          }}};
        TemplateDialog dialog(mainWindowTemplate(), nullptr, factories);
        QCOMPARE(made, 1);
        auto *button = dialog.control<SlotButton>(1000);
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), &dialog);
        QCOMPARE(button->text(), QStringLiteral("&Diagram jména"));
        QCOMPARE(button->geometry(), QRect(300, 33, 105, 23));
        QCOMPARE(dialog.defaultButton(), button);
        QVERIFY(!dialog.control<SlotButton>(1001)); // the other slots keep the standard class
        QVERIFY(dialog.control<QPushButton>(1001));
    }

    void enterPressesTheHiddenDefaultButton()
    {
        TemplateDialog dialog(hiddenOkTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.control(IdOk)->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void escapeRejects()
    {
        TemplateDialog dialog(hiddenOkTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void enterInAnEditPressesTheDefaultButton()
    {
        TemplateDialog dialog(mainWindowTemplate());
        int pressed = 0;
        connect(dialog.control<QPushButton>(1000), &QPushButton::clicked, [&] { ++pressed; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *edit = dialog.control(1007);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(pressed, 1);
        QVERIFY(dialog.isVisible()); // 1000 is not OK: the dialog stays
        // A focused push button takes Enter for itself.
        int other = 0;
        connect(dialog.control<QPushButton>(1001), &QPushButton::clicked, [&] { ++other; });
        dialog.control(1001)->setFocus();
        QTest::keyClick(dialog.control(1001), Qt::Key_Return);
        QCOMPARE(other, 1);
        QCOMPARE(pressed, 1);
    }

    // A read-only multi-line edit: centred lines, and a caret that the keys move through the text
    // while it cannot be changed.
    void readOnlyCentredMultiLineEdit()
    {
        using K = ControlKind;
        const DialogTemplate t{1,
                               "",
                               {200, 100},
                               ds::Caption,
                               0,
                               {{10,
                                 K::Edit,
                                 "one two three",
                                 {0, 0, 100, 50},
                                 cs::Multiline | cs::Centre | cs::ReadOnly | cs::WantReturn},
                                {11, K::Edit, "left", {0, 50, 100, 40}, cs::Multiline}}};
        TemplateDialog dialog(t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *centred = dialog.control<QPlainTextEdit>(10);
        auto *left = dialog.control<QPlainTextEdit>(11);
        QCOMPARE(centred->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(left->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // The centred line starts further right than the left-aligned one.
        QVERIFY(centred->cursorRect(QTextCursor(centred->document())).left() >
                left->cursorRect(QTextCursor(left->document())).left() + 20);
        centred->setFocus();
        QTest::keyClick(centred, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(centred->textCursor().position(), 13);
        QTest::keyClick(centred, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(centred->textCursor().selectedText(), QStringLiteral("e"));
        QTest::keyClicks(centred, QStringLiteral("xy"));
        QCOMPARE(centred->toPlainText(), QStringLiteral("one two three"));
    }

    void enterInAMultiLineEdit_data()
    {
        QTest::addColumn<bool>("wantReturn");
        QTest::newRow("the dialog's") << false;
        QTest::newRow("the edit's own") << true;
    }

    void enterInAMultiLineEdit()
    {
        QFETCH(bool, wantReturn);
        using K = ControlKind;
        const DialogTemplate t{
            1,
            "",
            {200, 100},
            ds::Caption,
            0,
            {{10, K::Edit, "ab", {0, 0, 100, 50}, cs::Multiline | (wantReturn ? cs::WantReturn : 0)},
             {IdOk, K::PushButton, "OK", {0, 60, 50, 14}, cs::DefaultButton}}};
        TemplateDialog dialog(t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *edit = dialog.control<QPlainTextEdit>(10);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.isVisible(), wantReturn);
        QCOMPARE(edit->toPlainText(), wantReturn ? QStringLiteral("ab\n") : QStringLiteral("ab"));
        QCOMPARE(dialog.result(), wantReturn ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    void okAndCancelButtons()
    {
        TemplateDialog accepted(settingsTemplate());
        accepted.show();
        QTest::mouseClick(accepted.control(IdOk), Qt::LeftButton);
        QCOMPARE(accepted.result(), int(QDialog::Accepted));
        TemplateDialog rejected(settingsTemplate());
        rejected.show();
        QTest::mouseClick(rejected.control(IdCancel), Qt::LeftButton);
        QCOMPARE(rejected.result(), int(QDialog::Rejected));
    }

    void editLimitsAndDigits()
    {
        TemplateDialog dialog(mainWindowTemplate());
        dialog.show();
        auto *day = dialog.control<QLineEdit>(1010);
        day->setFocus();
        QTest::keyClicks(day, QStringLiteral("1x23"));
        QCOMPARE(day->text(), QStringLiteral("12"));
        auto *name = dialog.control<QLineEdit>(1007);
        QTest::keyClicks(name, QString(25, QLatin1Char('a')));
        QCOMPARE(name->text().size(), 20);
    }

    // An edit holds what the program can hold: typed or pasted, a character outside Windows-1250 shows
    // as "?" at once, a letter with a combining accent as the one Czech letter, and the caret stays put.
    void editsHoldWindows1250Text()
    {
        TemplateDialog dialog(mainWindowTemplate());
        dialog.show();
        auto *name = dialog.control<QLineEdit>(1007);
        name->setFocus();
        typeText(name, QString::fromUtf8("Jan3 €✓→ Ωx"));
        QCOMPARE(name->text(), QString::fromUtf8("Jan3 €?? ?x"));
        QCOMPARE(name->cursorPosition(), name->text().size());
        name->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("No\u0301va\u0301k ✓"));
        QTest::keySequence(name, QKeySequence::Paste);
        QCOMPARE(name->text(), QString::fromUtf8("Nóvák ?"));
        name->setCursorPosition(2);
        typeText(name, QString::fromUtf8("→"));
        QCOMPARE(name->text(), QString::fromUtf8("Nó?vák ?"));
        QCOMPARE(name->cursorPosition(), 3);
    }

    void groupBoxesDoNotCoverTheirControls()
    {
        TemplateDialog dialog(settingsTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.control<QCheckBox>(1058);
        const QPoint centre = box->geometry().center();
        QWidget *hit = dialog.childAt(centre);
        QVERIFY(hit == box || box->isAncestorOf(hit));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }

    void radioButtonsGroupByTheGroupStyle()
    {
        using K = ControlKind;
        const DialogTemplate t{1,
                               "",
                               {200, 100},
                               ds::Caption,
                               0,
                               {
                                   {1, K::RadioButton, "a", {0, 0, 50, 10}, cs::Group},
                                   {2, K::RadioButton, "b", {0, 10, 50, 10}},
                                   {3, K::RadioButton, "c", {0, 20, 50, 10}, cs::Group},
                                   {4, K::RadioButton, "d", {0, 30, 50, 10}},
                               }};
        TemplateDialog dialog(t);
        auto radio = [&](int id) { return dialog.control<QRadioButton>(id); };
        radio(1)->setChecked(true);
        radio(3)->setChecked(true);
        QVERIFY(radio(1)->isChecked());
        radio(2)->setChecked(true);
        QVERIFY(!radio(1)->isChecked());
        QVERIFY(radio(3)->isChecked());
        radio(4)->setChecked(true);
        QVERIFY(!radio(3)->isChecked());
        QVERIFY(radio(2)->isChecked());
    }

    void menuBarSitsAboveTheClientArea()
    {
        TemplateDialog dialog(diagramWindowTemplate());
        auto *bar = new QMenuBar;
        bar->addMenu(QStringLiteral("&Soubor"));
        dialog.setMenuBar(bar);
        const int h = bar->height();
        QVERIFY(h > 0);
        QCOMPARE(dialog.size(), QSize(531, 405 + h));
        QCOMPARE(dialog.clientRect(), QRect(0, h, 531, 405));
        QCOMPARE(dialog.control(1032)->geometry(), QRect(405, 293 + h, 125, 109));
        QCOMPARE(bar->geometry(), QRect(0, 0, 531, h));
    }

    void looksLikeItsTemplate()
    {
        TemplateDialog dialog(settingsTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.size(), QSize(312, 206));
        const QString out = qEnvironmentVariable("ZV_SAVE_PICTURES");
        if (!out.isEmpty()) image.save(out + QStringLiteral("/dialog_157.png"));
        // The check box at its place shows its text: some pixels differ from the dialog's background.
        const QRect place = dialog.control(1058)->geometry();
        const QRgb background = image.pixel(2, 200);
        int ink = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                ink += image.pixel(x, y) != background;
        QVERIFY(ink > 50);
    }

    // A check box as the template places it: the 13-pixel box at the left, the text three pixels
    // after it (half the "0" of the dialog's font), so that the settings dialog's longest text fits
    // its 284 pixels whole; a click anywhere in the rectangle ticks it.
    void checkBoxTextFitsItsTemplateWidth()
    {
        TemplateDialog dialog(settingsTemplate());
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::white);
        dialog.setPalette(palette);
        dialog.setAutoFillBackground(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.control<QCheckBox>(1058);
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(12, 80, 284, 16));
        const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString out = qEnvironmentVariable("ZV_SAVE_PICTURES");
        if (!out.isEmpty()) image.save(out + QStringLiteral("/check_box_1058.png"));
        auto inkColumns = [](const QImage &picture, int from) {
            int left = -1;
            int right = -1;
            for (int x = from; x < picture.width(); ++x)
                for (int y = 0; y < picture.height(); ++y)
                    if (qGray(picture.pixel(x, y)) > 128) {
                        if (left < 0) left = x;
                        right = x;
                        break;
                    }
            return std::pair{left, right};
        };
        // The box: something drawn in its 13 columns, nothing in the three after it.
        int boxInk = 0;
        for (int x = 0; x < 13; ++x)
            for (int y = 0; y < 16; ++y)
                boxInk += image.pixel(x, y) != qRgb(0, 0, 0);
        QVERIFY(boxInk > 20);
        for (int x = 13; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        // The text, whole: as wide as the same text written freely in the same font from x = 16.
        QImage free(600, 16, QImage::Format_RGB32);
        free.fill(Qt::black);
        {
            QPainter painter(&free);
            painter.setFont(box->font());
            painter.setPen(Qt::white);
            painter.drawText(QRect(16, 0, 584, 16), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             box->text());
        }
        // At most the last column of the final "í" lies beyond the control's 284 pixels.
        const auto shown = inkColumns(image, 16);
        const auto whole = inkColumns(free, 16);
        QVERIFY(whole.first >= 16);
        QVERIFY2(whole.second <= 284, qPrintable(QString::number(whole.second)));
        QCOMPARE(shown.first, whole.first);
        QCOMPARE(shown.second, std::min(whole.second, 283));

        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(280, 8));
        QVERIFY(box->isChecked());
    }

    // Every control takes the dialog's font as a control made plainly in the finished dialog does,
    // down to the record of what it inherited (from which a picture drawn in the control's font fills
    // in the rest), a label that takes the focus lays its text out in it, and the application's font
    // is what it was before.
    void controlsTakeTheDialogsFontAsIfMadePlainly()
    {
        const QFont application = QGuiApplication::font();
        const ControlFactories focusLabel{{1019, [](const ControlTemplate &, QWidget *parent) {
                                               auto *label = new QLabel(parent);
                                               label->setFocusPolicy(Qt::TabFocus);
                                               return label;
                                           }}};
        DialogTemplate withText = mainWindowTemplate();
        withText.controls[4].text = "Čas";
        TemplateDialog main(withText, nullptr, focusLabel);
        TemplateDialog settings(settingsTemplate());
        QCOMPARE(QGuiApplication::font(), application);
        QCOMPARE(QGuiApplication::font().resolveMask(), application.resolveMask());
        QVERIFY(!QGuiApplication::font().underline());

        int compared = 0;
        for (TemplateDialog *dialog : {&main, &settings}) {
            QLineEdit plainEdit(dialog);
            QLabel plainLabel(dialog);
            QPushButton plainButton(dialog);
            QCheckBox plainBox(dialog);
            QGroupBox plainGroup(dialog);
            for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                QWidget *plain = nullptr;
                if (qobject_cast<QLineEdit *>(control))
                    plain = &plainEdit;
                else if (qobject_cast<QCheckBox *>(control))
                    plain = &plainBox;
                else if (qobject_cast<QPushButton *>(control))
                    plain = &plainButton;
                else if (qobject_cast<QGroupBox *>(control))
                    plain = &plainGroup;
                else if (qobject_cast<QLabel *>(control))
                    plain = &plainLabel;
                if (!plain || control == plain) continue;
                QCOMPARE(control->font(), dialog->font());
                QCOMPARE(control->font(), plain->font());
                QCOMPARE(control->font().resolveMask(), plain->font().resolveMask());
                ++compared;
            }
        }
        QCOMPARE(compared, 6 + 9);

        // The focus label's text goes through a text document: its font is the label's.
        auto *label = main.control<QLabel>(1019);
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Čas"));
        auto *document = label->findChild<QTextDocument *>();
        QVERIFY(document);
        QCOMPARE(document->defaultFont(), label->font());
    }

    // An edit's context menu in a dialog, as Qt makes it, is in Czech.
    void editContextMenuInCzech()
    {
        TemplateDialog dialog(mainWindowTemplate());
        auto *edit = dialog.control<QLineEdit>(1007);
        QVERIFY(edit);
        edit->setText(QStringLiteral("Jiří"));
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("&Kopírovat")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(!texts.contains(QStringLiteral("&Copy")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // A tree shows a name longer than itself whole and scrolls sideways to its end.
    void treeShowsLongNamesWhole()
    {
        using K = ControlKind;
        const DialogTemplate t{1,          "",
                               {160, 120}, ds::Caption,
                               0,          {{30, K::Tree, "", {4, 4, 100, 60}, cs::HasButtons | cs::Border}}};
        TemplateDialog dialog(t);
        auto *tree = dialog.control<QTreeWidget>(30);
        QVERIFY(tree);
        const QString longName = QStringLiteral("org.chromium.Chromium.velmi-dlouhý-název-složky");
        auto *item = new QTreeWidgetItem(tree, QStringList{longName});
        new QTreeWidgetItem(tree, QStringList{QStringLiteral("/")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(tree->textElideMode(), Qt::ElideNone);
        const int textWidth = tree->fontMetrics().horizontalAdvance(longName);
        QVERIFY(textWidth > tree->viewport()->width());
        QTRY_VERIFY(tree->horizontalScrollBar()->isVisible());
        QVERIFY(tree->visualItemRect(item).width() >= textWidth);
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
    }

    // A group box is an etched line, grey outside and white inside, that shows on every background;
    // its top runs through the middle of the title's 13-pixel line, the title interrupts it on the
    // dialog's own background, and the inside shows what lies behind.
    void groupBoxIsAnEtchedFrame_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("navy") << QColor(0, 0, 128);
        QTest::newRow("magenta") << QColor(255, 0, 255);
        QTest::newRow("blue") << QColor(0, 0, 255);
        QTest::newRow("black") << QColor(0, 0, 0);
        QTest::newRow("light grey") << QColor(212, 208, 200);
    }
    void groupBoxIsAnEtchedFrame()
    {
        QFETCH(QColor, background);
        using K = ControlKind;
        const DialogTemplate t{1,
                               "",
                               {208, 127},
                               ds::Caption,
                               0,
                               {
                                   {NoId, K::GroupBox, "Vzhled hlavního okna", {4, 4, 197, 26}},
                                   {NoId, K::GroupBox, "", {4, 39, 197, 43}},
                               }};
        TemplateDialog dialog(t);
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
        dialog.setPalette(palette);
        dialog.setAutoFillBackground(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString out = qEnvironmentVariable("ZV_SAVE_PICTURES");
        if (!out.isEmpty())
            image.save(out + QStringLiteral("/group_boxes_%1.png").arg(background.name().mid(1)));
        const QRgb grey = qRgb(128, 128, 128);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb behind = background.rgb();
        const QRgb yellow = qRgb(255, 255, 0);

        // The titled box: 6, 7, 296 x 42 pixels; its frame from y = 7 + 5 to the bottom at 48.
        QCOMPARE(image.pixel(200, 12), grey);
        QCOMPARE(image.pixel(200, 13), white);
        QCOMPARE(image.pixel(6, 30), grey);
        QCOMPARE(image.pixel(7, 30), white);
        QCOMPARE(image.pixel(300, 30), grey);
        QCOMPARE(image.pixel(301, 30), white);
        QCOMPARE(image.pixel(200, 47), grey);
        QCOMPARE(image.pixel(200, 48), white);
        QCOMPARE(image.pixel(200, 49), behind);
        QCOMPARE(image.pixel(200, 30), behind);
        QCOMPARE(image.pixel(302, 30), behind);
        QCOMPARE(image.pixel(200, 11), behind);
        // The corners: the white lines end over the grey ones.
        QCOMPARE(image.pixel(6, 12), grey);
        QCOMPARE(image.pixel(301, 12), white);
        QCOMPARE(image.pixel(6, 48), white);
        // The title 7 pixels in, with a pixel of background before it, in the dialog's text colour.
        QCOMPARE(image.pixel(11, 12), grey);
        QCOMPARE(image.pixel(12, 12), behind);
        QCOMPARE(image.pixel(12, 13), behind);
        int left = 1000;
        int right = -1;
        int ink = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 200; ++x)
                if (image.pixel(x, y) == yellow) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    ++ink;
                }
        QVERIFY(ink > 100);
        QVERIFY2(left >= 13 && left <= 14, qPrintable(QString::number(left)));
        // The background ends a pixel after the title's last advance, and the line goes on.
        QCOMPARE(image.pixel(right + 1, 12), behind);
        int lineAgain = right + 1;
        while (lineAgain < 200 && image.pixel(lineAgain, 12) == behind)
            ++lineAgain;
        QVERIFY2(lineAgain <= right + 5, qPrintable(QString::number(lineAgain - right)));
        for (int x = lineAgain; x < 300; ++x)
            QCOMPARE(image.pixel(x, 12), grey);

        // Without a title the line runs on: the box at 6, 63, 296 x 70 has its top at 68.
        QCOMPARE(image.pixel(14, 68), grey);
        QCOMPARE(image.pixel(14, 69), white);
        QCOMPARE(image.pixel(6, 100), grey);
        QCOMPARE(image.pixel(200, 132), white);
        QCOMPARE(image.pixel(200, 100), behind);
    }
};

QTEST_MAIN(TestDialogTemplate)
#include "tst_dialog_template.moc"
