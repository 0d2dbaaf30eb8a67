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
#include "res/app_templates.h"

#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QtTest>

#include <memory>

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
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
