// The settings dialog, the About dialog, the splash window and the command line, with the real main
// window behind them.
#include "app/about_dialog.h"
#include "app/czorvandel_app.h"
#include "app/czorvandel_dlg.h"
#include "app/settings_dialog.h"
#include "app/splash_window.h"
#include "controls/hover_button.h"
#include "main_window_fixture.h"
#include "platform/menu_template.h"
#include "res/app_templates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace zv;
using namespace zv::settings_ids;
using fixture::Desktop;
using fixture::RecordingRegistry;

namespace {

struct Owner {
    QTemporaryDir folder;
    RecordingRegistry registry{folder.filePath(QStringLiteral("registry.reg"))};
    std::unique_ptr<CZorvandelDlg> dlg;

    bool create()
    {
        dlg = std::make_unique<CZorvandelDlg>(registry);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) return false;
        if (!QTest::qWaitFor([this] { return dlg->paintCounter() >= 0; })) return false;
        QCoreApplication::processEvents();
        registry.take();
        return true;
    }
    // A pixel of the main window's background that no control covers.
    // Row 100 of the 374-row client area: in the gradient brush 16 (6300 / 374 = 16.8), blue 191.
    QRgb background()
    {
        const QImage image = dlg->grab().toImage();
        return image.pixel(dlg->clientArea().topLeft() + QPoint(3, 100)) & 0xffffff;
    }
};

QAbstractButton *box(SettingsDialog &dialog, int id)
{
    return dialog.control<QAbstractButton>(id);
}

void click(SettingsDialog &dialog, int id)
{
    QAbstractButton *b = box(dialog, id);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

std::vector<bool> checks(SettingsDialog &dialog)
{
    std::vector<bool> out;
    for (int id : {Picture, Gradient, Solid, RememberPlacement, Maximised})
        out.push_back(box(dialog, id)->isChecked());
    return out;
}

QRgb pictureBackground(const CZorvandelDlg &dlg)
{
    return dlg.backgroundPicture().image().pixel(3, 100) & 0xffffff;
}

} // namespace

class TestAppDialogs : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { fixture::installPictures(); }

    void settingsTemplate();
    void settingsButtonsKeepTheButtonText();
    void settingsOpenShowsTheStoredChoice_data();
    void settingsOpenShowsTheStoredChoice();
    void inconsistentModeRepaired();
    void modeBoxesActAsOneChoice_data();
    void modeBoxesActAsOneChoice();
    void modeClickResetsThePlacementBox();
    void maximisedActsAtOnce();
    void saveStoresTheBoxes_data();
    void saveStoresTheBoxes();
    void cancelKeepsTheShownModeForTheRun();
    void settingsCommandRunsTheDialog();

    void aboutClosesOn_data();
    void aboutClosesOn();
    void aboutShowsThePicture();
    void aboutWithoutPictureEndsTheProgram();
    void authorButtonOpensAbout();

    void splashOnlyWhenEnabled();
    void splashWithoutPictureEndsTheProgram();

    void commandLine_data();
    void commandLine();
};

void TestAppDialogs::settingsTemplate()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    QCOMPARE(dialog.windowTitle(), QString(23, QLatin1Char(' ')) + QStringLiteral("Nastavení programu"));
    QCOMPARE(dialog.size(), QSize(312, 206)); // 208 x 127 dialog units
    QCOMPARE(box(dialog, Picture)->text(), QStringLiteral("Obrazový"));
    QCOMPARE(box(dialog, RememberPlacement)->text(),
             QStringLiteral("Vždy si zapamatovat pozici a velikost okna při ukončení"));
    auto *save = dialog.control<HoverButton>(IdOk);
    QCOMPARE(save->text(), QStringLiteral("Uložit nastavení"));
    QCOMPARE(save->normalBackground(), QColor(255, 0, 0));
    QCOMPARE(save->hoverBackground(), QColor(255, 255, 255));
    QCOMPARE(dialog.control<HoverButton>(IdCancel)->text(), QStringLiteral("Storno"));
    // White text on black.
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(dialog.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The check boxes' own squares stay white, so that an unticked box can be seen on the black.
    QCOMPARE(box(dialog, Solid)->palette().color(QPalette::Base), QColor(255, 255, 255));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage();
    QCOMPARE(image.pixel(2, 200) & 0xffffff, qRgb(0, 0, 0) & 0xffffff);
}

