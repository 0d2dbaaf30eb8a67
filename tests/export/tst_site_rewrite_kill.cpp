// A site of 2,000 people rewritten and killed (SIGKILL) at twenty moments of the rewrite: index.htm,
// every page and every picture is afterwards either the earlier file or the new one, whole.
#include <QtTest>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int People = 2000;

using Snapshot = QHash<QString, QByteArray>; // path below the site folder -> bytes

// Files whose name starts with a dot are the writer's temporary files, which a kill may leave.
Snapshot snapshot(const QString &site)
{
    Snapshot files;
    QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith('.')) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) files.insert(QDir(site).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Runs the helper to its end; its time in milliseconds, or -1 when it failed.
qint64 writeSite(const QString &folder, const QString &variant)
{
    QProcess helper;
    QElapsedTimer clock;
    clock.start();
    helper.start(qEnvironmentVariable("ZV_SITE_REWRITE_HELPER"), {folder, variant, QString::number(People)});
    if (!helper.waitForFinished(120000) || helper.exitStatus() != QProcess::NormalExit ||
        helper.exitCode() != 0)
        return -1;
    return clock.elapsed();
}

} // namespace

class TestSiteRewriteKill : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("ZV_SITE_REWRITE_HELPER")).isExecutable());
        // The two pictures a site copies, as the installation leaves them in the data folder.
        const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        QVERIFY(QDir().mkpath(data));
        for (const char *name : {"zvpozadi.gif", "zvnadpis.gif"}) {
            QFile file(data + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("GIF89a ") + name);
        }
    }

    void killedAtTwentyMoments()
    {
        // In memory where the machine has it, with room to spare: each rewrite ends in a sync of its file
        // system, which on a disk would take longer than the rewrite itself.
        const bool shm = QFileInfo("/dev/shm").isDir() && QFileInfo("/dev/shm").isWritable() &&
                         QStorageInfo(QStringLiteral("/dev/shm")).bytesAvailable() > (qint64(1) << 30);
        QTemporaryDir dir((shm ? QStringLiteral("/dev/shm") : QDir::tempPath()) + "/zv-site-kill-XXXXXX");
        QVERIFY(dir.isValid());
        // Both versions whole, for their bytes.
        QVERIFY(writeSite(dir.filePath("a"), "a") > 0);
        QVERIFY(writeSite(dir.filePath("b"), "b") > 0);
        const Snapshot a = snapshot(dir.filePath("a/Zorvandel WWW"));
        const Snapshot b = snapshot(dir.filePath("b/Zorvandel WWW"));
        QCOMPARE(a.size(), 2 * People + 3); // a page and a picture each, index.htm, two pictures
        QCOMPARE(QSet<QString>(a.keyBegin(), a.keyEnd()), QSet<QString>(b.keyBegin(), b.keyEnd()));
        QVERIFY(a["index.htm"] != b["index.htm"]);
        QVERIFY(a["index.htm"].size() > 400000);

        // The site as it stands before the rewrites, and how long one rewrite takes.
        const QString chosen = dir.filePath("site");
        QVERIFY(writeSite(chosen, "a") > 0);
        const qint64 rewrite = writeSite(chosen, "a");
        QVERIFY(rewrite > 0);

        int mixed = 0; // kills that left earlier and new pages side by side: the kill hit the rewrite
        for (int moment = 0; moment < 20; ++moment) {
            // Each rewrite turns the site into the other version.
            const QString variant = moment % 2 == 0 ? "b" : "a";
            QProcess helper;
            helper.start(qEnvironmentVariable("ZV_SITE_REWRITE_HELPER"),
                         {chosen, variant, QString::number(People)});
            QVERIFY(helper.waitForStarted());
            QThread::msleep(static_cast<unsigned long>(rewrite * (2 * moment + 1) / 40));
            helper.kill();
            QVERIFY(helper.waitForFinished());

            const Snapshot now = snapshot(chosen + "/Zorvandel WWW");
            QCOMPARE(now.size(), a.size());
            int fromA = 0;
            int fromB = 0;
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const bool isA = it.value() == a.value(it.key());
                const bool isB = it.value() == b.value(it.key());
                QVERIFY2(isA || isB, qPrintable(QString("moment %1: %2 is torn").arg(moment).arg(it.key())));
                if (it.key().endsWith(".htm") && isA != isB) (isA ? fromA : fromB)++;
            }
            if (fromA > 0 && fromB > 0) ++mixed;
        }
        QVERIFY2(mixed >= 5, qPrintable(QString("only %1 kills landed inside a rewrite").arg(mixed)));
    }
};

QTEST_GUILESS_MAIN(TestSiteRewriteKill)
#include "tst_site_rewrite_kill.moc"
