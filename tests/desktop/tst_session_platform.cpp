// The windowing system the program asks for before its application object exists.
#include "platform/session_platform.h"

#include <QTest>

class TestSessionPlatform : public QObject {
    Q_OBJECT

    static void setOrUnset(const char *name, const QString &value)
    {
        if (value == "<unset>")
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }

  private slots:
    void chosenPlatform_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
        QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY
        QTest::addColumn<QString>("x11");      // DISPLAY
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Wayland session with XWayland") << "<unset>"
                                                       << "wayland-0"
                                                       << ":0"
                                                       << "xcb";
        QTest::newRow("pure Wayland session") << "<unset>"
                                              << "wayland-0"
                                              << "<unset>"
                                              << "<unset>";
        QTest::newRow("Wayland session, empty DISPLAY") << "<unset>"
                                                        << "wayland-0"
                                                        << ""
                                                        << "<unset>";
        QTest::newRow("X11 session") << "<unset>"
                                     << "<unset>"
                                     << ":0"
                                     << "<unset>";
        QTest::newRow("user's choice on Wayland") << "wayland"
                                                  << "wayland-0"
                                                  << ":0"
                                                  << "wayland";
        QTest::newRow("tests' offscreen platform") << "offscreen"
                                                   << "wayland-0"
                                                   << ":0"
                                                   << "offscreen";
    }

    void chosenPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(QString, wayland);
        QFETCH(QString, x11);
        QFETCH(QString, chosen);
        const QByteArray saved[3] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                     qgetenv("DISPLAY")};
        const bool wasSet[3] = {qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                                qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                qEnvironmentVariableIsSet("DISPLAY")};
        setOrUnset("QT_QPA_PLATFORM", platform);
        setOrUnset("WAYLAND_DISPLAY", wayland);
        setOrUnset("DISPLAY", x11);

        zv::chooseSessionPlatform();
        const QString result = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                                   ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                   : QString("<unset>");
        const char *names[3] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
        for (int i = 0; i < 3; ++i) {
            if (wasSet[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(result, chosen);
    }
};

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "tst_session_platform.moc"
