#include "app/settings_store.h"
#include "core/cp1250.h"

#include <QtTest>

#include <QProcess>

class TestInstallRecord : public QObject {
    Q_OBJECT

  private slots:
    void theProgramReadsWhatTheInstallationRecorded()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        {
            zv::SettingsStore store;
            QVERIFY(!store.openKey(zv::settings::KeyPath, false)); // nothing installed yet
            QCOMPARE(store.readText(zv::settings::installFolderName(), zv::settings::noInstallFolderText()),
                     zv::settings::noInstallFolderText());
        }

        const QString folder = QString::fromUtf8("/opt/Kadlestor/Zorvandel v1.0 – zkouška");
        QProcess p;
        p.start(ZV_RECORD_INSTALL, {folder});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);

        zv::SettingsStore store;
        QVERIFY(store.openKey(zv::settings::KeyPath, false));
        const std::string read =
            store.readText(zv::settings::installFolderName(), zv::settings::noInstallFolderText());
        QCOMPARE(QString::fromStdString(zv::cp1250::toUtf8(read)), folder);
    }

    void aRelativeFolderIsRefused()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QProcess p;
        p.start(ZV_RECORD_INSTALL, {"relative/folder"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 64);
        QVERIFY(!QFile::exists(config.path() + "/Zorvandel/registry.reg"));
    }
};

QTEST_GUILESS_MAIN(TestInstallRecord)
#include "tst_install_record.moc"
