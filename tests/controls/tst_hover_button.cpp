#include "controls/hover_button.h"
#include "core/cp1250.h"
#include "pixels.h"
#include "platform/device_context.h"
#include "platform/dialog_template.h"
#include "res/built_in_pictures.h"

#include <QPainter>
#include <QtTest>

using namespace zv;

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Grey(180, 180, 180);
const QColor Black(0, 0, 0);

// A window with the button and a neighbour the pointer can move to.
struct Window {
    QWidget window;
    HoverButton *button;
    QWidget *neighbour;

    explicit Window(const QString &caption = QStringLiteral("&Tisknout"))
    {
        // The pointer starts outside the window, so that no test begins hovered.
        QCursor::setPos(5, 5);
        window.setGeometry(200, 200, 300, 120);
        button = new HoverButton(caption, &window);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(20, 20, 100, 30);
        neighbour = new QWidget(&window);
        neighbour->setGeometry(180, 20, 100, 80);
        window.show();
        window.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    QImage picture() { return pixels::render(*button); }
};

} // namespace

class TestHoverButton : public QObject {
    Q_OBJECT

  private slots:
    void hoverChangesTheColours_data()
    {
        QTest::addColumn<QColor>("normalBackground");
        QTest::addColumn<QColor>("normalText");
        QTest::addColumn<QColor>("hoverBackground");
        QTest::addColumn<QColor>("hoverText");
        QTest::newRow("main window") << Blue << Grey << Red << White;
        QTest::newRow("author button") << Blue << Grey << Red << Black;
        QTest::newRow("print button") << Red << QColor() << White << QColor();
    }
    void hoverChangesTheColours()
    {
        QFETCH(QColor, normalBackground);
        QFETCH(QColor, normalText);
        QFETCH(QColor, hoverBackground);
        QFETCH(QColor, hoverText);
        Window w;
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        b.setNormalBackground(normalBackground);
        b.setNormalText(normalText);
        b.setHoverBackground(hoverBackground);
        b.setHoverText(hoverText);
        const QRgb restText =
            pixels::rgb(normalText.isValid() ? normalText : b.palette().color(QPalette::ButtonText));
        const QRgb hotText =
            pixels::rgb(hoverText.isValid() ? hoverText : b.palette().color(QPalette::ButtonText));

        auto check = [&](QRgb background, QRgb text) {
            const QImage image = w.picture();
            QCOMPARE(pixels::at(image, 5, 5), background);
            QCOMPARE(pixels::at(image, 94, 24), background);
            QVERIFY(pixels::count(image, pixels::is(text)) > 20);
        };
        QVERIFY(!b.isMouseOver());
        check(pixels::rgb(normalBackground), restText);

        QTest::mouseMove(&b, QPoint(50, 15));
        QTRY_VERIFY(b.isMouseOver());
        check(pixels::rgb(hoverBackground), hotText);

        QTest::mouseMove(w.neighbour, QPoint(50, 40));
        QTRY_VERIFY(!b.isMouseOver());
        check(pixels::rgb(normalBackground), restText);
    }

