// The main window's start when what it reads is broken: a background picture that is empty, not a
// picture, cut off or a folder ends the program with the reinstall message; a settings file of
// garbage, a FIFO in its place or a read-only settings folder leave it starting on the defaults or
// on what can be read, without a message and without waiting.
#include "fault_helpers.h"

#include "../main_window/main_window_fixture.h"
#include "app/czorvandel_dlg.h"
#include "app/settings_store.h"

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

using namespace zv;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString Reinstall =
    QStringLiteral("Prosím přeinstalujte program. Došlo k chybě, kterou můžete opravit pouze reinstalací.");

} // namespace

class TestFaultsMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY2(faults::honourFileModes(), "file modes cannot be made to hold here"); }
    void init() { fixture::installPictures(); }

    void brokenBackgroundPicture_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("empty") << "empty";
        QTest::newRow("text") << "text";
        QTest::newRow("cut after its header") << "cut";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("unreadable") << "unreadable";
    }
    void brokenBackgroundPicture()
    {
        QFETCH(QString, how);
        const QString picture = fixture::dataFile("zorvandel plocha.bmp");
        const QByteArray original = readFile(picture);
        QVERIFY(original.size() > 1000);
        if (how == "empty") QVERIFY(writeFile(picture, QByteArray()));
        if (how == "text") QVERIFY(writeFile(picture, "Zorvandel v1.0\r\n"));
        if (how == "cut") QVERIFY(writeFile(picture, original.left(54)));
        if (how == "folder") QVERIFY(QFile::remove(picture) && QDir().mkdir(picture));
        if (how == "unreadable") faults::setMode(picture, 0);

        fixture::Desktop desktop;
        QTemporaryDir folder;
        fixture::RecordingRegistry registry(folder.filePath("registry.reg"));
        auto dlg = std::make_unique<CZorvandelDlg>(registry);
        dlg.reset();

        if (how == "folder") QDir().rmdir(picture);
        if (how == "unreadable") faults::setMode(picture, 0644);
        QVERIFY(writeFile(picture, original));
        QCOMPARE(desktop.boxes.size(), std::size_t(1));
        QCOMPARE(desktop.boxes[0].text, Reinstall);
        QCOMPARE(desktop.quits, std::vector<int>{0});
        QVERIFY(desktop.ownBoxes.empty());
    }

    void brokenSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QByteArray garbage;
        for (int k = 0; k < 5000; ++k)
            garbage.append(static_cast<char>((k * 7919) % 251));
        QTest::newRow("garbage") << garbage;
        QTest::newRow("cut in a value") << QByteArray("Windows Registry Editor Version 5.00\n\n"
                                                      "[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n"
                                                      "\"Solid\"=hex:01,00,\\\n");
        QTest::newRow("a backslash alone") << QByteArray("Windows Registry Editor Version 5.00\n\\\n");
    }
    void brokenSettingsFile()
    {
        QFETCH(QByteArray, contents);
        fixture::Desktop desktop;
        QTemporaryDir folder;
        const QString file = folder.filePath("registry.reg");
        QVERIFY(writeFile(file, contents));
        fixture::RecordingRegistry registry(file);
        auto dlg = std::make_unique<CZorvandelDlg>(registry);
        QVERIFY(desktop.quits.empty());
        QVERIFY(!dlg->gradientFlag() && !dlg->solidFlag());
        // The start-up's writes landed in a new file; the broken one is kept aside as it was.
        SettingsStore store(registry.file());
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger(settings::SolidName, -1), 0);
        QCOMPARE(store.readInteger(settings::GradientName, -1), 0);
        const QStringList kept = QDir(folder.path()).entryList({"registry.reg.broken-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(folder.filePath(kept[0])), contents);
        QVERIFY(desktop.boxes.empty() && desktop.ownBoxes.empty());
    }

    void settingsFileThatIsAPipe()
    {
        fixture::Desktop desktop;
        QTemporaryDir folder;
        const QString file = folder.filePath("registry.reg");
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        fixture::RecordingRegistry registry(file);
        auto dlg = std::make_unique<CZorvandelDlg>(registry);
        QVERIFY(desktop.quits.empty());
        QVERIFY(!dlg->gradientFlag() && !dlg->solidFlag() && !dlg->rememberPlacement());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode)); // still the FIFO, never replaced
        QVERIFY(desktop.boxes.empty() && desktop.ownBoxes.empty());
    }

    void readOnlySettingsFolder()
    {
        // What is stored is read; what the start-up would write is quietly not written.
        fixture::Desktop desktop;
        QTemporaryDir folder;
        const QString file = folder.filePath("registry.reg");
        {
            fixture::RecordingRegistry registry(file);
            registry.storeInteger("Gradient", 1);
            registry.storeInteger("Solid", 0);
        }
        const QByteArray before = readFile(file);
        faults::setMode(folder.path(), 0555);
        fixture::RecordingRegistry registry(file);
        auto dlg = std::make_unique<CZorvandelDlg>(registry);
        faults::setMode(folder.path(), 0755);
        QVERIFY(desktop.quits.empty());
        QVERIFY(dlg->gradientFlag());
        QVERIFY(!dlg->solidFlag());
        QCOMPARE(readFile(file), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"registry.reg", "registry.reg.lock"}));
        QVERIFY(desktop.boxes.empty() && desktop.ownBoxes.empty());
    }
};

QTEST_MAIN(TestFaultsMainWindow)
#include "tst_faults_main_window.moc"
