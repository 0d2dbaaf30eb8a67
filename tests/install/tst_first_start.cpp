// A user's first start of a program installed for everyone: the pictures the data folder lacks come
// from the installation's shared folder, "Umístění instalace" is recorded as the documents folder's
// "Zorvandel" when the settings lack it, and what the user already has stays. Also: the bus's
// activation file of such an installation makes a file of the user's own unnecessary.
#include "app/first_start.h"
#include "app/settings_store.h"
#include "automation/czorvandel_dlg_auto_proxy.h"
#include "core/cp1250.h"
#include "platform/data_folder.h"
#include "platform/reg_file_backend.h"
#include "platform/shared_files.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

const QStringList Pictures{"zorvandel plocha.bmp", "zorvandel splash.bmp", "zvnadpis.gif", "zvpozadi.gif"};

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && f.open(QIODevice::WriteOnly) &&
           f.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// What the main window reads at start-up.
QString recordedFolder(zv::RegistryBackend &registry)
{
    zv::SettingsStore store(registry);
    if (!store.openKey(zv::settings::KeyPath, false)) return "(no key)";
    const std::string text = store.readText(zv::settings::installFolderName(), "(no value)");
    return QString::fromStdString(zv::cp1250::toUtf8(text));
}

} // namespace

class TestFirstStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mHomeDir;
    QString mHome;
    QString mShared;
    std::unique_ptr<zv::RegFileBackend> mRegistry;

    QString dataFolder() const { return mHome + "/.local/share/Zorvandel"; }

  private slots:
    void init()
    {
        // Each case in a home of its own, empty but for the installation's shared pictures.
        mHomeDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mHomeDir->isValid());
        mHome = mHomeDir->path();
        qputenv("HOME", mHome.toUtf8());
        qputenv("XDG_CONFIG_HOME", (mHome + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (mHome + "/.local/share").toUtf8());
        mShared = mHome + "/usr/share/zorvandel/data";
        for (const QString &picture : Pictures)
            QVERIFY(write(mShared + "/" + picture, "picture " + picture.toUtf8()));
        mRegistry = std::make_unique<zv::RegFileBackend>(
            std::filesystem::path((mHome + "/.config/Zorvandel/registry.reg").toStdString()));
        QCOMPARE(QString::fromStdString(zv::RegFileBackend::defaultPath().string()),
                 mHome + "/.config/Zorvandel/registry.reg");
        QCOMPARE(zv::dataFolder(), dataFolder());
    }

    void anEmptyHomeGetsThePicturesAndTheFolder()
    {
        const zv::FirstStartResult result = zv::completeUserInstallation(mShared, *mRegistry);
        QCOMPARE(result.picturesCopied, 4);
        QVERIFY(result.folderRecorded);
        for (const QString &picture : Pictures)
            QCOMPARE(read(dataFolder() + "/" + picture), "picture " + picture.toUtf8());
        // Without a user-dirs.dirs the documents folder is ~/Documents; its "Zorvandel" is made.
        const QString folder = mHome + "/Documents/Zorvandel";
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(recordedFolder(*mRegistry), folder);
    }

    void aSecondStartChangesNothing()
    {
        zv::completeUserInstallation(mShared, *mRegistry);
        const QByteArray settings = read(mHome + "/.config/Zorvandel/registry.reg");
        const zv::FirstStartResult again = zv::completeUserInstallation(mShared, *mRegistry);
        QCOMPARE(again.picturesCopied, 0);
        QVERIFY(!again.folderRecorded);
        QCOMPARE(read(mHome + "/.config/Zorvandel/registry.reg"), settings);
    }

    // A Czech desktop names its documents folder in user-dirs.dirs; the folder is made there.
    void theDesktopsDocumentsFolder()
    {
        QVERIFY(write(mHome + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"));
        QVERIFY(zv::completeUserInstallation(mShared, *mRegistry).folderRecorded);
        const QString folder = mHome + "/Dokumenty/Zorvandel";
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(recordedFolder(*mRegistry), folder);
        QVERIFY(!QFileInfo::exists(mHome + "/Documents"));
    }

    // A picture the user replaced and a folder recorded by an installation into the home stay.
    void whatTheUserHasStays()
    {
        QVERIFY(write(dataFolder() + "/zorvandel plocha.bmp", "my own background"));
        QVERIFY(zv::recordInstallFolder(*mRegistry, zv::cp1250::fromUtf8("/home/jana/Zorvandel")));
        const zv::FirstStartResult result = zv::completeUserInstallation(mShared, *mRegistry);
        QCOMPARE(result.picturesCopied, 3);
        QVERIFY(!result.folderRecorded);
        QCOMPARE(read(dataFolder() + "/zorvandel plocha.bmp"), QByteArray("my own background"));
        QCOMPARE(read(dataFolder() + "/zvpozadi.gif"), QByteArray("picture zvpozadi.gif"));
        QCOMPARE(recordedFolder(*mRegistry), QString("/home/jana/Zorvandel"));
        QVERIFY(!QFileInfo::exists(mHome + "/Documents"));
    }

    // An empty value is what the settings hold, not a missing one: the program shows what it holds.
    void anEmptyRecordedFolderIsKept()
    {
        QVERIFY(zv::recordInstallFolder(*mRegistry, ""));
        QVERIFY(!zv::completeUserInstallation(mShared, *mRegistry).folderRecorded);
        QCOMPARE(recordedFolder(*mRegistry), QString());
    }

    // A link where a picture belongs is the user's: it is not replaced, nor written through.
    void aLinkInTheDataFolderIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QString elsewhere = mHome + "/elsewhere.bmp";
        QVERIFY(QFile::link(elsewhere, dataFolder() + "/zorvandel plocha.bmp")); // dangling
        QCOMPARE(zv::completeUserInstallation(mShared, *mRegistry).picturesCopied, 3);
        QVERIFY(QFileInfo(dataFolder() + "/zorvandel plocha.bmp").isSymLink());
        QVERIFY(!QFileInfo::exists(elsewhere));
    }

    // Run from its build folder the program has no installation behind it: nothing is made.
    void withoutAnInstallationNothingHappens()
    {
        const zv::FirstStartResult result =
            zv::completeUserInstallation(mHome + "/no/such/folder", *mRegistry);
        QCOMPARE(result.picturesCopied, 0);
        QVERIFY(!result.folderRecorded);
        QVERIFY(!QFileInfo::exists(dataFolder()));
        QVERIFY(!QFileInfo::exists(mHome + "/.config/Zorvandel/registry.reg"));
        QVERIFY(!QFileInfo::exists(mHome + "/Documents"));
        // ... and this test program's own installation folder (its build folder's share) has none.
        QVERIFY(!QFileInfo(zv::sharedPicturesFolder()).exists());
    }

    // When the documents folder cannot be made, nothing is recorded: the next start tries again.
    void aDocumentsFolderThatCannotBeMade()
    {
        QVERIFY(write(mHome + "/Documents", "a file, not a folder"));
        const zv::FirstStartResult result = zv::completeUserInstallation(mShared, *mRegistry);
        QCOMPARE(result.picturesCopied, 4);
        QVERIFY(!result.folderRecorded);
        QCOMPARE(recordedFolder(*mRegistry), QString("(no key)"));
        QFile::remove(mHome + "/Documents");
        QVERIFY(zv::completeUserInstallation(mShared, *mRegistry).folderRecorded);
        QCOMPARE(recordedFolder(*mRegistry), mHome + "/Documents/Zorvandel");
    }

    void sharedActivationFile_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("dataDirs"); // @ stands for the shared folder
        QTest::addColumn<bool>("serves");
        const QString own =
            "[D-BUS Service]\nName=Zorvandel.Application\nExec='@/../bin/zorvandel' -Embedding\n";
        QTest::newRow("listed, this program") << own << "/usr/local/share:@" << true;
        QTest::newRow("listed with a trailing slash") << own << "@/:/usr/share" << true;
        QTest::newRow("not among the bus's folders") << own << "/usr/local/share:/usr/share" << false;
        QTest::newRow("another program")
            << "[D-BUS Service]\nName=Zorvandel.Application\nExec='/opt/other/zorvandel' -Embedding\n"
            << "@" << false;
        QTest::newRow("no file") << QString() << "@" << false;
    }

    void sharedActivationFile()
    {
        QFETCH(QString, contents);
        QFETCH(QString, dataDirs);
        QFETCH(bool, serves);
        const QString share = mHome + "/usr/share";
        const QString program = mHome + "/usr/bin/zorvandel";
        if (!contents.isNull())
            QVERIFY(write(share + "/dbus-1/services/Zorvandel.Application.service",
                          contents.replace("@/../bin/zorvandel", program).toUtf8()));
        qputenv("XDG_DATA_DIRS", dataDirs.replace("@", share).toUtf8());
        QCOMPARE(zv::sharedActivationFileServes(program, share), serves);
        qunsetenv("XDG_DATA_DIRS");
    }

    // The file that the install rule of a system-wide installation writes is the one the program
    // would write for itself: the program installed there writes none into the home.
    void theInstalledActivationFileIsTheProgramsOwn()
    {
        QTemporaryDir root;
        const QString prefix = root.path() + "/usr";
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DESTDIR");
        install.setProcessEnvironment(environment);
        install.start(ZV_CMAKE, {"--install", ZV_BUILD_DIR, "--component", "system", "--prefix", prefix});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString service = prefix + "/share/dbus-1/services/Zorvandel.Application.service";
        QVERIFY(QFileInfo::exists(service));
        qputenv("XDG_DATA_DIRS", (prefix + "/share:/usr/share").toUtf8());
        QVERIFY(zv::sharedActivationFileServes(prefix + "/bin/zorvandel", prefix + "/share"));
        QVERIFY(!zv::sharedActivationFileServes(prefix + "/bin/zorvandel-cli", prefix + "/share"));
        qunsetenv("XDG_DATA_DIRS");
        // The desktop entry and the metainfo come with it.
        QVERIFY(read(prefix + "/share/applications/cz.zorvandel.Zorvandel.desktop")
                    .contains("\nExec=zorvandel\n"));
        QVERIFY(QFileInfo::exists(prefix + "/share/metainfo/cz.zorvandel.Zorvandel.metainfo.xml"));
    }
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_first_start.moc"