    void leavingOntoAnotherWindowRestores()
    {
        Window w;
        QVERIFY(w.ready());
        w.button->setNormalBackground(Red);
        w.button->setHoverBackground(White);
        QWidget other;
        other.setGeometry(w.window.geometry().translated(w.window.width() + 50, 0));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));

        QTest::mouseMove(w.button, QPoint(10, 10));
        QTRY_VERIFY(w.button->isMouseOver());
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(White));
        QTest::mouseMove(&other, QPoint(20, 20));
        QTRY_VERIFY(!w.button->isMouseOver());
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(Red));
    }

    void flatEdges()
    {
        Window w;
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        b.setNormalBackground(Red);
        b.setHoverBackground(White);
        const QRgb light = pixels::rgb(b.palette().color(QPalette::Light));
        const QRgb dark = pixels::rgb(b.palette().color(QPalette::Dark));

        // At rest a flat button has no edge at all.
        QImage image = w.picture();
        QCOMPARE(pixels::at(image, 0, 0), pixels::rgb(Red));
        QCOMPARE(pixels::at(image, 99, 29), pixels::rgb(Red));

        QTest::mouseMove(&b, QPoint(50, 15));
        QTRY_VERIFY(b.isMouseOver());
        image = w.picture();
        QCOMPARE(pixels::at(image, 0, 0), light);
        QCOMPARE(pixels::at(image, 50, 0), light);
        QCOMPARE(pixels::at(image, 0, 15), light);
        QCOMPARE(pixels::at(image, 99, 15), dark);
        QCOMPARE(pixels::at(image, 50, 29), dark);

        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QVERIFY(b.isDown());
        image = w.picture();
        QCOMPARE(pixels::at(image, 0, 0), dark);
        QCOMPARE(pixels::at(image, 99, 15), light);
        QCOMPARE(pixels::at(image, 5, 5), pixels::rgb(White));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));

        b.setDrawBorder(false);
        QCOMPARE(pixels::at(w.picture(), 0, 0), pixels::rgb(White));
    }

    void pressDragOffAndReleaseOutside()
    {
        Window w;
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        b.setNormalBackground(Red);
        b.setHoverBackground(White);
        QSignalSpy clicks(&b, &QPushButton::clicked);
        QTest::mouseMove(&b, QPoint(50, 15));
        QTRY_VERIFY(b.isMouseOver());
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(White));
        // The press holds the pointer: the drag is still reported to the button.
        QTest::mouseMove(&b, QPoint(200, 60));
        QVERIFY(!b.isMouseOver());
        QVERIFY(!b.isDown());
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(Red));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 60));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!b.isMouseOver());
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(Red));
    }

    void dragFromElsewhereDoesNotLight()
    {
        Window w;
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 15), b.mapToGlobal(QPointF(50, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &move);
        QVERIFY(!b.isMouseOver());
        QMouseEvent free(QEvent::MouseMove, QPointF(50, 15), b.mapToGlobal(QPointF(50, 15)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &free);
        QVERIFY(b.isMouseOver());
    }

    void doubleClickCountsAsTwoClicks()
    {
        Window w;
        QVERIFY(w.ready());
        QSignalSpy clicks(w.button, &QPushButton::clicked);
        // The order a double click arrives in: press, release, double click, release.
        QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::mouseDClick(w.button, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(clicks.count(), 2);
    }

    void accessKeyIsUnderlined()
    {
        Window marked(QStringLiteral("&Tisknout"));
        Window plain(QStringLiteral("Tisknout"));
        for (HoverButton *b : {marked.button, plain.button}) {
            b->setNormalBackground(Red);
            b->setNormalText(White);
        }
        const QImage withKey = marked.picture();
        const QImage without = plain.picture();
        const QRect text = pixels::boundingBox(without, pixels::is(pixels::rgb(White)));
        QVERIFY(!text.isEmpty());
        // The "&" is not drawn: the two captions differ only in the underline.
        QRect underline;
        for (int y = 0; y < withKey.height(); ++y)
            for (int x = 0; x < withKey.width(); ++x)
                if (pixels::at(withKey, x, y) != pixels::at(without, x, y)) {
                    QCOMPARE(pixels::at(withKey, x, y), pixels::rgb(White));
                    underline |= QRect(x, y, 1, 1);
                }
        QVERIFY(!underline.isEmpty());
        QVERIFY(underline.height() <= 2);
        QVERIFY(underline.top() > text.bottom() - 3);
        // Under the first letter only.
        QVERIFY(underline.left() >= text.left() - 1);
        QVERIFY(underline.width() >= 3);
        QVERIFY(underline.right() < text.left() + text.width() / 4);
    }

    void captionIsCentredBothWays_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("print") << "&Tisknout";
        QTest::newRow("name diagram") << QString::fromUtf8("&Diagram jména");
    }
    void captionIsCentredBothWays()
    {
        QFETCH(QString, caption);
        // Growing the button by 2dx, 2dy moves a centred caption by exactly dx, dy.
        Window small(caption);
        Window large(caption);
        large.button->resize(140, 50);
        for (HoverButton *b : {small.button, large.button}) {
            b->setNormalBackground(Red);
            b->setNormalText(White);
        }
        std::vector<QPoint> expected =
            pixels::points(small.picture(), pixels::is(pixels::rgb(White)), QPoint(20, 10));
        std::vector<QPoint> actual = pixels::points(large.picture(), pixels::is(pixels::rgb(White)));
        QVERIFY(expected.size() > 20);
        QCOMPARE(actual, expected);
    }

    // The main window's buttons are in Times New Roman: the caption is drawn in that face, as the
    // device context draws it for the same font.
    void captionInTheButtonsFace()
    {
        const QString caption = QString::fromUtf8("Diagram jména");
        Window w(caption);
        w.button->setFont(makeFont(FontSpec::points(QStringLiteral("Times New Roman"), 10.5)));
        w.button->setNormalBackground(Red);
        w.button->setNormalText(White);
        const QImage shown = w.picture();

        QImage expected(w.button->size(), QImage::Format_RGB32);
        expected.fill(Red);
        {
            DeviceContext dc(&expected);
            dc.selectFont(FontSpec::points(QStringLiteral("Times New Roman"), 10.5));
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setTextColour(White);
            QRect measured(0, 0, expected.width(), expected.height());
            dc.drawText(caption, measured, dt::SingleLine | dt::CalcRect);
            const QRect at((expected.width() - measured.width()) / 2,
                           (expected.height() - measured.height()) / 2, measured.width(), measured.height());
            dc.drawText(caption, at, dt::SingleLine);
        }
        const QRect inside = w.button->rect().adjusted(2, 2, -2, -2);
        auto white = [&](const QImage &image) {
            std::vector<QPoint> found;
            for (const QPoint &p : pixels::points(image, pixels::is(pixels::rgb(White))))
                if (inside.contains(p)) found.push_back(p);
            return found;
        };
        QVERIFY(white(expected).size() > 50);
        QCOMPARE(white(shown), white(expected));
    }

    void disabledCaptionIsGreyed()
    {
        Window w;
        HoverButton &b = *w.button;
        b.setNormalBackground(Red);
        b.setNormalText(Blue);
        QVERIFY(pixels::count(w.picture(), pixels::is(pixels::rgb(Blue))) > 20);
        b.setEnabled(false);
        const QImage image = w.picture();
        QCOMPARE(pixels::count(image, pixels::is(pixels::rgb(Blue))), 0);
        QVERIFY(pixels::count(image, pixels::is(pixels::rgb(b.palette().color(QPalette::Dark)))) > 20);
        QVERIFY(pixels::count(image, pixels::is(pixels::rgb(b.palette().color(QPalette::Light)))) > 20);
    }

    void nonFlatDefaultButtonHasAFrameAndTheClassicEdge()
    {
        Window w;
        HoverButton &b = *w.button;
        b.setFocusPolicy(Qt::NoFocus);
        b.setFlat(false);
        b.setDefault(true);
        b.setNormalBackground(Red);
        const QPalette &pal = b.palette();
        const QImage image = w.picture();
        for (QPoint p :
             {QPoint(0, 0), QPoint(50, 0), QPoint(0, 15), QPoint(99, 15), QPoint(50, 29), QPoint(99, 29)})
            QCOMPARE(pixels::at(image, p.x(), p.y()), pixels::rgb(0, 0, 0));
        // Inside the frame: highlight, light, then dark shadow and shadow at the far edges.
        QCOMPARE(pixels::at(image, 1, 1), pixels::rgb(pal.color(QPalette::Light)));
        QCOMPARE(pixels::at(image, 50, 1), pixels::rgb(pal.color(QPalette::Light)));
        QCOMPARE(pixels::at(image, 2, 2), pixels::rgb(pal.color(QPalette::Midlight)));
        QCOMPARE(pixels::at(image, 98, 15), pixels::rgb(pal.color(QPalette::Shadow)));
        QCOMPARE(pixels::at(image, 50, 28), pixels::rgb(pal.color(QPalette::Shadow)));
        QCOMPARE(pixels::at(image, 97, 15), pixels::rgb(pal.color(QPalette::Dark)));
        QCOMPARE(pixels::at(image, 50, 27), pixels::rgb(pal.color(QPalette::Dark)));
        QCOMPARE(pixels::at(image, 5, 5), pixels::rgb(Red));

        b.setDefault(false);
        const QImage plain = w.picture();
        QCOMPARE(pixels::at(plain, 0, 0), pixels::rgb(pal.color(QPalette::Light)));
        QCOMPARE(pixels::at(plain, 99, 15), pixels::rgb(pal.color(QPalette::Shadow)));
    }

    void nonFlatButtonIgnoresThePointer()
    {
        Window w;
        QVERIFY(w.ready());
        w.button->setFlat(false);
        w.button->setNormalBackground(Red);
        w.button->setHoverBackground(White);
        QTest::mouseMove(w.button, QPoint(50, 15));
        QTest::qWait(20);
        QVERIFY(!w.button->isMouseOver());
        QCOMPARE(pixels::at(w.picture(), 5, 5), pixels::rgb(Red));
    }

    void focusLossEndsTheHover()
    {
        Window w;
        QVERIFY(w.ready());
        w.neighbour->setFocusPolicy(Qt::StrongFocus);
        w.button->setFocus();
        QTest::mouseMove(w.button, QPoint(50, 15));
        QTRY_VERIFY(w.button->isMouseOver());
        w.neighbour->setFocus();
        QVERIFY(!w.button->isMouseOver());
    }

    void focusRectangleOnlyWhenAsked()
    {
        Window w;
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        b.setNormalBackground(Red);
        b.setShowText(false);
        b.setFocus();
        QVERIFY(b.hasFocus());
        QCOMPARE(pixels::count(w.picture(), [](QRgb p) { return p != 0xff0000; }), 0);
        b.setFlatFocus(true);
        const QImage image = w.picture();
        // Dotted, three pixels inside the edge.
        QVERIFY(pixels::count(
                    image, [](QRgb p) { return p != 0xff0000; }, QRect(3, 3, 94, 1)) > 20);
        QCOMPARE(pixels::count(
                     image, [](QRgb p) { return p != 0xff0000; }, QRect(0, 0, 100, 3)),
                 0);
        QCOMPARE(pixels::count(
                     image, [](QRgb p) { return p != 0xff0000; }, QRect(4, 4, 92, 22)),
                 0);
    }

    void iconPlacement_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QPoint>("iconAt");
        // A 100 x 30 button with a 16 x 16 icon.
        QTest::newRow("left of the text") << 0 << true << QPoint(3, 7);
        QTest::newRow("left, no text: centred") << 0 << false << QPoint(42, 7);
        QTest::newRow("above the text") << 1 << true << QPoint(42, 0);
        QTest::newRow("above, no text: centred") << 1 << false << QPoint(42, 7);
        QTest::newRow("right of the text") << 2 << true << QPoint(81, 7);
        QTest::newRow("right, no text: centred") << 2 << false << QPoint(42, 7);
    }
    void iconPlacement()
    {
        QFETCH(int, placement);
        QFETCH(bool, caption);
        QFETCH(QPoint, iconAt);
        Window w(caption ? QStringLiteral("Autor") : QString());
        HoverButton &b = *w.button;
        b.setNormalBackground(Red);
        b.setNormalText(White);
        QPixmap icon(16, 16);
        icon.fill(QColor(0, 255, 0));
        b.setIcon(icon);
        b.setIconPlacement(placement);
        QCOMPARE(b.iconPlacement(), placement);
        const QImage image = w.picture();
        QCOMPARE(pixels::boundingBox(image, pixels::is(qRgb(0, 255, 0))), QRect(iconAt, QSize(16, 16)));
        if (caption) {
            const QRect text = pixels::boundingBox(image, pixels::is(pixels::rgb(White)));
            QVERIFY(!text.isEmpty());
            QVERIFY(!text.intersects(QRect(iconAt, QSize(16, 16))));
        }
        b.setIconPlacement(7);
        QCOMPARE(b.iconPlacement(), placement);
    }

    void hoverIconAndNormalIcon()
    {
        Window w{QString()};
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        QPixmap hover(16, 16);
        hover.fill(QColor(0, 255, 0));
        QPixmap normal(16, 16);
        normal.fill(QColor(255, 0, 255));
        b.setIcon(hover, normal);
        QCOMPARE(pixels::count(w.picture(), pixels::is(qRgb(255, 0, 255))), 256);
        QTest::mouseMove(&b, QPoint(50, 15));
        QTRY_VERIFY(b.isMouseOver());
        QImage image = w.picture();
        QCOMPARE(pixels::count(image, pixels::is(qRgb(0, 255, 0))), 256);
        QCOMPARE(pixels::count(image, pixels::is(qRgb(255, 0, 255))), 0);
        // Pressed, the icon moves by one pixel down and right.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(pixels::boundingBox(w.picture(), pixels::is(qRgb(0, 255, 0))), QRect(43, 8, 16, 16));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));
        // One icon serves both states.
        b.setIcon(hover);
        QTest::mouseMove(w.neighbour, QPoint(5, 5));
        QTRY_VERIFY(!b.isMouseOver());
        QCOMPARE(pixels::count(w.picture(), pixels::is(qRgb(0, 255, 0))), 256);
    }

    void iconsFromTheResources()
    {
        Window w{QString()};
        QVERIFY(w.ready());
        HoverButton &b = *w.button;
        b.resize(40, 40);
        b.setNormalBackground(QColor(1, 2, 3));
        b.setHoverBackground(QColor(1, 2, 3));
        b.setIcon(143, 142);
        const QPixmap hover = iconPixmap(143);
        const QPixmap normal = iconPixmap(142);
        QVERIFY(!hover.isNull());
        QVERIFY(!normal.isNull());
        QCOMPARE(b.hoverIcon().size(), hover.size());
        QVERIFY(b.normalIcon().toImage() == normal.toImage());
        // The normal icon is drawn centred, as it is.
        const QImage expected = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        QImage back(b.size(), QImage::Format_ARGB32);
        back.fill(QColor(1, 2, 3));
        {
            QPainter p(&back);
            p.drawImage((40 - expected.width()) / 2, (40 - expected.height()) / 2, expected);
        }
        const QImage got = w.picture();
        const QImage want = back.convertToFormat(QImage::Format_RGB32);
        // Blending the icon's soft edge may round a step apart.
        int worst = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb e = want.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                  std::abs(qBlue(a) - qBlue(e))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        QCOMPARE(pixels::boundingBox(got, [](QRgb p) { return p != 0x010203; }),
                 pixels::boundingBox(want, [](QRgb p) { return p != 0x010203; }));
        b.setIcon(138);
        QVERIFY(b.normalIcon().toImage() == iconPixmap(138).toImage());
    }

    // Icons given as resources are read when first needed, by a paint or by asking: what shows
    // is still what the last setIcon gave.
    void lastIconsGivenAreShown()
    {
        QPixmap own(5, 7);
        own.fill(Qt::red);
        HoverButton b;
        b.setIcon(143, 142);
        b.setIcon(own);
        QVERIFY(b.hoverIcon().toImage() == own.toImage());
        QVERIFY(b.normalIcon().toImage() == own.toImage());
        b.setIcon(138);
        QVERIFY(b.hoverIcon().toImage() == iconPixmap(138).toImage());
        QVERIFY(b.normalIcon().toImage() == iconPixmap(138).toImage());

        // Painted before anything asks for them: the icon is there, centred.
        Window w{QString()};
        QVERIFY(w.ready());
        HoverButton &shown = *w.button;
        shown.resize(40, 40);
        shown.setNormalBackground(QColor(1, 2, 3));
        shown.setHoverBackground(QColor(1, 2, 3));
        shown.setIcon(143, 142);
        const QImage got = w.picture();
        const QSize icon = iconPixmap(142).size();
        QVERIFY(!icon.isEmpty());
        const QRect inked = pixels::boundingBox(got, [](QRgb p) { return p != 0x010203; });
        QVERIFY(!inked.isEmpty());
        QVERIFY(QRect(QPoint((40 - icon.width()) / 2, (40 - icon.height()) / 2), icon).contains(inked));
    }

    void tooltip()
    {
        HoverButton b;
        b.setTooltipText(cp1250::fromUtf8("Přepne z/do režimu podrobného zobrazení čísel jména"));
        QCOMPARE(b.toolTip(), QString::fromUtf8("Přepne z/do režimu podrobného zobrazení čísel jména"));
        b.setTooltipText(b.tooltipText(), false);
        QCOMPARE(b.toolTip(), QString());
        QCOMPARE(b.tooltipText(), cp1250::fromUtf8("Přepne z/do režimu podrobného zobrazení čísel jména"));
    }

    void hiddenCaption()
    {
        Window w;
        w.button->setNormalBackground(Red);
        w.button->setNormalText(White);
        QVERIFY(pixels::count(w.picture(), pixels::is(pixels::rgb(White))) > 0);
        w.button->setShowText(false);
        QCOMPARE(pixels::count(w.picture(), pixels::is(pixels::rgb(White))), 0);
    }

    void builtFromATemplateStaysFlat()
    {
        QCursor::setPos(5, 5);
        const DialogTemplate print{900,
                                   "Tisk",
                                   QSize(120, 40),
                                   ds::Caption,
                                   0,
                                   {{IdOk, ControlKind::PushButton, "&Tisknout", QRect(10, 10, 50, 14),
                                     cs::TabStop | cs::DefaultButton}}};
        TemplateDialog dialog(print, nullptr, {{IdOk, [](const ControlTemplate &, QWidget *parent) {
                                                    return new HoverButton(parent);
                                                }}});
        auto *b = dialog.control<HoverButton>(IdOk);
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("&Tisknout"));
        QVERIFY(b->isFlat());
        QVERIFY(b->isDefault());
        b->setNormalBackground(Red);
        b->setHoverBackground(White);
        dialog.move(200, 200);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(pixels::at(pixels::render(*b), 0, 0), pixels::rgb(Red));
        QTest::mouseMove(b, QPoint(10, 10));
        QTRY_VERIFY(b->isMouseOver());
        QCOMPARE(pixels::at(pixels::render(*b), 5, 5), pixels::rgb(White));
    }

    void transparentDrawsTheParent()
    {
        QWidget parent;
        parent.resize(200, 60);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 0));
        parent.setPalette(pal);
        parent.setAutoFillBackground(true);
        auto *b = new HoverButton(QStringLiteral("OK"), &parent);
        b->setGeometry(10, 10, 80, 30);
        b->setNormalBackground(Red);
        QCOMPARE(pixels::at(pixels::render(parent), 15, 15), pixels::rgb(Red));
        b->drawTransparent(true);
        QVERIFY(b->isTransparent());
        QCOMPARE(pixels::at(pixels::render(parent), 15, 15), pixels::rgb(0, 128, 0));
    }
};

QTEST_MAIN(TestHoverButton)
#include "tst_hover_button.moc"
