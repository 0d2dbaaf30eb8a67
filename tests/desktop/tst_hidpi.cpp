// The program on a screen of twice the resolution (QT_SCALE_FACTOR=2, set by CTest): the windows keep
// their layout in logical pixels and draw at the finer resolution, while the files they write are
// those of an ordinary screen.
#include "../main_window/main_window_fixture.h"
#include "app/czorvandel_dlg.h"
#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "diagram/pie_chart_control.h"
#include "diagram/segment_display.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/menu_template.h"
#include "platform/seam.h"
#include "res/app_templates.h"
#include "res/diagram_templates.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace zv;
using namespace zv::main_ids;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many of the 2 × 2 blocks of device pixels in the area are not one colour: none in a picture
// drawn at the ordinary resolution and doubled.
int finerBlocks(const QImage &image, const QRect &deviceArea)
{
    int finer = 0;
    for (int y = deviceArea.top() & ~1; y + 1 <= deviceArea.bottom(); y += 2)
        for (int x = deviceArea.left() & ~1; x + 1 <= deviceArea.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++finer;
        }
    return finer;
}

// The client area of a diagram window as the screen shows it, in device pixels, as far as the screen
// gives it: Qt 6.4's offscreen screen grabs a window of twice the resolution only as far as the
// window's size in logical pixels, its top left quarter.
QImage screenPixels(DiagramWindow &window)
{
    QCoreApplication::processEvents();
    QImage whole =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    whole.setDevicePixelRatio(1);
    const int top = 2 * window.clientRect().top();
    return whole.copy(0, top, whole.width(), whole.height() - top);
}

// A picture at one device pixel per pixel, each pixel made a block of 2 × 2.
QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

int pixelsOf(const QImage &image, QRgb colour, const QRect &area)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) ++found;
    return found;
}