void TestAppDialogs::settingsButtonsKeepTheButtonText()
{
    // The two buttons draw themselves: only their backgrounds are set, so their words keep the
    // system's button text on red, and stay readable on the white they turn under the pointer. The
    // dialog's white text on black is for its own captions.
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    dialog.show();
    dialog.activateWindow(); // an inactive program lights no button
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QRgb buttonText = QApplication::palette().color(QPalette::ButtonText).rgb() & 0xffffff;
    for (int id : {IdOk, IdCancel}) {
        auto *button = dialog.control<HoverButton>(id);
        const auto textPixels = [button, buttonText] {
            const QImage image = button->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += (image.pixel(x, y) & 0xffffff) == buttonText;
            return n;
        };
        QVERIFY2(textPixels() > 10, qPrintable(button->text()));
        // The pointer comes over the button (sent to it: the offscreen pointer stays with the
        // window it entered first).
        const QPointF centre = button->rect().center();
        QEnterEvent enter(centre, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &enter);
        QVERIFY2(button->isMouseOver(), qPrintable(button->text()));
        QVERIFY2(textPixels() > 10, qPrintable(button->text()));
    }
}

void TestAppDialogs::settingsOpenShowsTheStoredChoice_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("solid");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("max");
    QTest::addColumn<std::vector<bool>>("checked"); // picture, gradient, solid, placement, maximised
    QTest::newRow("picture") << 0 << 0 << false << 0 << std::vector<bool>{true, false, false, false, false};
    QTest::newRow("gradient, remembered")
        << 1 << 0 << true << 0 << std::vector<bool>{false, true, false, true, false};
    QTest::newRow("solid, maximised")
        << 0 << 1 << false << 1 << std::vector<bool>{false, false, true, false, true};
}

void TestAppDialogs::settingsOpenShowsTheStoredChoice()
{
    QFETCH(int, gradient);
    QFETCH(int, solid);
    QFETCH(bool, remember);
    QFETCH(int, max);
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    owner.registry.storeInteger("Gradient", gradient);
    owner.registry.storeInteger("Solid", solid);
    owner.registry.storeInteger("Max", max);
    SettingsDialog dialog(*owner.dlg, gradient, solid, remember);
    QTEST(checks(dialog), "checked");
    QVERIFY(desktop.ownBoxes.empty());
}

void TestAppDialogs::inconsistentModeRepaired()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    owner.registry.storeInteger("Gradient", 1);
    owner.registry.storeInteger("Solid", 1);
    owner.dlg->setBackground(Background::Gradient);
    SettingsDialog dialog(*owner.dlg, 1, 1, false);
    QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].caption),
             QStringLiteral("Zorvandel v1.0 - registrační šťourale !"));
    QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].text),
             QStringLiteral(
                 "Nehrajte si se systémovým registrem, to je práce pro programátora. Nevylučuji, že když "
                 "se v něm bude nějakej šťoural rejpat, přestane mu aplikace fungovat nebo mu spadne. "
                 "Restartujte raději program."));
    QCOMPARE(owner.registry.stored("Gradient")->data, std::string(4, '\0'));
    QCOMPARE(owner.registry.stored("Solid")->data, std::string(4, '\0'));
    QCOMPARE(checks(dialog), (std::vector<bool>{true, false, false, false, false}));
    // The main window shows the picture at once.
    QVERIFY(!owner.dlg->gradientFlag());
    QVERIFY(!owner.dlg->solidFlag());
    QTRY_COMPARE(owner.background(), pictureBackground(*owner.dlg));
}

void TestAppDialogs::modeBoxesActAsOneChoice_data()
{
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<std::vector<bool>>("checked");
    QTest::addColumn<int>("background"); // 0 picture, 1 gradient, 2 plain blue
    QTest::newRow("Gradientový") << std::vector<int>{Gradient} << std::vector<bool>{false, true, false} << 1;
    QTest::newRow("Jednobarvý twice")
        << std::vector<int>{Solid, Solid} << std::vector<bool>{false, false, true} << 2;
    QTest::newRow("Obrazový, already checked")
        << std::vector<int>{Picture} << std::vector<bool>{true, false, false} << 0;
    QTest::newRow("Jednobarvý, then Obrazový")
        << std::vector<int>{Solid, Picture} << std::vector<bool>{true, false, false} << 0;
}

