#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/seam.h"
#include "platform/shell.h"
#include "platform/top_level_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace zv;

namespace {

// Sets an environment variable for one scope.
class EnvironmentGuard {
  public:
    EnvironmentGuard(const char *name, const QByteArray &value)
        : mName(name), mHad(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentGuard()
    {
        if (mHad)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }

  private:
    const char *mName;
    bool mHad;
    QByteArray mOld;
};

// Answers the next modal box: records it and presses the button with the given text.
void answerNextBox(QString *title, QString *text, QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        *title = box->windowTitle();
        *text = box->text();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->close();
    });
}

} // namespace

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void open(const QUrl &url) { urls << url; }
};

// A desktop entry of the test's own home that opens this MIME type, as an installed program's does:
// the shell opens only what something on the desktop is associated with.
void associateWithDesktopEntry(const QString &mimeType)
{
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(folder);
    QFile entry(folder + QStringLiteral("/zvtest-opener.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Append));
    entry.write("[Desktop Entry]\nType=Application\nName=Opener\nExec=true %u\nMimeType=" +
                mimeType.toUtf8() + ";\n");
}

class TestPlatformServices : public QObject {
    Q_OBJECT

  private slots:
    // ---- the seam a test puts in place of the desktop ----

    void seamLastsForItsScope()
    {
        QVERIFY(!seam().shellOpen);
        QVERIFY(!seam().displayBitsPerPixel);
        QStringList outer;
        QStringList inner;
        {
            ScopedSeam desktop;
            desktop.shellOpen = [&](const QString &target) {
                outer << target;
                return 42;
            };
            desktop.displayBitsPerPixel = 16;
            {
                // Starts as the one in force and changes only what it sets.
                ScopedSeam nested;
                QCOMPARE(displayBitsPerPixel(), 16);
                QCOMPARE(shellOpen(QStringLiteral("mailto:a@example.org")), 42);
                nested.shellOpen = [&](const QString &target) {
                    inner << target;
                    return 33;
                };
                nested.displayBitsPerPixel = 8;
                QCOMPARE(shellOpen(QStringLiteral("mailto:b@example.org")), 33);
                QCOMPARE(displayBitsPerPixel(), 8);
            }
            // The outer one is back.
            QCOMPARE(displayBitsPerPixel(), 16);
            QCOMPARE(shellOpen(QStringLiteral("mailto:c@example.org")), 42);
        }
        QCOMPARE(outer, (QStringList{QStringLiteral("mailto:a@example.org"),
                                     QStringLiteral("mailto:c@example.org")}));
        QCOMPARE(inner, QStringList{QStringLiteral("mailto:b@example.org")});
        // And then the real desktop, which the offscreen platform does not have.
        QVERIFY(!seam().shellOpen);
        QVERIFY(!seam().displayBitsPerPixel);
        QCOMPARE(shellOpen(QStringLiteral("mailto:d@example.org")), ShellNoAssociation);
    }

    // ---- data folder ----

    void windowsDirectoryIsTheDataHome()
    {
        const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY(!xdg.isEmpty()); // the test runs with its own
        QCOMPARE(windowsDirectory(), QDir::cleanPath(xdg));
        QCOMPARE(dataFolder(), QDir::cleanPath(xdg) + QStringLiteral("/Zorvandel"));
    }

    void windowsDirectoryDefault_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("relative") << QByteArray("relative/share");
    }

    void windowsDirectoryDefault()
    {
        QFETCH(QByteArray, value);
        QTemporaryDir home;
        EnvironmentGuard homeGuard("HOME", home.path().toUtf8());
        EnvironmentGuard dataGuard("XDG_DATA_HOME", value);
        QCOMPARE(windowsDirectory(), QDir::cleanPath(home.path() + QStringLiteral("/.local/share")));
    }

    void dataFolderIsCreatedAndEntered()
    {
        QTemporaryDir root;
        EnvironmentGuard guard("XDG_DATA_HOME", (root.path() + QStringLiteral("/deeper/share")).toUtf8());
        const QString before = QDir::currentPath();
        QVERIFY(!QFileInfo::exists(dataFolder()));
        QVERIFY(enterDataFolder());
        QVERIFY(QFileInfo(dataFolder()).isDir());
        QCOMPARE(QDir::currentPath(), QFileInfo(dataFolder()).canonicalFilePath());
        // A relative name now lands in the data folder; entering again keeps what is there.
        QFile file(QStringLiteral("zvdiagram.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(enterDataFolder());
        QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/zvdiagram.bmp")));
        QDir::setCurrent(before);
    }

    void dataFolderThatCannotBeMade()
    {
        QTemporaryDir root;
        const QString blocker = root.path() + QStringLiteral("/file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        EnvironmentGuard guard("XDG_DATA_HOME", blocker.toUtf8()); // a file where the folder should be
        const QString before = QDir::currentPath();
        QVERIFY(!enterDataFolder());
        QCOMPARE(QDir::currentPath(), before);
    }

    // ---- display ----

    void displayDepthOverride()
    {
        const int real = displayBitsPerPixel();
        QVERIFY(real > 0);
        {
            ScopedSeam display;
            display.displayBitsPerPixel = 8;
            QCOMPARE(displayBitsPerPixel(), 8);
            QWidget widget;
            widget.resize(20, 20);
            QImage image(10, 10, QImage::Format_RGB32);
            {
                QPixmap pixmap(10, 10);
                DeviceContext onPixmap(&pixmap);
                QCOMPARE(onPixmap.bitsPerPixel(), 8); // a bitmap compatible with the display
            }
            {
                DeviceContext onImage(&image);
                QCOMPARE(onImage.bitsPerPixel(), 32); // an image keeps its own format
            }
        }
        QCOMPARE(displayBitsPerPixel(), real);
    }

    // ---- shell ----

    void shellOpenGoesThroughTheHook_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("success");
        QTest::newRow("opened") << 42 << true;
        QTest::newRow("33 is success") << 33 << true;
        QTest::newRow("32 is not") << 32 << false;
        QTest::newRow("no association") << 31 << false;
        QTest::newRow("not found") << 2 << false;
    }

    void shellOpenGoesThroughTheHook()
    {
        QFETCH(int, answer);
        QFETCH(bool, success);
        QStringList asked;
        ScopedSeam desktop;
        desktop.shellOpen = [&](const QString &target) {
            asked << target;
            return answer;
        };
        const int result = shellOpen(QStringLiteral("mailto:someone@example.org"));
        QCOMPARE(result, answer);
        QCOMPARE(result > 32, success);
        QCOMPARE(asked, QStringList{QStringLiteral("mailto:someone@example.org")});
    }

    void shellOpenHandsAddressesToTheDesktop()
    {
        associateWithDesktopEntry(QStringLiteral("x-scheme-handler/zvtest"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("zvtest"), &catcher, "open");
        const int result = shellOpen(QStringLiteral("zvtest://host/a b?x=1"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("zvtest"));
        QVERIFY(result > 32);
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.front().scheme(), QStringLiteral("zvtest"));
        QCOMPARE(catcher.urls.front().path(), QStringLiteral("/a b"));
    }

    void shellOpenHandsFilesAsFileAddresses()
    {
        QTemporaryDir dir;
        const QString page = dir.path() + QStringLiteral("/Jan Novák.htm");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        associateWithDesktopEntry(QStringLiteral("text/html"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        const int opened = shellOpen(page);
        const int missing = shellOpen(dir.path() + QStringLiteral("/missing.htm"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(opened > 32);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(page)});
        QCOMPARE(missing, ShellFileNotFound);
    }

    void shellOpenWithNothingToOpenIt()
    {
        // The offscreen platform has no desktop programs at all.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(shellOpen(QStringLiteral("mailto:someone@example.org")), ShellNoAssociation);
    }

    // PREFIX/bin/program opens PREFIX/share/doc/zorvandel/zorvandel.html, wherever PREFIX is.
    void helpOpensTheInstalledDocument()
    {
        QStringList asked;
        ScopedSeam desktop;
        desktop.shellOpen = [&](const QString &target) {
            asked << target;
            return 42;
        };
        QCOMPARE(showHelp(), 42);
        const QString expected = QFileInfo(QCoreApplication::applicationDirPath()).absolutePath() +
                                 QStringLiteral("/share/doc/zorvandel/zorvandel.html");
        QCOMPARE(helpDocumentPath(), expected);
        QCOMPARE(asked, QStringList{expected});
    }

    void beepHook()
    {
        int beeps = 0;
        ScopedSeam desktop;
        desktop.beep = [&] { ++beeps; };
        beep();
        beep();
        QCOMPARE(beeps, 2);
    }

    // ---- finding a window by its title ----

    void windowFoundThroughItsSocketWithoutX11()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        const QString title =
            QStringLiteral("Zorvandel v1.0 (test %1)").arg(QCoreApplication::applicationPid());
        QVERIFY(!findTopLevelWindow(title));
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        announceTopLevelWindow(window.get());
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());

        const TopLevelWindow found = findTopLevelWindow(title);
        QVERIFY(found);
        QCOMPARE(found.xid, 0u);
        QCOMPARE(found.socketPath, topLevelWindowSocket(title));
        QVERIFY(topLevelWindowSocket(title).startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                                                       QLatin1Char('/')));
        QCOMPARE(QFileInfo(found.socketPath).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(activateWindow(found));
        QTRY_VERIFY(!window->isMinimized());
        // Another title is not this window.
        QVERIFY(!findTopLevelWindow(title + QLatin1Char('x')));

        window.reset();
        QVERIFY(!QFileInfo::exists(found.socketPath));
        QVERIFY(!findTopLevelWindow(title));
        QVERIFY(!activateWindow(found));
    }

    void windowFoundInADeepRuntimeFolder()
    {
        // A socket path longer than a socket address holds still finds the window.
        QTemporaryDir base;
        QString deep = base.path();
        while (deep.size() < 150)
            deep += QStringLiteral("/hluboka-slozka");
        QVERIFY(QDir().mkpath(deep));
        const EnvironmentGuard runtime("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        const QString title =
            QStringLiteral("Zorvandel v1.0 (deep %1)").arg(QCoreApplication::applicationPid());
        QVERIFY(QFile::encodeName(topLevelWindowSocket(title)).size() > 108);
        {
            auto window = std::make_unique<QWidget>();
            window->setWindowTitle(title);
            announceTopLevelWindow(window.get());
            window->showMinimized();
            QTRY_VERIFY(window->isMinimized());
            const TopLevelWindow found = findTopLevelWindow(title);
            QVERIFY(found);
            QVERIFY(QFileInfo::exists(topLevelWindowSocket(title)));
            QVERIFY(activateWindow(found));
            QTRY_VERIFY(!window->isMinimized());
        }
        QVERIFY(!QFileInfo::exists(topLevelWindowSocket(title)));
        QVERIFY(!findTopLevelWindow(title));
    }

    void staleSocketIsReplaced()
    {
        const QString title =
            QStringLiteral("Zorvandel v1.0 (stale %1)").arg(QCoreApplication::applicationPid());
        const QString path = topLevelWindowSocket(title);
        {
            // A socket file nobody listens on, as a copy that was killed leaves it.
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        QVERIFY(!findTopLevelWindow(title));
        QWidget window;
        window.setWindowTitle(title);
        announceTopLevelWindow(&window);
        QVERIFY(findTopLevelWindow(title));
    }

    // ---- message box ----

    void messageBoxHookSeesTheRequest()
    {
        QList<MessageBoxRequest> seen;
        ScopedSeam desktop;
        desktop.messageBox = [&](const MessageBoxRequest &r) {
            seen << r;
            return IdCancel;
        };
        QWidget owner;
        QCOMPARE(messageBox(&owner, "Opravdu chcete ukončit program ?", "", mb::OkCancel), IdCancel);
        QCOMPARE(messageBox(nullptr, std::string_view("\x8aipka"), std::string_view("Pozor"),
                            mb::Ok | mb::IconExclamation),
                 IdCancel);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].parent, &owner);
        QCOMPARE(seen[0].caption, QStringLiteral("Zorvandel"));
        QCOMPARE(seen[0].text, QStringLiteral("Opravdu chcete ukončit program ?"));
        QCOMPARE(seen[0].type, mb::OkCancel);
        QCOMPARE(seen[1].text, QStringLiteral("Šipka"));
        QCOMPARE(seen[1].caption, QStringLiteral("Pozor"));
    }

    void realBoxAnswers_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("expected");
        QTest::newRow("ok") << mb::Ok << int(QMessageBox::Ok) << IdOk;
        QTest::newRow("ok of ok-cancel") << mb::OkCancel << int(QMessageBox::Ok) << IdOk;
        QTest::newRow("cancel") << mb::OkCancel << int(QMessageBox::Cancel) << IdCancel;
        QTest::newRow("yes") << mb::YesNo << int(QMessageBox::Yes) << IdYes;
        QTest::newRow("no") << mb::YesNo << int(QMessageBox::No) << IdNo;
        QTest::newRow("retry") << mb::RetryCancel << int(QMessageBox::Retry) << IdRetry;
    }

    void realBoxAnswers()
    {
        QFETCH(unsigned, type);
        QFETCH(int, press);
        QFETCH(int, expected);
        QString title, text;
        answerNextBox(&title, &text, QMessageBox::StandardButton(press));
        const int answer = messageBox(nullptr, "Nemůžu otevřít výchozí prohlížeč souborů *.htm.", "", type);
        QCOMPARE(answer, expected);
        QCOMPARE(title, QStringLiteral("Zorvandel"));
        QCOMPARE(text, QStringLiteral("Nemůžu otevřít výchozí prohlížeč souborů *.htm."));
    }

    void realBoxEscape_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<int>("expected");
        QTest::newRow("ok alone") << mb::Ok << IdOk;
        QTest::newRow("ok-cancel") << mb::OkCancel << IdCancel;
        QTest::newRow("yes-no-cancel") << mb::YesNoCancel << IdCancel;
        QTest::newRow("yes-no") << mb::YesNo << IdNo;
    }

    void realBoxEscape()
    {
        QFETCH(unsigned, type);
        QFETCH(int, expected);
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(messageBox(nullptr, "text", "CPicture Error", type | mb::IconError), expected);
    }

    // The buttons carry the Czech system's words, without pictures.
    void realBoxButtonTexts_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ok") << mb::Ok << QStringList{"OK"};
        QTest::newRow("ok-cancel") << mb::OkCancel << QStringList{"OK", "Storno"};
        QTest::newRow("yes-no") << mb::YesNo << QStringList{"&Ano", "&Ne"};
        QTest::newRow("yes-no-cancel") << mb::YesNoCancel << QStringList{"&Ano", "&Ne", "Storno"};
        QTest::newRow("retry-cancel") << mb::RetryCancel << QStringList{"&Opakovat", "Storno"};
        QTest::newRow("abort-retry-ignore")
            << mb::AbortRetryIgnore << QStringList{QString::fromUtf8("&Přerušit"), "&Opakovat", "&Ignorovat"};
    }
    void realBoxButtonTexts()
    {
        QFETCH(unsigned, type);
        QFETCH(QStringList, texts);
        QStringList seen;
        bool withIcons = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton *b : box->buttons()) {
                seen << b->text();
                withIcons = withIcons || !b->icon().isNull();
            }
            box->buttons().front()->click();
        });
        messageBox(nullptr, "Opravdu chcete ukončit program ?", "", type);
        std::sort(seen.begin(), seen.end());
        std::sort(texts.begin(), texts.end());
        QCOMPARE(seen, texts);
        QVERIFY(!withIcons);
    }

    // The standard save dialog speaks Czech; cancelled, it gives no name.
    void saveDialogInCzech()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QString title;
        QStringList labels;
        QString proposed;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) return;
            title = dialog->windowTitle();
            for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                               QFileDialog::Accept, QFileDialog::Reject})
                labels << dialog->labelText(label);
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        const QString chosen = saveFileName(nullptr, QStringLiteral("zvdiagram.bmp"));
        QDir::setCurrent(before);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(title, QString::fromUtf8("Uložit jako"));
        QCOMPARE(labels, (QStringList{QString::fromUtf8("Uložit do:"), QString::fromUtf8("Název souboru:"),
                                      QString::fromUtf8("Uložit jako typ:"), QString::fromUtf8("&Uložit"),
                                      QStringLiteral("Storno")}));
        QCOMPARE(proposed, QDir(dir.path()).absoluteFilePath(QStringLiteral("zvdiagram.bmp")));
    }

    // The save dialog names the kinds of the files it lists in Czech too, as the Czech system's does,
    // whatever language the caller's environment has.
    void saveDialogNamesFileKindsInCzech()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("zvdiagram.bmp"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(picture, "BMP"));
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QLocale localeBefore;
        QString kind;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto *model = dialog->findChild<QFileSystemModel *>()) {
                const QModelIndex row = model->index(picture);
                if (!QTest::qWaitFor(
                        [&] { return !model->data(row.siblingAtColumn(2)).toString().isEmpty(); }))
                    qWarning("the save dialog listed no kind of file");
                kind = model->data(row.siblingAtColumn(2)).toString();
            }
            dialog->reject();
        });
        saveFileName(nullptr, QStringLiteral("zvdiagram.bmp"));
        QDir::setCurrent(before);
        QCOMPARE(kind, QString::fromUtf8("obrázek Windows BMP"));
        // The program's own number and text formats are left as they were.
        QVERIFY(QLocale() == localeBefore);
    }

    // The standard print dialog is Qt's own: its texts come in Czech from Qt's translation.
    void printDialogInCzech()
    {
        QString title;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            title = dialog->windowTitle();
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->isVisible()) buttons << b->text();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        QPrinter printer;
        QVERIFY(!choosePrinter(printer, nullptr));
        QCOMPARE(title, QStringLiteral("Tisk"));
        QVERIFY2(buttons.contains(QStringLiteral("&Tisk")) || buttons.contains(QStringLiteral("Tisk")),
                 qPrintable(buttons.join(QLatin1Char('|'))));
        QVERIFY2(!buttons.contains(QStringLiteral("Cancel")), qPrintable(buttons.join(QLatin1Char('|'))));
    }

    void realBoxIcon()
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            }
        });
        messageBox(nullptr, "Unable to open hyperlink:", "", mb::Ok | mb::IconExclamation);
        QCOMPARE(icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(TestPlatformServices)
#include "tst_platform_services.moc"
