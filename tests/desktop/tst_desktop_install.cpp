// The program as a user gets it: scripts/install into an empty home, the program started from the
// Exec line of its desktop entry on an X display, a page exported from its menu and opened in Chromium,
// the help opened from its menu, and scripts/uninstall, which leaves only what the user made. Runs under
// dbus-run-session and xvfb-run; the slots run in order, each on what the one before left.
#include "../export/headless_chromium.h"
#include "installed_program.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Caches and the session's run folder.
bool notOurs(const QString &path)
{
    return path.startsWith(".cache") || path.startsWith("run");
}

using installed::entryValue;
using installed::execArguments;
using installed::Run;
using installed::treeOf;

} // namespace

class TestDesktopInstall : public QObject, protected installed::ProgramSession {
    Q_OBJECT

    QTemporaryDir mHome;
    QString mPrefix;
    QProcess mProgram;

    QString dataHome() const { return mHome.path() + "/.local/share"; }
    QString entryFile() const { return dataHome() + "/applications/cz.zorvandel.Zorvandel.desktop"; }
    QString pageFile() const { return mPrefix + "/Html/Jan  Novák/Jan  Novák.htm"; }

    Run script(const QString &name, const QStringList &arguments)
    {
        return run(qEnvironmentVariable("ZV_SOURCE_DIR") + "/scripts/" + name, arguments);
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        for (const char *folder : {"/.config", "/.local/share", "/.cache", "/run"})
            QVERIFY(QDir().mkpath(mHome.path() + folder));
        QFile::setPermissions(mHome.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", mHome.path());
        mEnvironment.insert("XDG_CONFIG_HOME", mHome.path() + "/.config");
        mEnvironment.insert("XDG_DATA_HOME", dataHome());
        mEnvironment.insert("XDG_CACHE_HOME", mHome.path() + "/.cache");
        mEnvironment.insert("XDG_RUNTIME_DIR", mHome.path() + "/run");
        mEnvironment.remove("ZV_PREFIX");
        // The stand-in browser, as a desktop entry for HTML pages that is the default one.
        QVERIFY(makeStandInBrowser());
        // A folder name that needs the desktop entry's quoting.
        mPrefix = mHome.path() + "/Programy/Jana's Zorvandel \"1.0\" $HOME";
    }

    void installIntoAnEmptyHome()
    {
        const QString build = qEnvironmentVariable("ZV_BUILD_DIR");
        Run r = script("install", {"--prefix", mPrefix, build});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), mPrefix);
        const QStringList first = treeOf(mHome.path());
        // A second installation over the first changes nothing.
        r = script("install", {"--prefix", mPrefix, build});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(treeOf(mHome.path()), first);