void TestAppDialogs::modeBoxesActAsOneChoice()
{
    QFETCH(std::vector<int>, clicks);
    QFETCH(std::vector<bool>, checked);
    QFETCH(int, background);
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int id : clicks)
        click(dialog, id);
    QCOMPARE((std::vector<bool>{box(dialog, Picture)->isChecked(), box(dialog, Gradient)->isChecked(),
                                box(dialog, Solid)->isChecked()}),
             checked);
    QCOMPARE(owner.dlg->gradientFlag(), background == 1);
    QCOMPARE(owner.dlg->solidFlag(), background == 2);
    const QRgb expected = background == 1   ? qRgb(0, 0, 191) & 0xffffff
                          : background == 2 ? qRgb(0, 0, 255) & 0xffffff
                                            : pictureBackground(*owner.dlg);
    QTRY_COMPARE(owner.background(), expected);
    // Nothing is stored before "Uložit nastavení" (the main window's paints write back "Max" only).
    for (const std::string &line : owner.registry.log)
        QVERIFY2(line.rfind("write", 0) != 0 || line == "write Max=0", line.c_str());
    QCOMPARE(owner.registry.stored("Gradient")->data, std::string(4, '\0'));
    QCOMPARE(owner.registry.stored("Solid")->data, std::string(4, '\0'));
}

void TestAppDialogs::modeClickResetsThePlacementBox()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    click(dialog, RememberPlacement);
    QVERIFY(box(dialog, RememberPlacement)->isChecked());
    // The mode click writes the field of the placement box, still as it was at the opening.
    click(dialog, Gradient);
    QVERIFY(!box(dialog, RememberPlacement)->isChecked());
    // A click of "Spouštět maximalizovaně" reads every box, so the next mode click keeps the tick.
    click(dialog, RememberPlacement);
    click(dialog, Maximised);
    click(dialog, Maximised);
    click(dialog, Solid);
    QVERIFY(box(dialog, RememberPlacement)->isChecked());
}

void TestAppDialogs::maximisedActsAtOnce()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    click(dialog, Maximised);
    QTRY_VERIFY(owner.dlg->isMaximized());
    click(dialog, Maximised);
    QTRY_VERIFY(!owner.dlg->isMaximized());
    click(dialog, Maximised);
    QTRY_VERIFY(owner.dlg->isMaximized());
    QTest::mouseClick(dialog.control(IdOk), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(owner.registry.stored("Max")->data, std::string("\x01\x00\x00\x00", 4));
}

void TestAppDialogs::saveStoresTheBoxes_data()
{
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("remember");
    QTest::newRow("gradient") << std::vector<int>{Gradient} << 1 << 0 << 0;
    QTest::newRow("solid, remembered") << std::vector<int>{Solid, RememberPlacement} << 0 << 1 << 1;
    QTest::newRow("picture") << std::vector<int>{Gradient, Picture} << 0 << 0 << 0;
}

void TestAppDialogs::saveStoresTheBoxes()
{
    QFETCH(std::vector<int>, clicks);
    QFETCH(int, remember);
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    SettingsDialog dialog(*owner.dlg, 0, 0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int id : clicks)
        click(dialog, id);
    owner.registry.take();
    QTest::keyClick(&dialog, Qt::Key_Return); // Enter is "Uložit nastavení"
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto integer = [&](const char *name) {
        return int(static_cast<unsigned char>(owner.registry.stored(name)->data[0]));
    };
    QTEST(integer("Gradient"), "gradient");
    QTEST(integer("Solid"), "solid");
    QCOMPARE(integer("Uložitokno"), remember);
    QCOMPARE(integer("Max"), 0);
    QCOMPARE(owner.dlg->rememberPlacement(), remember == 1);
}

