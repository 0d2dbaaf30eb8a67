// What the main window reads before its first paint reads no picture in a way that makes Qt load
// its image-format plugins: the program's own icons and bitmap, and the menu bar's overflow arrow
// under the program's style. And what is read so is what the ordinary reading gives. The slots run
// in order in one process: the first ones look before anything has loaded a plugin.
#include "app/deferred_icon_style.h"
#include "res/built_in_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Whether an image-format plugin is mapped into the process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return true; // cannot tell: fail the test that asks
    return maps.readAll().contains("/imageformats/");
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A menu bar as the main window makes it, with menus enough to overflow a narrow bar.
void addMenus(QMenuBar &bar)
{
    for (const char *title : {"&Soubor", "Ú&pravy", "&Zobrazit", "&Nastavení", "Nápo&věda"})
        bar.addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Položka"));
}

} // namespace

class TestStartUpPictures : public QObject {
    Q_OBJECT

  private slots:
    void builtInPicturesLoadNoPlugin();
    void aMenuBarUnderTheStyleLoadsNoPlugin();
    void builtInPicturesAreTheOrdinaryOnes_data();
    void builtInPicturesAreTheOrdinaryOnes();
    void theArrowIsTheBaseStylesArrow_data();
    void theArrowIsTheBaseStylesArrow();
    void anOverflowingMenuBarLooksAsUnderTheBaseStyle();
};

void TestStartUpPictures::builtInPicturesLoadNoPlugin()
{
    QVERIFY(!imagePluginLoaded()); // nothing before this test loaded one
    for (int id : {128, 138, 142, 143}) {
        QVERIFY(!zv::iconPixmap(id).isNull());
        QVERIFY(!zv::iconResource(id).isNull());
    }
    QVERIFY(!zv::bitmapResource(152).isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestStartUpPictures::aMenuBarUnderTheStyleLoadsNoPlugin()
{
    zv::DeferredIconStyle::install();
    QVERIFY(qobject_cast<zv::DeferredIconStyle *>(QApplication::style()));
    QWidget window;
    auto *bar = new QMenuBar(&window);
    addMenus(*bar);
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!imagePluginLoaded());
}

void TestStartUpPictures::builtInPicturesAreTheOrdinaryOnes_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("window") << 128;
    QTest::newRow("author button") << 138;
    QTest::newRow("detailed view") << 142;
    QTest::newRow("detailed view, hover") << 143;
}

void TestStartUpPictures::builtInPicturesAreTheOrdinaryOnes()
{
    QFETCH(int, id);
    // Read again the ordinary way (which loads the plugins, so after the tests above).
    const QString folder = QStringLiteral(":/zorvandel/icons/%1/").arg(id);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    QIcon ordinary;
    for (const QString &file : files)
        ordinary.addFile(folder + file);
    const QIcon icon = zv::iconResource(id);
    const auto bySize = [](QList<QSize> sizes) {
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
        return sizes;
    };
    QCOMPARE(bySize(icon.availableSizes()), bySize(ordinary.availableSizes()));
    for (const QSize &size : ordinary.availableSizes())
        QCOMPARE(argb(icon.pixmap(size)), argb(ordinary.pixmap(size)));
    const QString natural =
        folder + (files.contains(QStringLiteral("32.png")) ? QStringLiteral("32.png") : files.first());
    const QPixmap pixmap = zv::iconPixmap(id);
    QCOMPARE(pixmap.size(), QPixmap(natural).size());
    QCOMPARE(argb(pixmap), argb(QPixmap(natural)));
    QCOMPARE(zv::bitmapResource(152), QImage(QStringLiteral(":/zorvandel/bitmaps/152.bmp")));
}

void TestStartUpPictures::theArrowIsTheBaseStylesArrow_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("horizontal 16") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 16)
                                   << int(QIcon::Normal);
    QTest::newRow("horizontal 32") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(32, 32)
                                   << int(QIcon::Normal);
    QTest::newRow("horizontal 12, disabled")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(12, 12) << int(QIcon::Disabled);
    QTest::newRow("horizontal 20x10")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(20, 10) << int(QIcon::Active);
    QTest::newRow("vertical 16") << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(16, 16)
                                 << int(QIcon::Normal);
    QTest::newRow("vertical 64, selected")
        << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(64, 64) << int(QIcon::Selected);
    // Another icon is not deferred, and is the same too.
    QTest::newRow("other icon") << int(QStyle::SP_TitleBarCloseButton) << QSize(16, 16) << int(QIcon::Normal);
}

void TestStartUpPictures::theArrowIsTheBaseStylesArrow()
{
    QFETCH(int, which);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const auto pixmap = QStyle::StandardPixmap(which);
    const auto iconMode = QIcon::Mode(mode);
    std::unique_ptr<QStyle> base(QStyleFactory::create(
        QApplication::style()->name().isEmpty() ? QStringLiteral("fusion") : QApplication::style()->name()));
    QVERIFY(base);
    const QIcon expected = base->standardIcon(pixmap);
    zv::DeferredIconStyle style(QStyleFactory::create(base->name()));
    const QIcon icon = style.standardIcon(pixmap);
    QCOMPARE(icon.isNull(), expected.isNull());
    QCOMPARE(icon.availableSizes(iconMode), expected.availableSizes(iconMode));
    QCOMPARE(icon.actualSize(size, iconMode), expected.actualSize(size, iconMode));
    QCOMPARE(argb(icon.pixmap(size, iconMode)), argb(expected.pixmap(size, iconMode)));
    // Painted into a larger square (centred), and a copy of the icon gives the same.
    QImage painted(40, 40, QImage::Format_ARGB32);
    QImage paintedExpected = painted;
    painted.fill(Qt::transparent);
    paintedExpected.fill(Qt::transparent);
    {
        QPainter p(&painted);
        const QIcon copy = icon;
        copy.paint(&p, QRect(3, 5, 30, 24), Qt::AlignCenter, iconMode);
        QPainter q(&paintedExpected);
        expected.paint(&q, QRect(3, 5, 30, 24), Qt::AlignCenter, iconMode);
    }
    QCOMPARE(painted, paintedExpected);
}

void TestStartUpPictures::anOverflowingMenuBarLooksAsUnderTheBaseStyle()
{
    // Too narrow for its menus: the overflow button with its arrow shows at the right.
    const auto render = [](QStyle *style) {
        QWidget window;
        if (style) window.setStyle(style);
        auto *bar = new QMenuBar(&window);
        addMenus(*bar);
        window.resize(120, 60);
        bar->resize(120, bar->sizeHint().height());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return QImage();
        return window.grab().toImage();
    };
    const QImage deferred = render(nullptr); // the application's DeferredIconStyle
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage ordinary = render(base.get());
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred, ordinary);
}

QTEST_MAIN(TestStartUpPictures)
#include "tst_start_up_pictures.moc"
