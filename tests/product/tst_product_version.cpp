// The version the programs show and the one the software centres read are the project's version.
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

class TestProductVersion : public QObject {
    Q_OBJECT

  private slots:
    void commandLineProgram()
    {
        QProcess cli;
        cli.start(qEnvironmentVariable("ZV_CLI"), {"--version"});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardOutput(), QByteArray("zorvandel-cli " ZV_PROJECT_VERSION "\n"));
    }

    // The newest release the metainfo lists (the first) is this one.
    void metainfoRelease()
    {
        QFile file(QStringLiteral(ZV_METAINFO));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString newest;
        while (!xml.atEnd() && newest.isEmpty()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
                newest = xml.attributes().value(QLatin1String("version")).toString();
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(newest, QStringLiteral(ZV_PROJECT_VERSION));
    }
};

QTEST_APPLESS_MAIN(TestProductVersion)
#include "tst_product_version.moc"
