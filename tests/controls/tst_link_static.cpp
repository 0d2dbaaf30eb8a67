#include "controls/link_static.h"
#include "controls/widget_font.h"
#include "core/cp1250.h"
#include "pixels.h"
#include "platform/message_box.h"
#include "platform/seam.h"
#include "platform/shell.h"

#include <QtTest>

using namespace zv;

namespace {

const QColor White(255, 255, 255);
const QColor Visited(255, 100, 50);
const QColor Red(255, 0, 0);
const QRgb Background = qRgb(0, 0, 120) & 0xffffff;

QRgb rgbOf(QColor c)
{
    return c.rgb() & 0xffffff;
}

// The desktop and the message box replaced for one test.
struct Desktop {
    int result = 42;
    QStringList opened;
    int beeps = 0;
    std::vector<MessageBoxRequest> boxes;
    ScopedSeam seam;

    Desktop()
    {
        seam.shellOpen = [this](const QString &target) {
            opened << target;
            return result;
        };
        seam.beep = [this] { ++beeps; };
        seam.messageBox = [this](const MessageBoxRequest &request) {
            boxes.push_back(request);
            return IdOk;
        };
    }
};

// A window with the link as the main window sets it up, and room to move the pointer off it.
struct Window {
    QWidget window;
    LinkStatic *link;

    explicit Window(std::string_view url = "mailto:autor@example.cz")
    {
        QCursor::setPos(5, 5);
        window.setGeometry(200, 200, 300, 120);
        link = new LinkStatic("EMAIL", &window);
        link->setObjectName(QStringLiteral("link"));
        link->move(20, 20);
        link->setLinkColours(White, Visited, Red);
        link->setUnderline(LinkStatic::UnderlineNever);
        link->setUrl(url);
        window.show();
        window.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    QImage picture() { return pixels::render(*link); }
    void hover() { QTest::mouseMove(link, QPoint(link->width() / 2, link->height() / 2)); }
    void leave() { QTest::mouseMove(&window, QPoint(250, 100)); }
    void click()
    {
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
    }
};

int inkOf(const QImage &image, QColor colour)
{
    return pixels::count(image, pixels::is(rgbOf(colour)));
}

} // namespace

class TestLinkStatic : public QObject {
    Q_OBJECT

  private slots:
    void coloursForNormalOverAndVisited()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.ready());
        QImage image = w.picture();
        QCOMPARE(pixels::at(image, 0, 0), Background);
        QVERIFY(inkOf(image, White) > 10);
        QCOMPARE(inkOf(image, Red), 0);

        w.hover();
        QVERIFY(w.link->isOver());
        image = w.picture();
        QCOMPARE(inkOf(image, White), 0);
        QVERIFY(inkOf(image, Red) > 10);

        // The pointer watch notices the pointer has gone.
        w.leave();
        QTRY_VERIFY(!w.link->isOver());
        QCOMPARE(inkOf(w.picture(), Red), 0);
        QVERIFY(inkOf(w.picture(), White) > 10);

