// The factory's bookkeeping with many clients at once: each client's objects are its own, letting go of
// one client's objects leaves every other client's as they were, and no client holds more than 64.
// (How long releasing 10,000 objects takes is measured in bench/bench_automation.cpp.)
#include "automation/czorvandel_dlg_auto_proxy.h"

#include <QtTest>

#include <QDBusConnection>
#include <QSignalSpy>

using namespace zv;

class TestAutomationClients : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs under dbus-run-session");
    }

    void manyClients()
    {
        AutomationFactory factory(QDBusConnection::sessionBus());
        QVERIFY(factory.registerRunning());
        QSignalSpy last(&factory, &AutomationFactory::lastReleased);
        // 157 clients of 64 objects: 10,048 objects on the bus.
        constexpr int Clients = 157;
        for (int c = 0; c < Clients; ++c) {
            const QString client = QStringLiteral(":1.%1").arg(1000 + c);
            for (int i = 0; i < AutomationFactory::MaxObjectsPerClient; ++i)
                QVERIFY(!factory.createFor(client).isEmpty());
            bool limitReached = false;
            QVERIFY(factory.createFor(client, &limitReached).isEmpty());
            QVERIFY(limitReached);
        }
        QCOMPARE(factory.objectCount(), Clients * 64);

        QCOMPARE(factory.findChildren<CZorvandelDlgAutoProxy *>().size(), Clients * 64);
        QVERIFY(factory.findChild<CZorvandelDlgAutoProxy *>(QStringLiteral("10048")));

        factory.clientLeft(QStringLiteral(":1.1005"));
        QCOMPARE(factory.objectsOf(QStringLiteral(":1.1005")), 0);
        QCOMPARE(factory.findChildren<CZorvandelDlgAutoProxy *>().size(), (Clients - 1) * 64);
        QVERIFY(!factory.findChild<CZorvandelDlgAutoProxy *>(QStringLiteral("321")));
        QCOMPARE(factory.objectCount(), (Clients - 1) * 64);
        QCOMPARE(factory.objectsOf(QStringLiteral(":1.1004")), 64);
        QCOMPARE(factory.objectsOf(QStringLiteral(":1.1006")), 64);
        // A client that holds nothing, or is unknown, leaves nothing behind.
        factory.clientLeft(QStringLiteral(":1.1005"));
        factory.clientLeft(QStringLiteral(":1.9"));
        QCOMPARE(factory.objectCount(), (Clients - 1) * 64);
        // The one that left may come back with a fresh allowance.
        QVERIFY(!factory.createFor(QStringLiteral(":1.1005")).isEmpty());
        QCOMPARE(factory.objectsOf(QStringLiteral(":1.1005")), 1);

        QCOMPARE(last.count(), 0);
        for (int c = 0; c < Clients; ++c)
            factory.clientLeft(QStringLiteral(":1.%1").arg(1000 + c));
        QCOMPARE(factory.objectCount(), 0);
        QCOMPARE(last.count(), 1);
        // The objects the bus found below the factory are gone with them.
        QVERIFY(factory.findChildren<CZorvandelDlgAutoProxy *>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAutomationClients)
#include "tst_automation_clients.moc"
