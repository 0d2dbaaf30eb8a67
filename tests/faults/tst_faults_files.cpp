// The files the program reads from its data folder and its settings, when they are not what the
// installation left: a data folder that cannot be made or written, pictures that are folders,
// unreadable, cut off or absurd, and a settings file cut off at any byte. Each gives the program's
// own fallback; none crashes, none hangs.
#include "fault_helpers.h"

#include "app/settings_store.h"
#include "diagram/c_picture.h"
#include "platform/data_folder.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/reg_file_backend.h"
#include "platform/seam.h"

#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

using namespace zv;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A real picture of the size given, as the installation's BMP.
QByteArray bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void putLe32(QByteArray &bytes, int at, qint32 value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<char>((static_cast<quint32>(value) >> (8 * k)) & 0xFF);
}

} // namespace

class TestFaultsFiles : public QObject {
    Q_OBJECT

    std::optional<ScopedSeam> mSeam; // the message boxes of one test

  private slots:
    void initTestCase()
    {
        QVERIFY2(faults::honourFileModes(), "file modes cannot be made to hold here");
        mStart = QDir::currentPath();
        mXdg = qgetenv("XDG_DATA_HOME");
    }
    void init()
    {
        mMessages.clear();
        mSeam.emplace();
        mSeam->messageBox = [this](const MessageBoxRequest &request) {
            mMessages << request.caption + '|' + request.text;
            return IdOk;
        };
    }
    void cleanup()
    {
        mSeam.reset();
        QDir::setCurrent(mStart);
        qputenv("XDG_DATA_HOME", mXdg);
    }

    // --- the data folder ---

