// Opening addresses on a real X display, with an empty home and no desktop programs of the system: the
// desktop's own opener is asked only when an association exists, and then really starts the program.
#include "controls/link_static.h"
#include "platform/message_box.h"
#include "platform/seam.h"
#include "platform/shell.h"
#include "platform/xdg_associations.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;

namespace {

QString home(const char *variable)
{
    return qEnvironmentVariable(variable);
}

// A program of the user's own that writes the address it was given into a file, and its association.
QString installOpener(const QString &scheme)
{
    const QString applications = home("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(applications);
    const QString out = home("HOME") + QStringLiteral("/opened-") + scheme + QStringLiteral(".txt");
    const QString script = home("HOME") + QStringLiteral("/opener-") + scheme + QStringLiteral(".sh");
    QFile::remove(out); // from an earlier run
    QFile s(script);
    if (!s.open(QIODevice::WriteOnly)) return {};
    s.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + out.toUtf8() + ".part\" && mv \"" + out.toUtf8() +
            ".part\" \"" + out.toUtf8() + "\"\n");
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile entry(applications + QStringLiteral("/zvopener-") + scheme + QStringLiteral(".desktop"));
    if (!entry.open(QIODevice::WriteOnly)) return {};
    entry.write("[Desktop Entry]\nType=Application\nName=Opener\nExec=" + script.toUtf8() +
                " %u\nMimeType=x-scheme-handler/" + scheme.toUtf8() + ";\n");
    entry.close();
    QDir().mkpath(home("XDG_CONFIG_HOME"));
    QFile list(home("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Append)) return {};
    list.write("[Default Applications]\nx-scheme-handler/" + scheme.toUtf8() + "=zvopener-" +
               scheme.toUtf8() + ".desktop\n");
    return out;
}

} // namespace

class TestShellOpenX11 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Nothing of the system's own: the only programs are the ones a test installs in the home.
        QVERIFY(QDir(home("XDG_DATA_DIRS")).isEmpty());
    }

    void nothingAssociatedGives31()
    {
        QVERIFY(desktopHandlerFor(QStringLiteral("x-scheme-handler/mailto")).isEmpty());
        QCOMPARE(shellOpen(QStringLiteral("mailto:someone@example.org")), ShellNoAssociation);
        QCOMPARE(shellOpen(QStringLiteral("https://www.example.org/")), ShellNoAssociation);
    }

    void associatedAddressIsOpened()
    {
        const QString out = installOpener(QStringLiteral("zvopen"));
        QVERIFY(!out.isEmpty());
        QCOMPARE(desktopHandlerFor(QStringLiteral("x-scheme-handler/zvopen")),
                 QStringLiteral("zvopener-zvopen.desktop"));
        QVERIFY(shellOpen(QStringLiteral("zvopen:Jan%20Nov%C3%A1k")) > 32);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("zvopen:Jan%20Nov%C3%A1k"));
    }

    void removedAssociationIsNone()
    {
        installOpener(QStringLiteral("zvgone"));
        QFile list(home("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Append));
        list.write("[Removed Associations]\nx-scheme-handler/zvgone=zvopener-zvgone.desktop\n");
        list.close();
        QCOMPARE(shellOpen(QStringLiteral("zvgone:x")), ShellNoAssociation);
    }

    void linkWithNothingToOpenItStaysUnvisited()
    {
        std::vector<MessageBoxRequest> boxes;
        int beeps = 0;
        ScopedSeam desktop;
        desktop.messageBox = [&](const MessageBoxRequest &r) {
            boxes.push_back(r);
            return IdOk;
        };
        desktop.beep = [&] { ++beeps; };
        QWidget window;
        window.resize(200, 100);
        auto *link = new LinkStatic("EMAIL", &window);
        link->setUrl("mailto:autor@example.cz");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!link->isVisited());
        QCOMPARE(beeps, 1);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text,
                 QStringLiteral("Unable to open hyperlink:\n\nThere is no application associated\nwith "
                                "the given filename extension."));
    }
};

QTEST_MAIN(TestShellOpenX11)
#include "tst_shell_open_x11.moc"