// The diagram of "Jan Novák" as zorvandel-cli writes it on an ordinary (offscreen) screen.
QByteArray janNovakAtScaleOne(const QString &path)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_SCALE_FACTOR");
    cli.setProcessEnvironment(environment);
    cli.start(qEnvironmentVariable("ZV_CLI"),
              {"diagram", "--first", "Jan", "--surname", QString::fromUtf8("Novák"), "--day", "5", "--month",
               "12", "--year", "1970", "--depth", QString::number(displayBitsPerPixel()), "--out", path});
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return {};
    return readFile(path);
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), QString("2"));
        fixture::installPictures();
    }

    // A line of the device context is one pixel of the figure wide: two device pixels, without its end.
    void linesCoverWholePixels_data()
    {
        QTest::addColumn<bool>("dotted");
        QTest::newRow("solid") << false;
        QTest::newRow("dotted") << true;
    }

    void linesCoverWholePixels()
    {
        QFETCH(bool, dotted);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(2);
        {
            DeviceContext dc(&image);
            dc.selectPen(dotted ? Pen::dotted(QColor(0, 0, 255)) : Pen::solid(1, QColor(0, 0, 255)));
            dc.moveTo(QPoint(0, 3));
            dc.lineTo(QPoint(12, 3));
        }
        for (int x = 0; x < 40; ++x) {
            const int pixel = x / 2;
            // GDI's dotted pen: three pixels on, three off.
            const bool ink = pixel < 12 && (!dotted || pixel % 6 < 3);
            for (int y = 0; y < 20; ++y) {
                const bool onLine = y == 6 || y == 7;
                QCOMPARE(image.pixel(x, y) == qRgb(0, 0, 255), ink && onLine);
            }
        }
    }

    void mainWindowKeepsItsLayout()
    {
        fixture::Desktop desktop;
        QTemporaryDir folder;
        fixture::RecordingRegistry registry{folder.filePath("registry.reg")};
        CZorvandelDlg dlg(registry);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.devicePixelRatio(), 2.0);
        fixture::typeText(dlg.control<QLineEdit>(FirstName), "Jan");
        fixture::typeText(dlg.control<QLineEdit>(Surname), QString::fromUtf8("Novák"));

        // The layout of the template size, in logical pixels.
        QCOMPARE(dlg.clientArea().size(), QSize(633, 374));
        const QPoint origin = dlg.clientArea().topLeft();
        QCOMPARE(dlg.control(FirstName)->geometry().topLeft() - origin, QPoint(284, 21));
        QCOMPARE(dlg.control(Year)->geometry().topLeft() - origin, QPoint(575, 63));
        QCOMPARE(dlg.control(NameNumberValue)->geometry(), QRect(origin + QPoint(562, 127), QSize(45, 30)));
        QCOMPARE(dlg.control(NameDiagram)->geometry(), QRect(origin + QPoint(0, 346), QSize(90, 28)));

        // Drawn at twice the resolution: the captions' letters and the number have detail finer than a
        // logical pixel.
        const QImage picture = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), dlg.size() * 2);
        for (int id : {NameNumberCaption, NameNumberValue}) {
            const QRect area = dlg.control(id)->geometry();
            const QRect device(area.topLeft() * 2, area.size() * 2);
            QVERIFY2(finerBlocks(picture, device) > 20, qPrintable(QString::number(id)));
        }
    }

    // The clock and the pie chart draw through pictures of their own, made at the screen's resolution:
    // the slanted segment ends, the round chart and its percentages show detail finer than a pixel.
    void selfPaintedControlsAreSharp()
    {
        SegmentDisplay clock;
        clock.resize(130, 35);
        clock.setText("12:34:56");
        PieChartControl pie;
        pie.resize(120, 110);
        QVERIFY(pie.addSlice(QColor(0, 0, 255), QColor(255, 255, 255), 200));
        QVERIFY(pie.addSlice(QColor(255, 255, 0), QColor(0, 0, 0), 160));
        for (QWidget *control : {static_cast<QWidget *>(&clock), static_cast<QWidget *>(&pie)}) {
            control->show();
            QVERIFY(QTest::qWaitForWindowExposed(control));
            const QImage picture = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), control->size() * 2);
            QVERIFY2(finerBlocks(picture, picture.rect()) > 30, control->metaObject()->className());
        }
    }

    // The diagram picture that a window writes at twice the resolution is byte for byte the one
    // zorvandel-cli writes on an ordinary (offscreen) screen of the same depth.
    void diagramBitmapAsAtScaleOne()
    {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        QFile::remove(data + "/zvdiagram.bmp");
        QPointer<DiagramWindow> window =
            new DiagramWindow(cp1250::fromUtf8("Jan  Novák"), "5.12.1970", DiagramMode::Full, true, nullptr);
        window->paintNow();
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Written);
        const QByteArray written = readFile(data + "/zvdiagram.bmp");
        QTRY_VERIFY(window.isNull());

        QTemporaryDir out;
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_SCALE_FACTOR");
        cli.setProcessEnvironment(environment);
        cli.start(qEnvironmentVariable("ZV_CLI"),
                  {"diagram", "--first", "Jan", "--surname", QString::fromUtf8("Novák"), "--day", "5",
                   "--month", "12", "--year", "1970", "--depth", QString::number(displayBitsPerPixel()),
                   "--out", out.filePath("diagram.bmp")});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray atScaleOne = readFile(out.filePath("diagram.bmp"));
        QVERIFY(!atScaleOne.isEmpty());
        QCOMPARE(QImage::fromData(written).size(), QSize(406, 405));
        QVERIFY(written == atScaleOne);
    }

    // The one letter of "C" is a 3: a single blue ring of a two-pixel pen in the top left cell, with no
    // link. The cell is 135 pixels (the client is 405 high), the ring's box is the cell less 41 on every
    // side, 53 pixels square from (41, 41); the pen is centred on the circle through the centres of the
    // box's outermost pixels, radius 26 about (67.5, 67.5), and covers the band from radius 25 to 27.
    // The window shows that band at device resolution, its edge in steps of one device pixel, while the
    // picture of the files has it in whole pixels as on an ordinary screen.
    void diagramRingDrawnAtDeviceResolution()
    {
        QPointer<DiagramWindow> window =
            new DiagramWindow("C", "1.1.1970", DiagramMode::Full, false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatio(), 2.0);
        QCOMPARE(window->clientRect().size(), QSize(531, 405));
        const QImage shown = window->shownSurface().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(1062, 810));
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage &file = window->surface();
        QCOMPARE(file.size(), QSize(531, 405));
        QCOMPARE(file.devicePixelRatio(), 1.0);

        // The screen shows the window's picture of device pixels.
        const QRect deviceCell(0, 0, 270, 270);
        const QImage screen = screenPixels(*window);
        QVERIFY(screen.width() >= 270 && screen.height() >= 270);
        QVERIFY(screen.copy(deviceCell) == shown.copy(deviceCell));

        const QRgb ringBlue = qRgb(0, 0, 255);
        // Whether the point lies on the band; undecided within a hair of its edges.
        auto onRing = [](double x, double y) -> std::optional<bool> {
            const double d = std::hypot(x - 67.5, y - 67.5);
            if (std::abs(d - 25) < 0.1 || std::abs(d - 27) < 0.1) return std::nullopt;
            return d > 25 && d < 27;
        };
        int judged = 0;
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 270; ++x) {
                const auto expected = onRing((x + 0.5) / 2, (y + 0.5) / 2);
                if (!expected) continue;
                ++judged;
                if ((screen.pixel(x, y) == ringBlue) != *expected)
                    QFAIL(qPrintable(QString("device pixel %1,%2").arg(x).arg(y)));
            }
        // A band 0.2 pixels wide along both circles is left undecided: about 260 device pixels.
        QVERIFY(judged > 270 * 270 - 400);
        for (int y = 0; y < 135; ++y)
            for (int x = 0; x < 135; ++x) {
                const auto expected = onRing(x + 0.5, y + 0.5);
                if (expected && (file.pixel(x, y) == ringBlue) != *expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        // The band covers pi (27^2 - 25^2) = 327 pixels, 1307 device pixels; the doubled picture of the
        // files misses its finer edge on many of them.
        QVERIFY(std::abs(pixelsOf(screen, ringBlue, deviceCell) - 1307) < 40);
        QVERIFY(differingPixels(screen, doubled(file), deviceCell) > 100);
        QVERIFY(finerBlocks(screen, deviceCell) > 100);
        delete window.data();
    }

    // The hover draws the side panel once, on the picture of the files and on the one shown, and shows
    // only that area; "&Uložit jako..." writes the picture of the files, as on an ordinary screen.
    void hoverAndSaveAsAtDeviceResolution()
    {
        QPointer<DiagramWindow> window =
            new DiagramWindow(cp1250::fromUtf8("Jan  Novák"), "5.12.1970", DiagramMode::Full, false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage before = window->shownSurface().convertToFormat(QImage::Format_RGB32);
        const QImage screenBefore = screenPixels(*window);
        const QRgb lime = qRgb(0, 255, 0);
        // The panel of the hover: the side panel's upper two thirds, from x 405, 270 pixels high.
        const QRect devicePanel(810, 0, 2 * 126, 540);
        QCOMPARE(pixelsOf(before, lime, devicePanel), 0);

        // The 7, in the bottom right cell, has no letter; its keywords come in lime.
        QTest::mouseMove(window, QPoint(338, 338 + window->clientRect().top()));
        QTest::mouseMove(window, QPoint(337, 337 + window->clientRect().top()));
        QCOMPARE(window->shownNumber(), 7);
        QCOMPARE(window->panelDrawings(), 1);
        const QImage after = window->shownSurface().convertToFormat(QImage::Format_RGB32);
        QVERIFY(pixelsOf(after, lime, devicePanel) > 400);
        QVERIFY(finerBlocks(after, devicePanel) > 100);
        // Nothing outside the panel has changed: the grid and the panel's lower third with the pie, on
        // the picture and on the screen.
        QCOMPARE(after.copy(0, 0, 810, 810), before.copy(0, 0, 810, 810));
        QCOMPARE(after.copy(810, 540, 252, 270), before.copy(810, 540, 252, 270));
        QCOMPARE(screenPixels(*window), screenBefore);
        // The picture of the files has had the same step, in whole pixels.
        const QImage file = window->surface();
        QVERIFY(pixelsOf(file, lime, QRect(405, 0, 126, 270)) > 100);
        QVERIFY(differingPixels(after, doubled(file), devicePanel) > 100);

        // Saved without the hover, after a real paint, it is byte for byte the picture of an ordinary
        // screen.
        QTemporaryDir out;
        const QByteArray atScaleOne = janNovakAtScaleOne(out.filePath("cli.bmp"));
        QVERIFY(!atScaleOne.isEmpty());
        window->repaint();
        QCOMPARE(window->shownNumber(), 0);
        {
            ScopedSeam dialog;
            dialog.saveFileName = [&](QWidget *, const QString &) { return out.filePath("saved.bmp"); };
            menuCommand(window->menuBar(), diagram_ids::SaveAs)->trigger();
        }
        QVERIFY(readFile(out.filePath("saved.bmp")) == atScaleOne);
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