        w.hover();
        w.click();
        QCOMPARE(desktop.opened, QStringList{QStringLiteral("mailto:autor@example.cz")});
        QVERIFY(w.link->isVisited());
        // The click ends the hover look until the pointer moves again.
        QVERIFY(inkOf(w.picture(), Visited) > 10);
        w.leave();
        QTRY_VERIFY(!w.link->isOver());
        image = w.picture();
        QVERIFY(inkOf(image, Visited) > 10);
        QCOMPARE(inkOf(image, White), 0);
        w.hover();
        QVERIFY(inkOf(w.picture(), Red) > 10);
        QCOMPARE(desktop.beeps, 0);
        QVERIFY(desktop.boxes.empty());
    }

    void hoverStaysWhileThePointerIsOver()
    {
        Window w;
        QVERIFY(w.ready());
        w.hover();
        QTest::qWait(3 * LinkStatic::HoverInterval);
        QVERIFY(w.link->isOver());
    }

    void underlineModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("atRest");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("never (the main window)") << int(LinkStatic::UnderlineNever) << false << false;
        QTest::newRow("always") << int(LinkStatic::UnderlineAlways) << true << true;
        QTest::newRow("while hovered") << int(LinkStatic::UnderlineHover) << false << true;
    }
    void underlineModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, atRest);
        QFETCH(bool, hovered);
        Window w;
        QVERIFY(w.ready());
        w.link->setLinkColours(White, Visited, White);
        Window plain;
        QVERIFY(plain.ready());
        plain.link->setLinkColours(White, Visited, White);
        const QImage reference = plain.picture();

        w.link->setUnderline(mode);
        QCOMPARE(w.link->underline(), mode);
        QCOMPARE(w.link->isUnderlined(), atRest);
        QCOMPARE(inkOf(w.picture(), White) > inkOf(reference, White), atRest);
        w.hover();
        QCOMPARE(w.link->isUnderlined(), hovered);
        const QImage image = w.picture();
        QCOMPARE(inkOf(image, White) > inkOf(reference, White), hovered);
        if (hovered) {
            // The underline is one row of ink across the text, below the letters.
            const QRect letters = pixels::boundingBox(reference, pixels::is(rgbOf(White)));
            const QRect all = pixels::boundingBox(image, pixels::is(rgbOf(White)));
            QVERIFY(all.bottom() > letters.bottom());
            QVERIFY(pixels::count(image, pixels::is(rgbOf(White)),
                                  QRect(letters.left(), all.bottom(), letters.width(), 1)) >=
                    letters.width() - 1);
        }
        w.leave();
        QTRY_VERIFY(!w.link->isOver());
        QCOMPARE(w.link->isUnderlined(), atRest);
    }

    void tooltipAndCursor()
    {
        Window w(cp1250::fromUtf8("mailto:jiří@example.cz"));
        QCOMPARE(w.link->toolTip(), QString::fromUtf8("mailto:jiří@example.cz"));
        QCOMPARE(w.link->url(), cp1250::fromUtf8("mailto:jiří@example.cz"));
        QCOMPARE(w.link->cursor().shape(), Qt::PointingHandCursor);
        w.link->setLinkCursor(QCursor(Qt::CrossCursor));
        QCOMPARE(w.link->linkCursor().shape(), Qt::CrossCursor);
        w.link->setLinkCursor(std::nullopt);
        QCOMPARE(w.link->linkCursor().shape(), Qt::PointingHandCursor);
    }

    void addressIsTheTextUntilSet()
    {
        Desktop desktop;
        LinkStatic fromText("http://www.example.cz");
        QCOMPARE(fromText.url(), std::string("http://www.example.cz"));
        QCOMPARE(fromText.toolTip(), QStringLiteral("http://www.example.cz"));
        LinkStatic empty;
        empty.setUrl("mailto:a@b.cz");
        QCOMPARE(empty.text(), QStringLiteral("mailto:a@b.cz"));
    }

    void failedOpenBeepsAndReports_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("4") << 4 << "Unable to open hyperlink:\n\nUnknown Error (4) occurred.";
        QTest::newRow("no handler")
            << 31
            << "Unable to open hyperlink:\n\nThere is no application associated\nwith the "
               "given filename extension.";
        QTest::newRow("not found") << 2 << "Unable to open hyperlink:\n\nThe specified file was not found.";
        QTest::newRow("32 is still a failure")
            << 32 << "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found.";
    }
    void failedOpenBeepsAndReports()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        Desktop desktop;
        desktop.result = code;
        Window w;
        QVERIFY(w.ready());
        QSignalSpy opened(w.link, &LinkStatic::opened);
        w.hover();
        w.click();
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.beeps, 1);
        QCOMPARE(desktop.boxes.size(), std::size_t(1));
        QCOMPARE(desktop.boxes.front().text, message);
        QCOMPARE(desktop.boxes.front().type & mb::IconMask, mb::IconExclamation);
        QCOMPARE(desktop.boxes.front().type & mb::ButtonsMask, mb::Ok);
        QVERIFY(!w.link->isVisited());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.front().front().toInt(), code);

        // The link stays usable: the next click that succeeds marks it visited.
        desktop.result = 33;
        w.click();
        QVERIFY(w.link->isVisited());
        QCOMPARE(desktop.beeps, 1);
        QCOMPARE(desktop.boxes.size(), std::size_t(1));
    }

    void visitedStaysAfterALaterFailure()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.ready());
        w.click();
        QVERIFY(w.link->isVisited());
        desktop.result = 31;
        w.click();
        QVERIFY(w.link->isVisited());
        QCOMPARE(desktop.beeps, 1);
    }

    void releaseOutsideOpensNothing()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.ready());
        QTest::mousePress(w.link, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(w.link, Qt::LeftButton, {}, QPoint(w.link->width() + 30, 2));
        QVERIFY(desktop.opened.isEmpty());
        QTest::mouseClick(w.link, Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(desktop.opened.isEmpty());
    }

    void doubleClickOpensOnce()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.ready());
        // What a double click delivers: press, release, press, the double click, release.
        const auto doubleClick = [&w] {
            const QPoint middle(w.link->width() / 2, w.link->height() / 2);
            QTest::mousePress(w.link, Qt::LeftButton, {}, middle);
            QTest::mouseRelease(w.link, Qt::LeftButton, {}, middle);
            QTest::mousePress(w.link, Qt::LeftButton, {}, middle);
            QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(middle),
                               w.link->mapToGlobal(QPointF(middle)), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(w.link, &second);
            QTest::mouseRelease(w.link, Qt::LeftButton, {}, middle);
        };
        doubleClick();
        QCOMPARE(desktop.opened, QStringList{QStringLiteral("mailto:autor@example.cz")});
        // A failed open is reported once as well.
        desktop.result = 31;
        doubleClick();
        QCOMPARE(desktop.opened.size(), 2);
        QCOMPARE(desktop.beeps, 1);
        QCOMPARE(desktop.boxes.size(), std::size_t(1));
        // Two separate clicks are two opens.
        desktop.result = 42;
        w.click();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        w.click();
        QCOMPARE(desktop.opened.size(), 4);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "The operating system is out\nof memory or resources.";
        QTest::newRow("2") << 2 << "The specified file was not found.";
        QTest::newRow("3") << 3 << "The specified path was not found.";
        QTest::newRow("5") << 5 << "The operating system denied\naccess to the specified file.";
        QTest::newRow("8") << 8 << "There was not enough memory to complete the operation.";
        QTest::newRow("11") << 11 << "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
        QTest::newRow("26 ends with a blank") << 26 << "A sharing violation occurred. ";
        QTest::newRow("27") << 27 << "The filename association is\nincomplete or invalid.";
        QTest::newRow("28") << 28
                            << "The DDE transaction could not\nbe completed because the request timed out.";
        QTest::newRow("29") << 29 << "The DDE transaction failed.";
        QTest::newRow("30") << 30
                            << "The DDE transaction could not\nbe completed because other DDE "
                               "transactions\nwere being processed.";
        QTest::newRow("31") << 31 << "There is no application associated\nwith the given filename extension.";
        QTest::newRow("32") << 32 << "The specified dynamic-link library was not found.";
        QTest::newRow("1") << 1 << "Unknown Error (1) occurred.";
        QTest::newRow("4") << 4 << "Unknown Error (4) occurred.";
        QTest::newRow("negative") << -7 << "Unknown Error (-7) occurred.";
        QTest::newRow("large") << 1000 << "Unknown Error (1000) occurred.";
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(LinkStatic::openErrorText(code)), text);
    }

    void fitsItsText_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("keptX"); // 0 left edge, 1 centre, 2 right edge
        QTest::addColumn<bool>("vCentre");
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignTop) << 0 << false;
        QTest::newRow("centred") << int(Qt::AlignHCenter | Qt::AlignTop) << 1 << false;
        QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop) << 2 << false;
        QTest::newRow("centre image") << int(Qt::AlignLeft | Qt::AlignVCenter) << 0 << true;
    }
    void fitsItsText()
    {
        QFETCH(int, alignment);
        QFETCH(int, keptX);
        QFETCH(bool, vCentre);
        QWidget parent;
        LinkStatic link(&parent);
        link.setText(QStringLiteral("EMAIL"));
        link.setAlignment(Qt::Alignment(alignment));
        const QRect old(40, 30, 200, 41);
        link.setGeometry(old);
        link.setUrl("mailto:autor@example.cz");
        FontSpec fontSpec = fontSpecOf(link.font(), link.logicalDpiY());
        fontSpec.underline = true;
        const QFontMetrics metrics(makeFont(fontSpec));
        const QSize size(metrics.horizontalAdvance(QStringLiteral("EMAIL")), metrics.height());
        QCOMPARE(link.size(), size);
        const QRect now = link.geometry();
        if (keptX == 0)
            QCOMPARE(now.left(), old.left());
        else if (keptX == 1)
            QCOMPARE(now.left(), old.left() + (old.width() - size.width()) / 2);
        else
            QCOMPARE(now.right(), old.right());
        QCOMPARE(now.top(), vCentre ? old.top() + (old.height() - size.height()) / 2 : old.top());

        link.setAutoSize(false);
        link.setGeometry(old);
        link.setUrl("mailto:jiny@example.cz");
        QCOMPARE(link.geometry(), old);
    }

    void textIsDrawnAsTheStaticLaysItOut()
    {
        Window w;
        w.link->setAutoSize(false);
        w.link->resize(200, 40);
        w.link->setAlignment(Qt::AlignRight | Qt::AlignTop);
        const QRect right = pixels::boundingBox(w.picture(), pixels::is(rgbOf(White)));
        QVERIFY(right.right() >= 195);
        QVERIFY(right.top() <= 4);
        w.link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QRect centred = pixels::boundingBox(w.picture(), pixels::is(rgbOf(White)));
        QVERIFY(centred.left() <= 2);
        QVERIFY(std::abs((centred.top() + centred.bottom()) / 2 - 20) <= 3);
    }

    void systemHighlightForHover()
    {
        LinkStatic link;
        link.setLinkColours(White, Visited);
        QCOMPARE(link.hoverColour(), link.palette().color(QPalette::Highlight));
        QCOMPARE(link.linkColour(), White);
        QCOMPARE(link.visitedColour(), Visited);
    }
};

QTEST_MAIN(TestLinkStatic)
#include "tst_link_static.moc"