void TestAppDialogs::cancelKeepsTheShownModeForTheRun()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    {
        SettingsDialog dialog(*owner.dlg, 0, 0, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click(dialog, Gradient);
        owner.registry.take();
        QTest::mouseClick(dialog.control(IdCancel), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(owner.registry.take().empty());
    }
    QVERIFY(owner.dlg->gradientFlag());
    owner.dlg->repaint();
    QCOMPARE(owner.background(), qRgb(0, 0, 191) & 0xffffff);
    QCOMPARE(owner.registry.stored("Gradient")->data, std::string(4, '\0'));
    // The next start shows the stored mode again.
    CZorvandelDlg next(owner.registry);
    QVERIFY(!next.gradientFlag());
}

void TestAppDialogs::settingsCommandRunsTheDialog()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    owner.registry.storeInteger("Gradient", 1);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        QCOMPARE(dialog->gradientChecked(), 1);
        QVERIFY(dialog->control<QAbstractButton>(Gradient)->isChecked());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(owner.dlg->control(main_ids::Settings), Qt::LeftButton);
    QVERIFY(seen);
    // The command reads both flags, then the dialog opens the key and reads them again.
    const std::vector<std::string> log = owner.registry.take();
    const std::vector<std::string> reads = {"create Software\\Kadlestor\\ZV\\Verze", "read Gradient",
                                            "read Solid"};
    const auto first = std::search(log.begin(), log.end(), reads.begin(), reads.end());
    QVERIFY(first != log.end());
    QVERIFY(std::search(first + 1, log.end(), reads.begin(), reads.end()) != log.end());
}

void TestAppDialogs::aboutClosesOn_data()
{
    QTest::addColumn<int>("how"); // 0 left button, 1 right button, 2 Enter, 3 Escape
    QTest::addColumn<int>("result");
    QTest::newRow("left button") << 0 << int(QDialog::Rejected);
    QTest::newRow("right button") << 1 << int(QDialog::Rejected);
    QTest::newRow("Enter") << 2 << int(QDialog::Accepted);
    QTest::newRow("Escape") << 3 << int(QDialog::Rejected);
}

void TestAppDialogs::aboutClosesOn()
{
    QFETCH(int, how);
    Desktop desktop;
    AboutDialog about;
    QVERIFY(about.pictureLoaded());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(&about, Qt::MiddleButton, {}, QPoint(100, 100));
    QVERIFY(about.isVisible());
    switch (how) {
    case 0:
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(300, 150));
        break;
    case 1:
        QTest::mouseClick(&about, Qt::RightButton, {}, QPoint(20, 280));
        break;
    case 2:
        QTest::keyClick(&about, Qt::Key_Return);
        break;
    default:
        QTest::keyClick(&about, Qt::Key_Escape);
        break;
    }
    QTRY_VERIFY(!about.isVisible());
    QTEST(about.result(), "result");
}

void TestAppDialogs::aboutShowsThePicture()
{
    Desktop desktop;
    AboutDialog about;
    QCOMPARE(about.size(), QSize(551, 302)); // 367 x 186 dialog units
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shown = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage picture(QString(fixture::dataFile("zorvandel splash.bmp")));
    QVERIFY(!picture.isNull());
    // Stretched over the whole client area: the corners are the picture's corners.
    const QImage stretched = picture.convertToFormat(QImage::Format_RGB32).scaled(shown.size());
    QCOMPARE(shown.pixel(0, 0), stretched.pixel(0, 0));
    QCOMPARE(shown.pixel(550, 301), stretched.pixel(550, 301));
    QCOMPARE(desktop.boxes.size(), std::size_t(0));
}

void TestAppDialogs::aboutWithoutPictureEndsTheProgram()
{
    Desktop desktop;
    const QString picture = fixture::dataFile("zorvandel splash.bmp");
    QVERIFY(QFile::rename(picture, picture + QStringLiteral(".away")));
    AboutDialog about;
    QVERIFY(QFile::rename(picture + QStringLiteral(".away"), picture));
    QCOMPARE(desktop.boxes.size(), std::size_t(1));
    QCOMPARE(desktop.boxes[0].caption, QStringLiteral("Doporučení reinstalace"));
    QCOMPARE(desktop.boxes[0].text,
             QStringLiteral(
                 "Prosím přeinstalujte program. Došlo k chybě, kterou můžete opravit pouze reinstalací."));
    QCOMPARE(desktop.quits, std::vector<int>{0});
}

