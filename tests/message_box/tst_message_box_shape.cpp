// The message box's shape on a real X server: where bitmap 152 is white, the window behind shows
// through and takes the clicks; elsewhere the box's own picture is on the screen.
#include "app/message_box_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using zv::MessageBoxDialog;

class TestMessageBoxShape : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void holesShowTheWindowBehind();
};

void TestMessageBoxShape::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window's shape needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
}

void TestMessageBoxShape::holesShowTheWindowBehind()
{
    QWidget behind;
    behind.setWindowFlags(Qt::FramelessWindowHint);
    behind.setAutoFillBackground(true);
    QPalette palette = behind.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    behind.setPalette(palette);
    behind.setGeometry(0, 0, 800, 500);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));

    MessageBoxDialog box(&behind);
    box.setText("");
    box.setCaption("");
    const QPoint origin(120, 90);
    box.move(origin);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QImage &picture = box.picture();
    QImage screen;
    auto screenAt = [&](QPoint p) { return QColor(screen.pixel(origin + p)); };
    // Wait until the server shows the box at its place.
    const QPoint body(20, 100);
    QTRY_VERIFY_WITH_TIMEOUT((screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                              screenAt(body) == picture.pixelColor(body)),
                             5000);

    const QColor green(0, 200, 0);
    for (const QPoint p : {QPoint(0, 0), QPoint(2, 84), QPoint(492, 167), QPoint(5, 5)}) {
        QVERIFY(picture.pixelColor(p) == QColor(Qt::white));
        QVERIFY2(screenAt(p) == green, qPrintable(QStringLiteral("hole at %1,%2").arg(p.x()).arg(p.y())));
    }
    // The window is larger than its picture; what lies beyond the picture is no part of it either.
    for (const QPoint p : {QPoint(500, 80), QPoint(250, 180)})
        QVERIFY2(screenAt(p) == green, qPrintable(QStringLiteral("beyond at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint p : {QPoint(20, 100), QPoint(462, 24), QPoint(230, 36), QPoint(480, 150)})
        QVERIFY2(screenAt(p) == picture.pixelColor(p),
                 qPrintable(QStringLiteral("box at %1,%2").arg(p.x()).arg(p.y())));

    // Clicks follow the shape too: the server finds the window behind at a hole and the box on its
    // picture.
    QWindow *const behindWindow = behind.windowHandle();
    QWindow *const boxWindow = box.windowHandle();
    QVERIFY(behindWindow && boxWindow);
    for (const QPoint p : {QPoint(0, 0), QPoint(2, 84), QPoint(492, 167), QPoint(500, 80)})
        QVERIFY2(QGuiApplication::topLevelAt(origin + p) == behindWindow,
                 qPrintable(QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint p : {QPoint(20, 100), QPoint(462, 24), QPoint(230, 36)})
        QVERIFY2(QGuiApplication::topLevelAt(origin + p) == boxWindow,
                 qPrintable(QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y())));
}

QTEST_MAIN(TestMessageBoxShape)
#include "tst_message_box_shape.moc"
