// The exported pages in a real browser: the site's index opened from disk, each person's link
// followed to a page with the right title and its diagram picture loaded, and a single page with its
// picture.
#include "headless_chromium.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString runCli(const QStringList &arguments)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << "zorvandel-cli" << arguments << "failed:" << p.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString dataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
}

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// What the page shows of its first picture: its address, whether it has loaded, its natural size.
const char *const FirstPicture =
    "(() => { const i = document.images[0]; return i ? [i.src, i.complete, i.naturalWidth, i.naturalHeight]"
    " : []; })()";

} // namespace

class TestExportBrowser : public QObject {
    Q_OBJECT

    QTemporaryDir mProfile;
    HeadlessChromium mBrowser;

  private slots:
    void initTestCase()
    {
        QDir().mkpath(dataFolder());
        for (const char *name : {"zvpozadi.gif", "zvnadpis.gif"}) {
            QFile::remove(dataFolder() + "/" + name);
            QVERIFY(QFile::copy(qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data/" + name,
                                dataFolder() + "/" + name));
        }
        const QString error = mBrowser.start(mProfile.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void site()
    {
        QTemporaryDir chosen;
        const QString index =
            runCli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,5,11,1970", "--person",
                    "Šárka,Řehořová,Žlutá,31,12,1999", "--person", ",,Malá,,,"});
        QCOMPARE(index, chosen.path() + "/Zorvandel WWW/index.htm");
        QVERIFY2(mBrowser.open(fileUrl(index)), qPrintable(mBrowser.lastError()));
        QCOMPARE(mBrowser.evaluate("document.title").toString(), QString("Numerologické charakteristiky"));
        // The title picture has come from the data folder.
        const QVariantList title = mBrowser.evaluate(FirstPicture).toList();
        QCOMPARE(title.size(), 4);
        QVERIFY(title[0].toString().endsWith("/zvnadpis.gif"));
        QVERIFY(title[1].toBool());
        QVERIFY(title[2].toInt() > 0);

        const QVariantList links =
            mBrowser
                .evaluate("[...document.querySelectorAll('a')].map(a => [a.href, a.textContent, a.title])")
                .toList();
        // The title picture's area leads to the product's web address.
        QCOMPARE(mBrowser.evaluate("document.querySelector('map[name=nadpis] area').href").toString(),
                 QString("https://www.zorvandel.cz/"));
        const QStringList names{"Jan  Novák", "Malá", "Šárka Řehořová Žlutá"};
        const QStringList dates{"5.11.1970", "X.X.X", "31.12.1999"};
        QCOMPARE(links.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QVariantList link = links[i].toList();
            QCOMPARE(link[1].toString(), names[i]);
            QCOMPARE(link[2].toString(), "Datum narození: " + dates[i]);
            QVERIFY2(mBrowser.open(link[0].toString()), qPrintable(mBrowser.lastError()));
            // A title shows its runs of spaces as one.
            QCOMPARE(
                mBrowser.evaluate("document.title").toString(),
                QString("Charakteristika jména " + names[i] + ", datum narození: " + dates[i]).simplified());
            const QVariantList picture = mBrowser.evaluate(FirstPicture).toList();
            QCOMPARE(picture.size(), 4);
            QVERIFY(picture[0].toString().endsWith("/zvdiagram.bmp"));
            QVERIFY2(picture[1].toBool(), qPrintable(picture[0].toString()));
            QCOMPARE(picture[2].toInt(), 406);
            QCOMPARE(picture[3].toInt(), 405);
        }
    }

    // A single page whose name ends in two spaces (first name only): the folder and the file carry
    // them, and the browser still finds the page and its picture.
    void singlePage_data()
    {
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<QString>("title");
        QTest::newRow("three names") << QStringList{"--first",   "Jan",    "--middle", "Karel",
                                                    "--surname", "Dvořák", "--day",    "21",
                                                    "--month",   "3",      "--year",   "1985"}
                                     << "Charakteristika jména Jan Karel Dvořák, datum narození: 21.3.1985";
        QTest::newRow("first name only")
            << QStringList{"--first", "Ola"} << "Charakteristika jména Ola , datum narození: X.X.X";
    }

    void singlePage()
    {
        QFETCH(QStringList, person);
        QFETCH(QString, title);
        QTemporaryDir install;
        const QString page = runCli(QStringList{"page", "--install-folder", install.path()} + person);
        QVERIFY(page.startsWith(install.path() + "/Html/"));
        QVERIFY2(mBrowser.open(fileUrl(page)), qPrintable(mBrowser.lastError()));
        QCOMPARE(mBrowser.evaluate("document.title").toString(), title);
        const QVariantList picture = mBrowser.evaluate(FirstPicture).toList();
        QCOMPARE(picture.size(), 4);
        QVERIFY(picture[1].toBool());
        QCOMPARE(picture[2].toInt(), 406);
        QCOMPARE(picture[3].toInt(), 405);
    }
};

QTEST_MAIN(TestExportBrowser)
#include "tst_export_browser.moc"
