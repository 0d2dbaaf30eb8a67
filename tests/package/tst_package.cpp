// The Debian package as a user gets it: lintian finds nothing to report, the fields and files are the
// ones apt and the desktop need, nothing in it runs at installation or removal (so neither `apt remove`
// nor `apt purge` touches a home), and unpacked into a temporary root it runs from there as installed:
// in an empty home, started from its desktop entry on an X display with a session bus of its own, the
// first start copies the pictures and records "Umístění instalace", the main window shows its
// background, a page exported from the menu lands in the recorded folder, the help opens from
// "Nápověda"; zorvandel-cli answers and `man -l` renders both manual pages.
//
// scripts/test runs it under dbus-run-session and xvfb-run on the package that scripts/package wrote:
//   ZV_PACKAGE=OUT_DIR/zorvandel_VERSION_ARCH.deb ZV_CLI=BUILD/cli/zorvandel-cli tst_package
// The slots run in order, each on what the one before left.
#include "../desktop/installed_program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using installed::Run;

const QStringList Pictures{"zorvandel plocha.bmp", "zorvandel splash.bmp", "zvnadpis.gif", "zvpozadi.gif"};

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPackage : public QObject, protected installed::ProgramSession {
    Q_OBJECT

    QString mPackage;
    QTemporaryDir mRoot; // the package unpacked
    QTemporaryDir mHome;
    QProcess mProgram;

    QString usr() const { return mRoot.path() + "/usr"; }
    QString dataFolder() const { return mHome.path() + "/.local/share/Zorvandel"; }
    QString documents() const { return mHome.path() + "/Documents/Zorvandel"; }

  private slots:
    void initTestCase()
    {
        mPackage = qEnvironmentVariable("ZV_PACKAGE");
        QVERIFY2(QFileInfo(mPackage).isFile(), "ZV_PACKAGE names the package to test");
        QVERIFY(mRoot.isValid() && mHome.isValid() && mBrowser.isValid());
        for (const char *folder : {"/.config", "/.cache", "/run"})
            QVERIFY(QDir().mkpath(mHome.path() + folder));
        QFile::setPermissions(mHome.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", mHome.path());
        mEnvironment.insert("XDG_CONFIG_HOME", mHome.path() + "/.config");
        mEnvironment.insert("XDG_DATA_HOME", mHome.path() + "/.local/share");
        mEnvironment.insert("XDG_CACHE_HOME", mHome.path() + "/.cache");
        mEnvironment.insert("XDG_RUNTIME_DIR", mHome.path() + "/run");
        mEnvironment.remove("XDG_DATA_DIRS");
        // The unpacked programs come first on the PATH, as /usr/bin does for an installed package.
        mEnvironment.insert("PATH", usr() + "/bin:" + mEnvironment.value("PATH", "/usr/bin:/bin"));
        // The stand-in browser writes down what it is asked to open.
        QVERIFY(makeStandInBrowser());
    }

    // Errors and warnings fail; each one left on purpose is overridden, with its reason, in
    // packaging/debian/zorvandel.lintian-overrides.
    void lintianReportsNothing()
    {
        const Run r = run("lintian", {"--pedantic", "--info", "--fail-on", "error,warning,info,pedantic",
                                      "--no-tag-display-limit", mPackage});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        const QStringList tags = r.out.split('\n').filter(QRegularExpression("^[EWIPX]: "));
        QVERIFY2(tags.isEmpty(), qPrintable(tags.join('\n')));
    }

    void fieldsForApt()
    {
        const auto field = [&](const char *name) {
            return run("dpkg-deb", {"--field", mPackage, name}).out.trimmed();
        };
        QCOMPARE(field("Package"), QString("zorvandel"));
        QVERIFY(QFileInfo(mPackage).fileName() ==
                "zorvandel_" + field("Version") + "_" + field("Architecture") + ".deb");
        QCOMPARE(field("Section"), QString("education"));
        QCOMPARE(field("Homepage"), QString("https://www.zorvandel.cz/"));
        // The libraries the programs link, found by dh_shlibdeps with their versions.
        const QString depends = field("Depends");
        for (const char *library : {"libc6 (>=", "libqt6core6 (>=", "libqt6widgets6 (>=", "libqt6dbus6 (>=",
                                    "libqt6printsupport6 (>=", "libstdc++6 (>="})
            QVERIFY2(depends.contains(library), qPrintable(depends));
        // The description in English and in Czech.
        const QString description = field("Description");
        QVERIFY2(description.contains("name number") &&
                     description.contains(QString::fromUtf8("číslo jména")),
                 qPrintable(description));
    }

    // No maintainer script: installing, removing and purging change nothing but the package's files.
    void nothingRunsAtInstallationOrRemoval()
    {
        QTemporaryDir control;
        QVERIFY(run("dpkg-deb", {"--control", mPackage, control.path()}).exitCode == 0);
        QStringList files = QDir(control.path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, QStringList({"control", "md5sums"}));
    }

    void unpackedEverythingUnderUsr()
    {
        const Run r = run("dpkg-deb", {"-x", mPackage, mRoot.path()});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(QDir(mRoot.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"usr"});
        QStringList expected{"bin/zorvandel",
                             "bin/zorvandel-cli",
                             "lib/zorvandel/zorvandel-cli-pictures.so",
                             "lib/zorvandel/zorvandel-cli-print.so",
                             "share/applications/cz.zorvandel.Zorvandel.desktop",
                             "share/metainfo/cz.zorvandel.Zorvandel.metainfo.xml",
                             "share/dbus-1/services/Zorvandel.Application.service",
                             "share/doc/zorvandel/zorvandel.html",
                             "share/doc/zorvandel/copyright",
                             "share/doc/zorvandel/changelog.gz",
                             "share/man/man1/zorvandel.1.gz",
                             "share/man/man1/zorvandel-cli.1.gz",
                             "share/bash-completion/completions/zorvandel-cli",
                             "share/icons/hicolor/scalable/apps/zorvandel.svg"};
        for (const char *size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
            expected << QString("share/icons/hicolor/%1/apps/zorvandel.png").arg(size);
        for (const QString &picture : Pictures)
            expected << "share/zorvandel/data/" + picture;
        for (const QString &file : expected)
            QVERIFY2(QFileInfo(usr() + "/" + file).isFile(), qPrintable(file));
        for (const char *size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
            const QImage icon(usr() + "/share/icons/hicolor/" + size + "/apps/zorvandel.png");
            QCOMPARE(QString("%1x%2").arg(icon.width()).arg(icon.height()), QString(size));
        }
        // The bus starts the installed program for an automation client.
        QCOMPARE(contentsOf(usr() + "/share/dbus-1/services/Zorvandel.Application.service"),
                 QByteArray(
                     "[D-BUS Service]\nName=Zorvandel.Application\nExec='/usr/bin/zorvandel' -Embedding\n"));
        const Run valid =
            run("desktop-file-validate", {usr() + "/share/applications/cz.zorvandel.Zorvandel.desktop"});
        QVERIFY2(valid.exitCode == 0, qPrintable(valid.out + valid.err));
    }

    // The help's pictures lie beside it.
    void helpShowsItsPictures()
    {
        const QString help = usr() + "/share/doc/zorvandel/zorvandel.html";
        const QString text = QString::fromUtf8(contentsOf(help));
        int pictures = 0;
        for (auto it = QRegularExpression("<img src=\"([^\"]+)\"").globalMatch(text); it.hasNext();
             ++pictures) {
            const QString source = it.next().captured(1);
            QVERIFY2(!QImage(QFileInfo(help).absolutePath() + "/" + source).isNull(), qPrintable(source));
        }
        QVERIFY(pictures >= 6);
    }

    void manualPagesRender_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("zorvandel(1)") << "zorvandel.1.gz"
                                      << "ZORVANDEL(1)";
        QTest::newRow("zorvandel-cli(1)") << "zorvandel-cli.1.gz"
                                          << "ZORVANDEL-CLI(1)";
    }

    void manualPagesRender()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QProcessEnvironment environment = mEnvironment;
        environment.insert("MANWIDTH", "80");
        environment.insert("LC_ALL", "C.UTF-8");
        const Run r = run("man", {"--warnings", "-l", usr() + "/share/man/man1/" + page}, 60000, environment);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY2(r.out.startsWith(title), qPrintable(r.out.left(200)));
        QVERIFY(r.out.contains(QString::fromUtf8("NÁVRATOVÁ HODNOTA")));
        // man finds the pages from the program's folder on the PATH, as it does for /usr/bin.
        const Run byName = run("man", {"-w", page.section('.', 0, 0)}, 60000, environment);
        QCOMPARE(byName.out.trimmed(), usr() + "/share/man/man1/" + page);
    }

    void cliAnswers()
    {
        const QStringList person{"numbers", "--first", "Jan",     "--surname", QString::fromUtf8("Novák"),
                                 "--day",   "5",       "--month", "12",        "--year",
                                 "1970"};
        const Run r = run(usr() + "/bin/zorvandel-cli", person);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject answer = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(answer.value("fullName").toString(), QString::fromUtf8("Jan  Novák"));
        QCOMPARE(answer.value("birthDateText").toString(), QString("5.12.1970"));
        // The same answer as the program built from these sources.
        const Run built = run(qEnvironmentVariable("ZV_CLI"), person);
        QCOMPARE(built.exitCode, 0);
        QCOMPARE(r.out, built.out);
        // The completion installed with it offers its commands.
        const Run completion =
            run("bash", {"--norc", "--noprofile", "-c",
                         "source '" + usr() +
                             "/share/bash-completion/completions/zorvandel-cli'\n"
                             "COMP_WORDS=(zorvandel-cli nu); COMP_CWORD=1; _zorvandel_cli\n"
                             "echo \"${COMPREPLY[@]}\""});
        QCOMPARE(completion.out.trimmed(), QString("numbers"));
        // bash-completion finds it by the command's name in the data folders' bash-completion.
        const Run loaded = run("bash", {"--norc", "--noprofile", "-c",
                                        "source /usr/share/bash-completion/bash_completion\n"
                                        "XDG_DATA_DIRS='" +
                                            usr() +
                                            "/share' __load_completion zorvandel-cli\n"
                                            "complete -p zorvandel-cli"});
        QCOMPARE(loaded.out.trimmed(), QString("complete -F _zorvandel_cli zorvandel-cli"));
        // A command-line start touches no data folder for a computation.
        QVERIFY(!QFileInfo::exists(dataFolder()));
    }

    void startedFromItsDesktopEntry()
    {
        QVERIFY(!QFileInfo::exists(dataFolder())); // an empty home
        const QString entry = usr() + "/share/applications/cz.zorvandel.Zorvandel.desktop";
        QStringList command = installed::execArguments(installed::entryValue(entry, "Exec"));
        QCOMPARE(command, QStringList{"zorvandel"});
        // Found on the PATH, as a launcher finds it.
        QString program;
        for (const QString &folder : mEnvironment.value("PATH").split(':'))
            if (program.isEmpty() && QFileInfo(folder + "/" + command.first()).isExecutable())
                program = folder + "/" + command.first();
        QCOMPARE(program, usr() + "/bin/zorvandel");
        QProcessEnvironment environment = mEnvironment;
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_DATA_DIRS", mBrowser.path() + ":/usr/local/share:/usr/share");
        environment.insert("BROWSER", mBrowser.path() + "/browser.sh");
        const QString keyboard = installed::useCzechKeyboard();
        QVERIFY2(keyboard.isEmpty(), qPrintable(keyboard));
        mProgram.setProcessEnvironment(environment);
        mProgram.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProgram.start(program, command.mid(1));
        QVERIFY(mProgram.waitForStarted());

        QRegularExpressionMatch window;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow("Zorvandel v1.0")).hasMatch(), 20000);
        mWindowId = window.captured(1);
        QCOMPARE(window.captured(2), installed::entryValue(entry, "StartupWMClass"));

        // The first start brought the installation's part for this user: the pictures ...
        for (const QString &picture : Pictures)
            QCOMPARE(contentsOf(dataFolder() + "/" + picture),
                     contentsOf(usr() + "/share/zorvandel/data/" + picture));
        // ... and the documents folder's "Zorvandel", made and recorded as "Umístění instalace".
        QVERIFY(QFileInfo(documents()).isDir());
        const QString settings =
            QString::fromUtf8(contentsOf(mHome.path() + "/.config/Zorvandel/registry.reg"));
        QVERIFY2(settings.contains(QString::fromUtf8("\"Umístění instalace\"=\"") + documents() + "\""),
                 qPrintable(settings));
        // Unpacked here, the program is not the one the shared activation file names, so it writes
        // its own, naming itself.
        QTRY_VERIFY(
            QFileInfo::exists(mHome.path() + "/.local/share/dbus-1/services/Zorvandel.Application.service"));
        QVERIFY(contentsOf(mHome.path() + "/.local/share/dbus-1/services/Zorvandel.Application.service")
                    .contains(("Exec='" + usr() + "/bin/zorvandel' -Embedding").toUtf8()));

        // The background is the copied picture (the splash window is gone after three seconds).
        QTest::qWait(3500);
        QProcess grab;
        grab.setProcessEnvironment(mEnvironment);
        grab.start("import", {"-window", mWindowId, "png:-"});
        QVERIFY(grab.waitForFinished(20000));
        const QString mismatch =
            installed::backgroundMismatch(QImage::fromData(grab.readAllStandardOutput(), "PNG"),
                                          QImage(dataFolder() + "/zorvandel plocha.bmp"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // "HTML" > "Stránka" writes into the recorded folder.
    void pageExportedFromTheMenuLandsInTheRecordedFolder()
    {
        QVERIFY(!mWindowId.isEmpty());
        run("xdotool", {"mousemove", "--window", mWindowId, "20", "20"}, 10000);
        run("xdotool", {"windowfocus", "--sync", mWindowId}, 10000);
        type("Jan");
        key({"Tab"});
        type(QString::fromUtf8("Novák"));
        key({"Tab", "Tab"});
        type("5");
        key({"Tab"});
        type("12");
        key({"Tab"});
        type("1970");
        key({"alt+h"});
        key({"s"});
        const QString page = documents() + QString::fromUtf8("/Html/Jan  Novák/Jan  Novák.htm");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(page) &&
                                     QFileInfo::exists(QFileInfo(page).absolutePath() + "/zvdiagram.bmp"),
                                 20000);
        QVERIFY(contentsOf(page).contains("Nov\xe1k")); // the name in Windows-1250
        QTRY_VERIFY_WITH_TIMEOUT(wasOpened(page), 20000);
        QTest::qWait(1000); // the last step of the page writer and its close
    }

    // "Nápověda" > "Help" opens the installed guide.
    void helpFromTheMenu()
    {
        QVERIFY(!mWindowId.isEmpty());
        run("xdotool", {"windowfocus", "--sync", mWindowId}, 10000);
        key({"alt+z", "Right", "Right", "Right", "h"});
        QTRY_VERIFY_WITH_TIMEOUT(wasOpened(usr() + "/share/doc/zorvandel/zorvandel.html"), 20000);
    }

    // The commands that draw run in the modules the package puts into /usr/lib/zorvandel, which the
    // unpacked program finds beside itself: the same picture as the program built from these sources.
    void drawingCommandsOfThePackage()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QStringList person{"--first", "Jan", "--surname", QString::fromUtf8("Novák"),
                                 "--day",   "5",   "--month",   "12",
                                 "--year",  "1970"};
        const Run diagram = run(usr() + "/bin/zorvandel-cli",
                                QStringList{"diagram", "--out", out.path() + "/p.bmp"} + person);
        QVERIFY2(diagram.exitCode == 0, qPrintable(diagram.err));
        const Run built = run(qEnvironmentVariable("ZV_CLI"),
                              QStringList{"diagram", "--out", out.path() + "/b.bmp"} + person);
        QVERIFY2(built.exitCode == 0, qPrintable(built.err));
        QVERIFY(contentsOf(out.path() + "/p.bmp").startsWith("BM"));
        QCOMPARE(contentsOf(out.path() + "/p.bmp"), contentsOf(out.path() + "/b.bmp"));
        const Run print =
            run(usr() + "/bin/zorvandel-cli",
                QStringList{"print", "--png", out.path() + "/p.png", "--height", "200"} + person);
        QVERIFY2(print.exitCode == 0, qPrintable(print.err));
        QCOMPARE(QImage(out.path() + "/p.png").size(), QSize(141, 200));
    }

    void cleanupTestCase()
    {
        if (mProgram.state() != QProcess::NotRunning) {
            mProgram.terminate();
            if (!mProgram.waitForFinished(5000)) {
                mProgram.kill();
                mProgram.waitForFinished();
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
