// The diagram's picture on a real X screen of the depth the test runs on (xvfb-run gives it): the
// bits per pixel of "zvdiagram.bmp" are those a display of that depth reports, one of the depths a
// bitmap can have. ZV_SCREEN_BITS is what the screen must report.
#include "diagram/diagram_window.h"
#include "diagram/dib_image.h"
#include "platform/data_folder.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <cstdint>
#include <vector>

using namespace zv;

class TestDiagramScreenDepth : public QObject {
    Q_OBJECT

  private slots:
    void theFileHasTheDepthTheScreenReports()
    {
        const int expected = qEnvironmentVariableIntValue("ZV_SCREEN_BITS");
        QVERIFY2(expected > 0, "ZV_SCREEN_BITS names the depth the screen must report");
        qInfo("the X screen is %d bits deep", QGuiApplication::primaryScreen()->depth());
        QCOMPARE(displayBitsPerPixel(), expected);

        std::vector<MessageBoxRequest> boxes;
        ScopedSeam seam;
        seam.messageBox = [&boxes](const MessageBoxRequest &request) {
            boxes.push_back(request);
            return IdOk;
        };
        QFile::remove(dataFolder() + QStringLiteral("/zvdiagram.bmp"));
        QPointer<DiagramWindow> window = new DiagramWindow(fromQString(QString::fromUtf8("Jan  Novák")),
                                                           "5.12.1970", DiagramMode::Full, false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->bitmapState(), DiagramWindow::BitmapState::Written);
        QTest::qWait(20);
        QCOMPARE(boxes.size(), std::size_t(0));

        QFile file(dataFolder() + QStringLiteral("/zvdiagram.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 54 + DibImage::stride(406, expected) * 405);
        QCOMPARE(int(std::uint8_t(bytes[28])), expected);
        delete window.data();
    }
};

QTEST_MAIN(TestDiagramScreenDepth)
#include "tst_diagram_screen_depth.moc"