void TestAppDialogs::authorButtonOpensAbout()
{
    Desktop desktop;
    Owner owner;
    QVERIFY(owner.create());
    int opened = 0;
    const auto closeAbout = [&opened] {
        QTRY_VERIFY(qobject_cast<AboutDialog *>(QApplication::activeModalWidget()));
        ++opened;
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    };
    QTimer::singleShot(0, closeAbout);
    QTest::mouseClick(owner.dlg->control(main_ids::Author), Qt::LeftButton);
    QTimer::singleShot(0, closeAbout);
    menuCommand(owner.dlg->menuBar(), menu_ids::About)->trigger();
    QTimer::singleShot(0, closeAbout);
    owner.dlg->onSystemCommand(0x0010 | 0x3); // the window menu's entry, low bits set
    QCOMPARE(opened, 3);
    owner.dlg->onSystemCommand(0xF060); // another window-menu command opens nothing
    QCOMPARE(opened, 3);
}

void TestAppDialogs::splashOnlyWhenEnabled()
{
    Desktop desktop;
    SplashWindow::enableSplash(false);
    QWidget owner;
    SplashWindow::showSplash(&owner);
    QVERIFY(!SplashWindow::currentSplash());

    SplashWindow::enableSplash(true);
    SplashWindow::showSplash(&owner);
    SplashWindow *splash = SplashWindow::currentSplash();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), QSize(550, 300));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(splash->geometry().center(), area.center());
    // At most one.
    SplashWindow::showSplash(&owner);
    QCOMPARE(SplashWindow::currentSplash(), splash);
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(fixture::dataFile("zorvandel splash.bmp"))
                               .convertToFormat(QImage::Format_RGB32)
                               .scaled(550, 300);
    QCOMPARE(shown.pixel(0, 0), picture.pixel(0, 0));
    QCOMPARE(shown.pixel(549, 299), picture.pixel(549, 299));
    splash->close();
    QTRY_VERIFY(!SplashWindow::currentSplash());
    SplashWindow::enableSplash(false);
    QVERIFY(desktop.boxes.empty());
}

void TestAppDialogs::splashWithoutPictureEndsTheProgram()
{
    Desktop desktop;
    const QString picture = fixture::dataFile("zorvandel splash.bmp");
    QVERIFY(QFile::rename(picture, picture + QStringLiteral(".away")));
    SplashWindow::enableSplash(true);
    QWidget owner;
    SplashWindow::showSplash(&owner);
    QTRY_COMPARE(desktop.boxes.size(), std::size_t(1));
    QVERIFY(QFile::rename(picture + QStringLiteral(".away"), picture));
    QCOMPARE(desktop.boxes[0].caption, QStringLiteral("Doporučení reinstalace"));
    QCOMPARE(desktop.quits, std::vector<int>{0});
    SplashWindow::currentSplash()->close();
    SplashWindow::enableSplash(false);
}

void TestAppDialogs::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<bool>("automated");
    QTest::newRow("nothing") << QStringList{} << true << false << false;
    QTest::newRow("-Embedding") << QStringList{"-Embedding"} << false << true << false;
    QTest::newRow("/Embedding") << QStringList{"/Embedding"} << false << true << false;
    QTest::newRow("-Automation") << QStringList{"-Automation"} << false << false << true;
    QTest::newRow("/Automation") << QStringList{"/Automation"} << false << false << true;
    QTest::newRow("without a flag sign") << QStringList{"Embedding"} << true << false << false;
    QTest::newRow("a file name") << QStringList{"lide.txt"} << true << false << false;
    QTest::newRow("another flag") << QStringList{"-Unregister"} << true << false << false;
}

void TestAppDialogs::commandLine()
{
    QFETCH(QStringList, arguments);
    const CommandLineInfo info = CommandLineInfo::parse(arguments);
    QTEST(info.showSplash, "splash");
    QTEST(info.runEmbedded, "embedded");
    QTEST(info.runAutomated, "automated");
}

QTEST_MAIN(TestAppDialogs)
#include "tst_app_dialogs.moc"