        for (const char *file :
             {"bin/zorvandel", "bin/zorvandel-cli", "lib/zorvandel/zorvandel-cli-pictures.so",
              "lib/zorvandel/zorvandel-cli-print.so", "share/doc/zorvandel/zorvandel.html",
              "share/man/man1/zorvandel.1.gz", "share/man/man1/zorvandel-cli.1.gz",
              "share/bash-completion/completions/zorvandel-cli"})
            QVERIFY2(QFileInfo::exists(mPrefix + "/" + file), file);
        // The installed zorvandel-cli draws through the modules installed beside it.
        QTemporaryDir pictures;
        QVERIFY(pictures.isValid());
        r = run(mPrefix + "/bin/zorvandel-cli",
                {"diagram", "--first", "Jan", "--surname", "Novák", "--out", pictures.path() + "/d.bmp"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(pictures.path() + "/d.bmp").size() > 0);
        r = run(mPrefix + "/bin/zorvandel-cli",
                {"print", "--first", "Jan", "--png", pictures.path() + "/p.png", "--height", "100"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(QImage(pictures.path() + "/p.png").height(), 100);
        QVERIFY(QFileInfo(mPrefix + "/bin/zorvandel").isExecutable());
        for (const char *picture :
             {"zorvandel plocha.bmp", "zorvandel splash.bmp", "zvpozadi.gif", "zvnadpis.gif"})
            QVERIFY2(QFileInfo::exists(dataHome() + "/Zorvandel/" + picture), picture);
        for (const char *size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
            const QImage icon(dataHome() + "/icons/hicolor/" + size + "/apps/zorvandel.png");
            QCOMPARE(QString("%1x%2").arg(icon.width()).arg(icon.height()), QString(size));
        }
        QCOMPARE(QImage(dataHome() + "/icons/hicolor/scalable/apps/zorvandel.svg").size(), QSize(128, 128));
        QVERIFY(QFileInfo::exists(dataHome() + "/metainfo/cz.zorvandel.Zorvandel.metainfo.xml"));
        // Tab completion of zorvandel-cli, where bash-completion finds a user's own by the command.
        const Run completion = run("bash", {"--norc", "--noprofile", "-c",
                                            "source /usr/share/bash-completion/bash_completion\n"
                                            "__load_completion zorvandel-cli && complete -p zorvandel-cli"});
        QCOMPARE(completion.out.trimmed(), QString("complete -F _zorvandel_cli zorvandel-cli"));
        QVERIFY(QFileInfo::exists(dataHome() + "/bash-completion/completions/zorvandel-cli"));

        // The settings name the installation folder.
        QFile registry(mHome.path() + "/.config/Zorvandel/registry.reg");
        QVERIFY(registry.open(QIODevice::ReadOnly));
        const QString settings = QString::fromUtf8(registry.readAll());
        QVERIFY2(
            settings.contains("\"Umístění instalace\"=\"" + QString(mPrefix).replace("\"", "\\\"") + "\""),
            qPrintable(settings));
    }

    void desktopEntryNamesTheInstalledProgram()
    {
        const Run valid = run("desktop-file-validate", {entryFile()});
        QVERIFY2(valid.exitCode == 0, qPrintable(valid.out + valid.err));
        QCOMPARE(execArguments(entryValue(entryFile(), "Exec")), QStringList{mPrefix + "/bin/zorvandel"});
        QCOMPARE(entryValue(entryFile(), "TryExec"), mPrefix + "/bin/zorvandel");
    }

    void helpDocumentShowsItsPictures()
    {
        QFile help(mPrefix + "/share/doc/zorvandel/zorvandel.html");
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        QVERIFY(!text.contains("@HELP_IMAGES@"));
        const QRegularExpression picture("<img src=\"([^\"]+)\"");
        int pictures = 0;
        for (auto it = picture.globalMatch(text); it.hasNext(); ++pictures) {
            const QString source = it.next().captured(1);
            const QImage image(QFileInfo(help).absolutePath() + "/" + source);
            QVERIFY2(!image.isNull(), qPrintable(source + " cannot be shown"));
        }
        QVERIFY(pictures >= 6);
    }

    // The help names the buttons of the quit question with the words the box shows: "OK" and "Storno".
    void helpNamesTheQuitQuestionsButtons()
    {
        QFile help(mPrefix + "/share/doc/zorvandel/zorvandel.html");
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        const qsizetype question = text.indexOf(QString::fromUtf8("Opravdu chcete ukončit program ?"));
        QVERIFY(question >= 0);
        const QString paragraph = text.mid(question, text.indexOf("</p>", question) - question);
        QVERIFY2(paragraph.contains("<b>Storno</b>"), qPrintable(paragraph));
        QVERIFY2(!paragraph.contains("Cancel"), qPrintable(paragraph));
    }

    void startedFromItsDesktopEntry()
    {
        QStringList command = execArguments(entryValue(entryFile(), "Exec"));
        QVERIFY(!command.isEmpty());
        QProcessEnvironment environment = mEnvironment;
        // As a Wayland session's launcher starts it: the program chooses X11 (XWayland) by itself.
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("WAYLAND_DISPLAY", "wayland-zorvandel-test");
        // The desktop's default browser is a stand-in that writes down what it was asked to open.
        environment.insert("XDG_DATA_DIRS", mBrowser.path() + ":/usr/local/share:/usr/share");
        environment.insert("BROWSER", mBrowser.path() + "/browser.sh");
        const QString keyboard = installed::useCzechKeyboard();
        QVERIFY2(keyboard.isEmpty(), qPrintable(keyboard));
        mProgram.setProcessEnvironment(environment);
        mProgram.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProgram.start(command.takeFirst(), command);
        QVERIFY(mProgram.waitForStarted());

        QRegularExpressionMatch window;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow("Zorvandel v1.0")).hasMatch(), 20000);
        mWindowId = window.captured(1);
        // At start-up the program wrote the bus's activation file, which uninstalling must take away.
        QTRY_VERIFY(QFileInfo::exists(dataHome() + "/dbus-1/services/Zorvandel.Application.service"));
        // The window class is the one the desktop entry names, so that a dock groups the window with it.
        QCOMPARE(window.captured(2), entryValue(entryFile(), "StartupWMClass"));

        // Its background is the installed picture, stretched over the client area (the splash window
        // is gone after three seconds).
        QTest::qWait(3500);
        QProcess grab;
        grab.setProcessEnvironment(mEnvironment);
        grab.start("import", {"-window", mWindowId, "png:-"});
        QVERIFY(grab.waitForFinished(20000));
        const QImage screen =
            QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!screen.isNull());
        // The menu bar sits above the client area: the picture is found below it.
        const QString mismatch =
            installed::backgroundMismatch(screen, QImage(dataHome() + "/Zorvandel/zorvandel plocha.bmp"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void pageExportedFromTheMenuOpensInChromium()
    {
        QVERIFY(!mWindowId.isEmpty());
        run("xdotool", {"mousemove", "--window", mWindowId, "20", "20"}, 10000);
        run("xdotool", {"windowfocus", "--sync", mWindowId}, 10000);
        // First name, surname, middle name, day, month, year: the fields' tab order.
        type("Jan");
        key({"Tab"});
        type("Novák");
        key({"Tab", "Tab"});
        type("5");
        key({"Tab"});
        type("12");
        key({"Tab"});
        type("1970");
        key({"alt+h"});
        key({"s"});
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(pageFile()) &&
                QFileInfo::exists(QFileInfo(pageFile()).absolutePath() + "/zvdiagram.bmp"),
            20000);
        // ... and opened in the default browser.
        QTRY_VERIFY_WITH_TIMEOUT(
            opened().contains(pageFile()) ||
                opened().contains(QUrl::fromLocalFile(pageFile()).toString(QUrl::FullyEncoded)),
            20000);
        QTest::qWait(1000); // the last step of the page writer and its close

        QTemporaryDir profile;
        HeadlessChromium browser;
        const QString error = browser.start(profile.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(browser.open(QUrl::fromLocalFile(pageFile()).toString(QUrl::FullyEncoded)),
                 qPrintable(browser.lastError()));
        QCOMPARE(browser.evaluate("document.title").toString(),
                 QString("Charakteristika jména Jan Novák, datum narození: 5.12.1970"));
        const QVariantList picture =
            browser
                .evaluate("(() => { const i = document.images[0]; return i ? [i.complete, i.naturalWidth, "
                          "i.naturalHeight] : []; })()")
                .toList();
        QCOMPARE(picture.size(), 3);
        QVERIFY(picture[0].toBool());
        QCOMPARE(picture[1].toInt(), 406);
        QCOMPARE(picture[2].toInt(), 405);
    }

    // "Nápověda" > "Help" (reached from "Zobrazit" with the arrow keys) opens the installed guide.
    void helpFromTheMenu()
    {
        QVERIFY(!mWindowId.isEmpty());
        run("xdotool", {"windowfocus", "--sync", mWindowId}, 10000);
        key({"alt+z", "Right", "Right", "Right", "h"});
        const QString guide = mPrefix + "/share/doc/zorvandel/zorvandel.html";
        QTRY_VERIFY_WITH_TIMEOUT(
            opened().contains(guide) ||
                opened().contains(QUrl::fromLocalFile(guide).toString(QUrl::FullyEncoded)),
            20000);
    }

    void uninstallLeavesOnlyTheUsersData()
    {
        mProgram.terminate();
        if (!mProgram.waitForFinished(5000)) {
            mProgram.kill();
            mProgram.waitForFinished();
        }
        Run r = script("uninstall", {"--prefix", mPrefix});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QStringList left = treeOf(mHome.path());
        left.removeIf(notOurs);
        const QString prefix = QDir(mHome.path()).relativeFilePath(mPrefix);
        QVERIFY(!QFileInfo::exists(dataHome() + "/dbus-1/services/Zorvandel.Application.service"));
        QStringList expected{".config",
                             ".config/Zorvandel",
                             ".config/Zorvandel/registry.reg",
                             ".local",
                             ".local/share",
                             ".local/share/Zorvandel",
                             ".local/share/Zorvandel/zvdiagram.bmp", // the last diagram the user drew
                             "Programy",
                             prefix,
                             prefix + "/Html",
                             prefix + "/Html/Jan  Novák",
                             prefix + "/Html/Jan  Novák/Jan  Novák.htm",
                             prefix + "/Html/Jan  Novák/zvdiagram.bmp"};
        if (QFileInfo::exists(mHome.path() + "/.config/Zorvandel/registry.reg.lock"))
            expected << ".config/Zorvandel/registry.reg.lock";
        expected.sort();
        QCOMPARE(left, expected);

        // Once more: nothing is left to remove and nothing else goes.
        r = script("uninstall", {"--prefix", mPrefix});
        QCOMPARE(r.exitCode, 0);
        left = treeOf(mHome.path());
        left.removeIf(notOurs);
        QCOMPARE(left, expected);
    }

    void cleanupTestCase()
    {
        if (mProgram.state() != QProcess::NotRunning) {
            mProgram.kill();
            mProgram.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktopInstall)
#include "tst_desktop_install.moc"
