#include "app/czorvandel_app.h"

#include "app/czorvandel_dlg.h"
#include "app/splash_window.h"
#include "core/product.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/top_level_window.h"
#include "res/app_templates.h"
#include "res/string_table.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace zv {

CommandLineInfo CommandLineInfo::parse(const QStringList &arguments)
{
    CommandLineInfo info;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1Char('-'))) continue;
        const QString flag = argument.mid(1);
        if (flag == QLatin1String("Embedding")) {
            info.runEmbedded = true;
            info.showSplash = false;
        } else if (flag == QLatin1String("Automation")) {
            info.runAutomated = true;
            info.showSplash = false;
        }
    }
    return info;
}

int CZorvandelApp::initInstance(const QStringList &arguments)
{
    const QString title = toQString(product::Title);

    // 1. Another copy runs: bring its window to the front, and this copy ends without showing anything.
    if (const TopLevelWindow running = findTopLevelWindow(title)) {
        activateWindow(running);
        return 0;
    }

    // 2. The application's own key; the program's settings live under their own path.
    QCoreApplication::setOrganizationName(QStringLiteral("Kadlestor"));

    // 3. The command line.
    mCommandLine = CommandLineInfo::parse(arguments);
    SplashWindow::enableSplash(mCommandLine.showSplash);

    // 4. The session bus carries automation. Without it the program still runs, without automation;
    // a start by an automation client has nothing to serve and ends.
    mBusConnected = QDBusConnection::sessionBus().isConnected();
    if (!mBusConnected && mCommandLine.startedForAutomation()) {
        messageBox(nullptr, loadString(string_ids::OleFailed), {}, mb::Ok);
        return 1;
    }

    // 6. Automation: started by a client, the class factory is registered on the bus as running;
    // otherwise its activation entry is brought up to date. This is where the automation object
    // hooks in.

    // 7. The main window, run modally; the program ends with it.
    CZorvandelDlg dialog;
    mMainWindow = &dialog;
    announceTopLevelWindow(&dialog);
    dialog.exec();
    mMainWindow = nullptr;
    return 0;
}

} // namespace zv
