// The diagram window as a person uses it: opened for a name, painted, hovered, clicked and closed.
#include "diagram/diagram_window.h"
#include "diagram/pie_chart_control.h"
#include "platform/display.h"
#include "platform/qt_text.h"

#include "diagram_pixels.h"

#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using namespace zv;
using namespace diagram_pixels;

namespace {

std::string cp1250(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

// The client area of a shown window as the screen shows it, controls included.
QImage clientPicture(DiagramWindow &window)
{
    return window.grab(window.clientRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestDiagramWindow : public QObject {
    Q_OBJECT

  private slots:
    void init() { setDisplayBitsPerPixelOverride(24); }

    void looks()
    {
        auto *window = new DiagramWindow(cp1250("Jan  Novák"), "1.1.1970", DiagramMode::Full, false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = clientPicture(*window);
        keep(image, "jan_novak");
        QCOMPARE(image.size(), QSize(531, 405));
        window->close();
    }
};

QTEST_MAIN(TestDiagramWindow)
#include "tst_diagram_window.moc"
