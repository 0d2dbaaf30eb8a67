// scripts/install and scripts/uninstall beside other installations and the user's own changes: what
// belongs to another installation or to the user stays, what is this installation's goes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestInstallScripts : public QObject {
    Q_OBJECT

    QTemporaryDir mHome;
    QProcessEnvironment mEnvironment;

    QString dataHome() const { return mHome.path() + "/.local/share"; }
    QString entry() const { return dataHome() + "/applications/cz.zorvandel.Zorvandel.desktop"; }
    QString service() const { return dataHome() + "/dbus-1/services/Zorvandel.Application.service"; }

    int script(const QString &name, const QStringList &arguments, QString *out = nullptr,
               const QProcessEnvironment &extra = {})
    {
        QProcess p;
        QProcessEnvironment environment = mEnvironment;
        for (const QString &key : extra.keys())
            environment.insert(key, extra.value(key));
        p.setProcessEnvironment(environment);
        // What the scripts say (such as what an uninstallation kept) is in the test's output.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(qEnvironmentVariable("ZV_SOURCE_DIR") + "/scripts/" + name, arguments);
        if (!p.waitForFinished(120000)) return -1;
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    int install(const QString &prefix)
    {
        return script("install", {"--prefix", prefix, qEnvironmentVariable("ZV_BUILD_DIR")});
    }
    static bool write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    void init()
    {
        QVERIFY(mHome.isValid());
        QDir(mHome.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dataHome()));
        QVERIFY(QDir().mkpath(mHome.path() + "/.config"));
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", mHome.path());
        mEnvironment.insert("XDG_CONFIG_HOME", mHome.path() + "/.config");
        mEnvironment.insert("XDG_DATA_HOME", dataHome());
        mEnvironment.remove("ZV_PREFIX");
    }

    void pictureTheUserReplacedStays()
    {
        const QString prefix = mHome.path() + "/opt/zorvandel";
        QCOMPARE(install(prefix), 0);
        const QString own = dataHome() + "/Zorvandel/zorvandel plocha.bmp";
        QVERIFY(write(own, "the user's own picture"));
        // A new installation over it puts the installed picture back, as the program needs it...
        QCOMPARE(install(prefix), 0);
        QCOMPARE(read(own), read(prefix + "/share/zorvandel/data/zorvandel plocha.bmp"));
        // ... and uninstalling after the user changed it again keeps the user's picture.
        QVERIFY(write(own, "the user's own picture"));
        QCOMPARE(script("uninstall", {"--prefix", prefix}), 0);
        QCOMPARE(read(own), QByteArray("the user's own picture"));
        QVERIFY(!QFile::exists(dataHome() + "/Zorvandel/zvpozadi.gif"));
        QVERIFY(!QFile::exists(prefix));
    }

    void laterInstallationKeepsTheDesktop()
    {
        const QString first = mHome.path() + "/first";
        const QString second = mHome.path() + "/second";
        QCOMPARE(install(first), 0);
        QCOMPARE(install(second), 0);
        QVERIFY(read(entry()).contains("Exec=" + second.toUtf8() + "/bin/zorvandel\n"));
        // The first one goes: the desktop entry, icons and the data folder's pictures serve the second.
        QCOMPARE(script("uninstall", {"--prefix", first}), 0);
        QVERIFY(!QFile::exists(first + "/bin/zorvandel"));
        QVERIFY(read(entry()).contains("Exec=" + second.toUtf8() + "/bin/zorvandel\n"));
        QVERIFY(QFile::exists(dataHome() + "/icons/hicolor/48x48/apps/zorvandel.png"));
        QVERIFY(QFile::exists(second + "/bin/zorvandel"));
        for (const char *picture :
             {"zorvandel plocha.bmp", "zorvandel splash.bmp", "zvpozadi.gif", "zvnadpis.gif"})
            QVERIFY2(QFile::exists(dataHome() + "/Zorvandel/" + picture), picture);
        // The settings still name the second.
        QVERIFY(read(mHome.path() + "/.config/Zorvandel/registry.reg").contains(second.toUtf8()));
        QCOMPARE(script("uninstall", {"--prefix", second}), 0);
        QVERIFY(!QFile::exists(entry()));
        QVERIFY(!QFile::exists(dataHome() + "/icons/hicolor/48x48/apps/zorvandel.png"));
    }

    void activationFileOfThisProgramOnly_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<bool>("removed");
        // The program writes its path as a shell word: in single quotes, a quote as '"'"'.
        QTest::newRow("this program, quoted") << "'PROGRAM' -Embedding" << true;
        QTest::newRow("this program, bare") << "PROGRAM -Embedding" << true;
        QTest::newRow("another installation") << "'/usr/local/bin/zorvandel' -Embedding" << false;
        QTest::newRow("a longer path") << "'PROGRAM-old' -Embedding" << false;
    }

    void activationFileOfThisProgramOnly()
    {
        QFETCH(QString, exec);
        QFETCH(bool, removed);
        const QString prefix = mHome.path() + "/Jana's programs";
        QCOMPARE(install(prefix), 0);
        QString program = prefix + "/bin/zorvandel";
        if (exec.startsWith('\'')) program.replace("'", "'\"'\"'");
        exec.replace("PROGRAM", program);
        QVERIFY(
            write(service(), "[D-BUS Service]\nName=Zorvandel.Application\nExec=" + exec.toUtf8() + "\n"));
        QCOMPARE(script("uninstall", {"--prefix", prefix}), 0);
        QCOMPARE(!QFile::exists(service()), removed);
    }

    void prefixFromTheEnvironment()
    {
        const QString prefix = mHome.path() + "/from environment";
        QProcessEnvironment extra;
        extra.insert("ZV_PREFIX", prefix);
        QString out;
        QCOMPARE(script("install", {qEnvironmentVariable("ZV_BUILD_DIR")}, &out, extra), 0);
        QCOMPARE(out, prefix);
        QVERIFY(QFile::exists(prefix + "/bin/zorvandel"));
        QCOMPARE(script("uninstall", {}, nullptr, extra), 0);
        QVERIFY(!QFile::exists(prefix));
    }

    void defaultPrefixInTheHome()
    {
        QString out;
        QCOMPARE(script("install", {qEnvironmentVariable("ZV_BUILD_DIR")}, &out), 0);
        QCOMPARE(out, mHome.path() + "/.local/opt/zorvandel");
        QVERIFY(QFileInfo(out + "/bin/zorvandel").isExecutable());
        QCOMPARE(script("uninstall", {}), 0);
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(entry()));
    }

    void nothingInstalled()
    {
        QVERIFY(write(mHome.path() + "/opt/zorvandel/Html/Eva  Malá/Eva  Malá.htm", "a page"));
        QCOMPARE(script("uninstall", {"--prefix", mHome.path() + "/opt/zorvandel"}), 0);
        QCOMPARE(read(mHome.path() + "/opt/zorvandel/Html/Eva  Malá/Eva  Malá.htm"), QByteArray("a page"));
        QCOMPARE(script("uninstall", {"--prefix", mHome.path() + "/nowhere"}), 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("install --prefix without a folder") << "install" << QStringList{"--prefix"};
        QTest::newRow("install, two build folders") << "install" << QStringList{"a", "b"};
        QTest::newRow("install, a line break in the folder")
            << "install" << QStringList{"--prefix", "/tmp/a\nb"};
        QTest::newRow("uninstall --prefix without a folder") << "uninstall" << QStringList{"--prefix"};
        QTest::newRow("uninstall, an unknown word") << "uninstall" << QStringList{"everything"};
    }

    void usageErrors()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        if (name == "install" && arguments.size() == 2 && arguments[0] == "--prefix")
            arguments << qEnvironmentVariable("ZV_BUILD_DIR");
        QCOMPARE(script(name, arguments), 64);
        QVERIFY(!QFile::exists(entry()));
    }
};

QTEST_GUILESS_MAIN(TestInstallScripts)
#include "tst_install_scripts.moc"
