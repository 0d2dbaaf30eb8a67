// The one writer of output files: a file takes its name only when whole, an earlier file survives any
// failure untouched, and nothing is written through, or blocks on, a name that is not what it seems.
#include "../faults/fault_helpers.h"

#include "platform/output_file.h"

#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace zv;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

// What stands in the folder's place before the program writes there.
enum class Planted { Link, DanglingLink, Fifo, Folder, Device };

// Puts a planted name at path; false (with the reason) where this machine cannot make it.
bool plant(Planted kind, const QString &path, const QString &elsewhere, QString *why)
{
    const QByteArray p = QFile::encodeName(path);
    switch (kind) {
    case Planted::Link:
        return QFile::link(elsewhere, path);
    case Planted::DanglingLink:
        return QFile::link(elsewhere + "-missing", path);
    case Planted::Fifo:
        return ::mkfifo(p.constData(), 0666) == 0;
    case Planted::Folder:
        return QDir().mkdir(path);
    case Planted::Device:
        // A copy of /dev/null's node needs root; anyone else skips this case.
        if (::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
        *why = "making a device node needs root";
        return false;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Planted)

class TestOutputFile : public QObject {
    Q_OBJECT

  private slots:
    void writesAndReplacesWhole()
    {
        QTemporaryDir dir;
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.path(), &r);
        QVERIFY(r.ok());
        QVERIFY(folder.write("a.htm", "first").ok());
        QCOMPARE(readAll(dir.filePath("a.htm")), QByteArray("first"));
        ::chmod(QFile::encodeName(dir.filePath("a.htm")).constData(), 0640);
        QVERIFY(folder.write("a.htm", pattern(200000)).ok());
        QCOMPARE(readAll(dir.filePath("a.htm")), pattern(200000));
        // The replacement keeps the permissions the user gave the file, and leaves nothing beside it.
        QCOMPARE(modeOf(dir.filePath("a.htm")) & 07777, mode_t(0640));
        QCOMPARE(faults::everythingBelow(dir.path()), QStringList{"a.htm"});
        QVERIFY(folder.write("empty", QByteArrayView()).ok());
        QCOMPARE(QFileInfo(dir.filePath("empty")).size(), 0);
    }

    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("one block") << 4096;
        QTest::newRow("one byte short") << 99999;
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("d.png");
        writeFile(path, "the earlier, complete file");
        FileResult r;
        {
            faults::FullDisk disk(static_cast<rlim_t>(limit));
            QVERIFY(disk.active());
            r = writeFileAt(path, pattern(100000));
        }
        QVERIFY(!r.ok());
        QCOMPARE(r.path, path);
        QCOMPARE(r.error, EFBIG);
        QVERIFY(!r.reason.isEmpty());
        QVERIFY(fileResultText(r).contains(path));
        QCOMPARE(readAll(path), QByteArray("the earlier, complete file"));
        QCOMPARE(faults::everythingBelow(dir.path()), QStringList{"d.png"});
    }

    void fileInPartsFailsAsAWhole()
    {
        QTemporaryDir dir;
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.path(), &r);
        writeFile(dir.filePath("index.htm"), "old index");
        {
            OutputFile file(folder, "index.htm");
            QVERIFY(file.open().ok());
            QVERIFY(file.write("head").ok());
            QVERIFY(QFileInfo(file.temporaryPath()).isFile());
            faults::FullDisk disk(10);
            QVERIFY(!file.write("a row longer than ten bytes").ok());
            // Later writes and the commit report the first failure.
            const FileResult committed = file.commit();
            QCOMPARE(committed.error, EFBIG);
            QCOMPARE(committed.path, dir.filePath("index.htm"));
        }
        QCOMPARE(readAll(dir.filePath("index.htm")), QByteArray("old index"));
        QCOMPARE(faults::everythingBelow(dir.path()), QStringList{"index.htm"});

        // Given up half-way, or dropped without a commit: the earlier file stays too.
        {
            OutputFile file(folder, "index.htm");
            QVERIFY(file.open().ok());
            QVERIFY(file.write("new").ok());
        }
        QCOMPARE(readAll(dir.filePath("index.htm")), QByteArray("old index"));
        QCOMPARE(faults::everythingBelow(dir.path()), QStringList{"index.htm"});
    }

    void plantedNamesAreRefused_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::newRow("link to a file") << Planted::Link;
        QTest::newRow("dangling link") << Planted::DanglingLink;
        QTest::newRow("FIFO") << Planted::Fifo;
        QTest::newRow("folder") << Planted::Folder;
        QTest::newRow("device") << Planted::Device;
    }
    void plantedNamesAreRefused()
    {
        QFETCH(Planted, kind);
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim");
        writeFile(victim, "somebody's file");
        QVERIFY(QDir().mkdir(dir.filePath("out")));
        const QString path = dir.filePath("out/page.htm");
        QString why;
        if (!plant(kind, path, victim, &why)) QSKIP(qPrintable(why));
        const mode_t before = modeOf(path);

        // Written whole, copied and written in parts: each refuses the name and blocks on nothing.
        writeFile(dir.filePath("source"), "new bytes");
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.filePath("out"), &r);
        QVERIFY(r.ok());
        const FileResult results[] = {writeFileAt(path, "new bytes"), folder.write("page.htm", "new bytes"),
                                      folder.copy("page.htm", dir.filePath("source"))};
        for (const FileResult &result : results) {
            QVERIFY(!result.ok());
            QCOMPARE(result.path, path);
            QCOMPARE(result.error, 0);
            QVERIFY(fileResultText(result).contains(path));
        }
        QVERIFY(!results[0].reason.isEmpty());
        QCOMPARE(readAll(victim), QByteArray("somebody's file"));
        QCOMPARE(modeOf(path), before);
        QCOMPARE(faults::everythingBelow(dir.filePath("out")), QStringList{"page.htm"});
    }

    void linkPlantedWhileWritingIsRefused()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("victim"), "somebody's file");
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.path(), &r);
        OutputFile file(folder, "page.htm");
        QVERIFY(file.open().ok());
        QVERIFY(file.write("new").ok());
        QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath("page.htm")));
        const FileResult committed = file.commit();
        QVERIFY(!committed.ok());
        QCOMPARE(committed.path, dir.filePath("page.htm"));
        QCOMPARE(readAll(dir.filePath("victim")), QByteArray("somebody's file"));
        QVERIFY(QFileInfo(dir.filePath("page.htm")).isSymLink());
        QCOMPARE(faults::everythingBelow(dir.path()), (QStringList{"page.htm", "victim"}));
    }

    void subfolders_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::addColumn<bool>("refused");
        QTest::newRow("missing") << Planted::Folder << false;
        QTest::newRow("link to a folder") << Planted::Link << true;
        QTest::newRow("dangling link") << Planted::DanglingLink << true;
        QTest::newRow("FIFO") << Planted::Fifo << true;
        QTest::newRow("device") << Planted::Device << true;
    }
    void subfolders()
    {
        QFETCH(Planted, kind);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath("elsewhere")));
        QVERIFY(QDir().mkdir(dir.filePath("chosen")));
        const QString path = dir.filePath("chosen/Zorvandel WWW");
        QString why;
        if (refused && !plant(kind, path, dir.filePath("elsewhere"), &why)) QSKIP(qPrintable(why));

        FileResult r;
        const OutputFolder chosen = OutputFolder::open(dir.filePath("chosen"), &r);
        QVERIFY(r.ok());
        const OutputFolder site = chosen.subfolder("Zorvandel WWW", &r);
        if (!refused) {
            QVERIFY(r.ok());
            QVERIFY(site.isOpen());
            QCOMPARE(site.path(), path);
            QVERIFY(site.write("index.htm", "x").ok());
            QCOMPARE(readAll(path + "/index.htm"), QByteArray("x"));
            // Made once, opened again the next time.
            QVERIFY(chosen.subfolder("Zorvandel WWW", &r).isOpen());
            return;
        }
        QVERIFY(!site.isOpen());
        QCOMPARE(r.path, path);
        QVERIFY(!r.reason.isEmpty());
        QVERIFY(faults::everythingBelow(dir.filePath("elsewhere")).isEmpty());
    }

    void fileWhereAFolderBelongs()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("Html"), "a file");
        FileResult r;
        const OutputFolder install = OutputFolder::open(dir.path(), &r);
        QVERIFY(!install.subfolder("Html", &r).isOpen());
        QCOMPARE(r.path, dir.filePath("Html"));
        QCOMPARE(r.reason, QString("není to složka"));
        QCOMPARE(r.error, ENOTDIR);
        QVERIFY(!OutputFolder::open(dir.filePath("Html"), &r).isOpen());
        QCOMPARE(r.path, dir.filePath("Html"));
        QCOMPARE(readAll(dir.filePath("Html")), QByteArray("a file"));
    }

    void chosenFolderMayBeALink()
    {
        // The folder the user picked is the user's choice, link or not.
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath("real")));
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("chosen")));
        QVERIFY(writeFileAt(dir.filePath("chosen/d.bmp"), "BM").ok());
        QCOMPARE(readAll(dir.filePath("real/d.bmp")), QByteArray("BM"));
        FileResult r;
        QVERIFY(OutputFolder::open(dir.filePath("chosen"), &r).write("x", "y").ok());
        QCOMPARE(readAll(dir.filePath("real/x")), QByteArray("y"));
        QVERIFY(OutputFolder::openOrMake(dir.filePath("chosen/a/b"), &r).isOpen());
        QVERIFY(QFileInfo(dir.filePath("real/a/b")).isDir());
    }

    void copies()
    {
        QTemporaryDir dir;
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.path(), &r);
        writeFile(dir.filePath("zvpozadi.gif"), pattern(150000));
        QVERIFY(QDir().mkdir(dir.filePath("site")));
        const OutputFolder site = folder.subfolder("site", &r);
        QVERIFY(site.copy("zvpozadi.gif", dir.filePath("zvpozadi.gif")).ok());
        QCOMPARE(readAll(dir.filePath("site/zvpozadi.gif")), pattern(150000));

        // A source that is missing, a FIFO or a folder is an error that names it; nothing blocks,
        // and the earlier copy stays.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0666) == 0);
        for (const QString &source : {dir.filePath("missing.gif"), dir.filePath("fifo"), dir.path()}) {
            const FileResult copied = site.copy("zvpozadi.gif", source);
            QVERIFY2(!copied.ok(), qPrintable(source));
            QCOMPARE(copied.path, source);
            QCOMPARE(readAll(dir.filePath("site/zvpozadi.gif")), pattern(150000));
        }
        // A disk that fills up during the copy.
        writeFile(dir.filePath("zvnadpis.gif"), pattern(5000));
        QVERIFY(site.copy("zvnadpis.gif", dir.filePath("zvnadpis.gif")).ok());
        {
            faults::FullDisk disk(1000);
            const FileResult copied = site.copy("zvnadpis.gif", dir.filePath("zvpozadi.gif"));
            QCOMPARE(copied.error, EFBIG);
            QCOMPARE(copied.path, dir.filePath("site/zvnadpis.gif"));
        }
        QCOMPARE(readAll(dir.filePath("site/zvnadpis.gif")), pattern(5000));
        QCOMPARE(faults::everythingBelow(dir.filePath("site")),
                 (QStringList{"zvnadpis.gif", "zvpozadi.gif"}));
    }

    void missingOrUnwritableFolder()
    {
        QTemporaryDir dir;
        const FileResult missing = writeFileAt(dir.filePath("no/such/d.bmp"), "BM");
        QCOMPARE(missing.path, dir.filePath("no/such/d.bmp"));
        QCOMPARE(missing.error, ENOENT);
        const FileResult folder = writeFileAt(dir.path() + "/", "BM");
        QVERIFY(!folder.ok());
        QVERIFY(faults::everythingBelow(dir.path()).isEmpty());
        QVERIFY(faults::honourFileModes());
        faults::setMode(dir.path(), 0555);
        const FileResult readOnly = writeFileAt(dir.filePath("d.bmp"), "BM");
        faults::setMode(dir.path(), 0755);
        QCOMPARE(readOnly.path, dir.filePath("d.bmp"));
        QCOMPARE(readOnly.error, EACCES);
    }

    void syncsItsFileSystem()
    {
        QTemporaryDir dir;
        FileResult r;
        const OutputFolder folder = OutputFolder::open(dir.path(), &r);
        QVERIFY(folder.sync().ok());
        QVERIFY(!OutputFolder().sync().ok());
    }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_output_file.moc"
