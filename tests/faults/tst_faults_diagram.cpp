// The diagram window's picture "zvdiagram.bmp" when the data folder works against it: read-only, a
// disk that fills up during the write, a data folder that cannot be made. The window opens and draws
// in every case; a picture written before is never left half overwritten, and nothing half-written
// is left beside it.
#include "fault_helpers.h"

#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "platform/data_folder.h"
#include "platform/message_box.h"
#include "platform/seam.h"

#include <QtTest>

#include <QPointer>
#include <QTemporaryDir>
#include <QtEndian>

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

} // namespace

class TestFaultsDiagram : public QObject {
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
        mBoxes.clear();
        mSeam.emplace();
        mSeam->messageBox = [this](const MessageBoxRequest &request) {
            mBoxes << request.caption + '|' + request.text;
            return IdOk;
        };
        QVERIFY(mHome.isValid());
        qputenv("XDG_DATA_HOME", mHome.path().toUtf8());
        QVERIFY(QDir().mkpath(dataFolder()));
    }
    void cleanup()
    {
        mSeam.reset();
        faults::setMode(dataFolder(), 0755);
        QDir(dataFolder()).removeRecursively();
        QDir::setCurrent(mStart);
        qputenv("XDG_DATA_HOME", mXdg);
    }

    void readOnlyDataFolder()
    {
        const QString picture = dataFolder() + "/zvdiagram.bmp";
        QVERIFY(writeFile(picture, "Eva's picture"));
        faults::setMode(dataFolder(), 0555);
        QPointer<DiagramWindow> window = open();
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Failed);
        QCOMPARE(readFile(picture), QByteArray("Eva's picture"));
        QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"zvdiagram.bmp"});
        for (const QString &box : mBoxes)
            QVERIFY2(box.contains(picture), qPrintable(box)); // if anything is told, the file is named
        delete window;
    }

    void fullDiskDuringTheWrite_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("the header fits") << qint64(60);
        QTest::newRow("half the picture") << qint64(200000);
    }
    void fullDiskDuringTheWrite()
    {
        QFETCH(qint64, limit);
        const QString picture = dataFolder() + "/zvdiagram.bmp";
        QVERIFY(writeFile(picture, "Eva's picture"));
        QPointer<DiagramWindow> window;
        {
            faults::FullDisk disk(static_cast<rlim_t>(limit));
            QVERIFY(disk.active());
            window = open();
        }
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Failed);
        QCOMPARE(readFile(picture), QByteArray("Eva's picture"));
        QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"zvdiagram.bmp"});
        delete window;

        // With the room back, the next window writes its picture whole.
        window = open();
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Written);
        const QByteArray bitmap = readFile(picture);
        QVERIFY(bitmap.startsWith("BM"));
        // As long as its header says.
        QCOMPARE(qFromLittleEndian<quint32>(bitmap.constData() + 2), quint32(bitmap.size()));
        delete window;
    }

    void dataFolderThatCannotBeMade()
    {
        // The picture goes into whatever the current folder is, as the window always did.
        QTemporaryDir current;
        QVERIFY(QDir::setCurrent(current.path()));
        QVERIFY(writeFile(mHome.path() + "/plain", "a file where the data home should be"));
        qputenv("XDG_DATA_HOME", (mHome.path() + "/plain").toUtf8());
        QPointer<DiagramWindow> window = open();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        delete window;
        QDir::setCurrent(mStart);
        qputenv("XDG_DATA_HOME", mHome.path().toUtf8());
        QFile::remove(mHome.path() + "/plain");
    }

  private:
    QPointer<DiagramWindow> open()
    {
        QPointer<DiagramWindow> window =
            new DiagramWindow(cp1250::fromUtf8("Jan  Novák"), "5.12.1970", DiagramMode::Full, false, nullptr);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) return nullptr;
        QCoreApplication::processEvents();
        return window;
    }

    QTemporaryDir mHome;
    QString mStart;
    QByteArray mXdg;
    QStringList mBoxes;
};

QTEST_MAIN(TestFaultsDiagram)
#include "tst_faults_diagram.moc"