    void dataFolderThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only data home") << "read-only";
        QTest::newRow("a file in its place") << "file";
        QTest::newRow("a file in the data home's place") << "file above";
    }
    void dataFolderThatCannotBeMade()
    {
        QFETCH(QString, how);
        QTemporaryDir home;
        QString xdg = home.path() + "/share";
        QVERIFY(QDir().mkpath(xdg));
        if (how == "read-only") faults::setMode(xdg, 0555);
        if (how == "file") QVERIFY(writeFile(xdg + "/Zorvandel", "not a folder"));
        if (how == "file above") {
            QVERIFY(writeFile(home.path() + "/plain", "not a folder"));
            xdg = home.path() + "/plain";
        }
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        const QString before = QDir::currentPath();
        QVERIFY(!enterDataFolder());
        QCOMPARE(QDir::currentPath(), before);
        faults::setMode(home.path() + "/share", 0755);
    }

    void readOnlyDataFolderIsEntered()
    {
        // What the installation left can still be read from a folder the user cannot write.
        QTemporaryDir home;
        const QString folder = home.path() + "/Zorvandel";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/zorvandel plocha.bmp", bitmap(8, 6)));
        faults::setMode(folder, 0555);
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const bool entered = enterDataFolder();
        CPicture picture;
        const bool loaded = picture.loadFile("zorvandel plocha.bmp");
        QFile probe("zvdiagram.bmp");
        const bool writable = probe.open(QIODevice::WriteOnly);
        QDir::setCurrent(mStart);
        faults::setMode(folder, 0755);
        QVERIFY(entered);
        QVERIFY(loaded);
        QCOMPARE(picture.size(), QSize(8, 6));
        QVERIFY(!writable);
    }

    // --- pictures ---

    void pictureThatIsNoPicture_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mayLoad"); // the decoder shows what it could read of a cut picture
        const QByteArray good = bitmap(16, 16);
        QTest::newRow("a folder") << "folder" << QByteArray() << false;
        QTest::newRow("unreadable") << "mode 000" << good << false;
        QTest::newRow("a dangling link") << "dangling" << QByteArray() << false;
        QTest::newRow("cut after the header") << "file" << good.left(54) << false;
        QTest::newRow("cut in the pixels") << "file" << good.left(good.size() / 2) << true;
        QTest::newRow("one byte") << "file" << QByteArray("B") << false;
        QTest::newRow("zeros") << "file" << QByteArray(4096, '\0') << false;
        QByteArray huge = good;
        putLe32(huge, 18, 1 << 30); // width
        putLe32(huge, 22, 1 << 30); // height
        QTest::newRow("absurd size") << "file" << huge << false;
        QByteArray negative = good;
        putLe32(negative, 18, -16);
        QTest::newRow("negative width") << "file" << negative << false;
        QByteArray offset = good;
        putLe32(offset, 10, 0x7fffffff); // pixels far beyond the end
        QTest::newRow("pixels beyond the end") << "file" << offset << true;
    }
    void pictureThatIsNoPicture()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mayLoad);
        QTemporaryDir dir;
        const QString path = dir.path() + "/zorvandel plocha.bmp";
        if (how == "folder") QVERIFY(QDir().mkdir(path));
        if (how == "dangling") QVERIFY(QFile::link(dir.path() + "/nowhere.bmp", path));
        if (how == "file" || how == "mode 000") QVERIFY(writeFile(path, bytes));
        if (how == "mode 000") faults::setMode(path, 0);

        CPicture picture;
        const bool loaded = picture.loadFile(fromQString(path));
        if (!mayLoad) QVERIFY(!loaded);
        QCOMPARE(picture.isLoaded(), loaded);
        if (loaded) QCOMPARE(picture.size(), QSize(16, 16));
        // Nothing the user must answer, unless the picture claims more memory than there is.
        for (const QString &message : mMessages)
            QVERIFY2(message.startsWith("CPicture Error|"), qPrintable(message));
    }

    void pictureThatIsAPipe()
    {
        // A FIFO in the picture's place must not hold the program at its start. Tried in a child
        // process, so that a wait for a writer that never comes cannot hold this test.
        QTemporaryDir dir;
        const QString path = dir.path() + "/zorvandel plocha.bmp";
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--load-picture", path});
        QVERIFY(child.waitForStarted(10000));
        const bool finished = child.waitForFinished(5000);
        if (!finished) {
            child.kill();
            child.waitForFinished(5000);
        }
        QVERIFY(finished);
    }

    // --- the settings file cut off at every byte ---

    void settingsFileCutOffAnywhere()
    {
        QTemporaryDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "registry.reg";
        RegFileBackend backend(file);
        {
            SettingsStore store(backend);
            QVERIFY(store.openKey(settings::KeyPath, true));
            QVERIFY(store.writeInteger(settings::rememberPlacementName(), 1));
            QVERIFY(store.writeInteger(settings::SolidName, 1));
            QVERIFY(store.writeRect(settings::WindowRectName, WindowRect{10, 20, 650, 500}));
            QVERIFY(
                backend.setValue(RegistryRoot::CurrentUser, settings::KeyPath, settings::installFolderName(),
                                 RegistryValue{RegSz, std::string("/opt/zorvandel\0", 15)}) == RegSuccess);
        }
        const QByteArray whole = readFile(QString::fromStdString(file.string()));
        QVERIFY(whole.size() > 100);

        for (int cut = 0; cut < whole.size(); ++cut) {
            QVERIFY(writeFile(QString::fromStdString(file.string()), whole.left(cut)));
            SettingsStore store(backend);
            store.openKey(settings::KeyPath, false);
            // Reads give a value or their default, whatever is left of the file.
            const int solid = store.readInteger(settings::SolidName, 10000);
            QVERIFY2(solid == 10000 || solid == 0 || solid == 1, qPrintable(QString::number(cut)));
            const std::string folder = store.readText(settings::installFolderName(), "default");
            QVERIFY(folder == "default" || std::string("/opt/zorvandel").starts_with(folder));
            WindowRect rect{1, 2, 3, 4};
            if (!store.readRect(settings::WindowRectName, rect)) QCOMPARE(rect, (WindowRect{1, 2, 3, 4}));

            // And the program goes on: the start-up's write lands, in a file that reads back.
            SettingsStore writer(backend);
            QVERIFY2(writer.openKey(settings::KeyPath, true), qPrintable(QString::number(cut)));
            QVERIFY(writer.writeInteger(settings::GradientName, 1));
            SettingsStore reader(backend);
            QVERIFY(reader.openKey(settings::KeyPath, false));
            QCOMPARE(reader.readInteger(settings::GradientName, 0), 1);
        }
    }

    void settingsFileOfGarbage()
    {
        QTemporaryDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "registry.reg";
        RegFileBackend backend(file);
        QByteArray garbage;
        quint32 seed = 12345;
        for (int k = 0; k < 20000; ++k) {
            seed = seed * 1103515245u + 12345u;
            garbage.append(static_cast<char>(seed >> 24));
        }
        for (const QByteArray &contents :
             {garbage, "Windows Registry Editor Version 5.00\n\n" + garbage, QByteArray(100000, '\\'),
              QByteArray(100000, '\n'), QByteArray(100000, '[')}) {
            QVERIFY(writeFile(QString::fromStdString(file.string()), contents));
            SettingsStore store(backend);
            store.openKey(settings::KeyPath, false);
            QCOMPARE(store.readInteger(settings::SolidName, 10000), 10000);
            QVERIFY(store.openKey(settings::KeyPath, true));
            QVERIFY(store.writeInteger(settings::SolidName, 0));
            QCOMPARE(store.readInteger(settings::SolidName, 10000), 0);
        }
    }

  private:
    QString mStart;
    QByteArray mXdg;
    QStringList mMessages;
};

// The child of pictureThatIsAPipe: loads one picture and ends.
int main(int argc, char **argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--load-picture") {
        QGuiApplication app(argc, argv);
        CPicture picture;
        return picture.loadFile(fromQString(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    }
    QApplication app(argc, argv);
    TestFaultsFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_faults_files.moc"
