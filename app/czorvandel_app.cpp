#include "app/czorvandel_app.h"

#include "app/czorvandel_dlg.h"
#include "app/first_start.h"
#include "app/splash_window.h"
#include "automation/czorvandel_dlg_auto_proxy.h"
#include "core/product.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/shared_files.h"
#include "platform/top_level_window.h"
#include "res/app_templates.h"
#include "res/string_table.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zv {
namespace {

// Runs work once, after the window's first paint has been delivered (or, should the window never be
// painted, a second after the start), so that what the first sight of the window does not need
// stays off its way.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget *window, std::function<void()> work) : mWindow(window), mWork(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mWindow && event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                this, [this] { run(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    void run()
    {
        if (!mWork) return;
        mWindow->removeEventFilter(this);
        const std::function<void()> work = std::move(mWork);
        mWork = nullptr;
        work();
    }

    QWidget *mWindow;
    std::function<void()> mWork;
};

} // namespace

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

    // The installation's part for this user, at the first start of a program installed for everyone:
    // the pictures and "Umístění instalace" that the steps below read.
    completeUserInstallation();

    // 3. The command line.
    mCommandLine = CommandLineInfo::parse(arguments);
    SplashWindow::enableSplash(mCommandLine.showSplash && mSplashAllowed);

    // 4. The session bus carries automation. Without it the program still runs, without automation;
    // a start by an automation client has nothing to serve and ends. A start by the user connects
    // only once the main window is painted (below): the window does not wait for the bus.
    // 6. Automation: started by a client, the class factory is registered on the bus as running;
    // otherwise the bus's activation file is brought up to date. A failure of either is not reported.
    std::unique_ptr<AutomationFactory> automation;
    if (mCommandLine.startedForAutomation()) {
        mBusConnected = QDBusConnection::sessionBus().isConnected();
        if (!mBusConnected) {
            messageBox(nullptr, loadString(string_ids::OleFailed), {}, mb::Ok);
            return 1;
        }
        automation = std::make_unique<AutomationFactory>(QDBusConnection::sessionBus());
        automation->registerRunning();
    }

    // 7. The main window, run modally; the program ends with it.
    CZorvandelDlg dialog;
    mMainWindow = &dialog;
    if (automation) automation->setMainWindow(&dialog);
    announceTopLevelWindow(&dialog);
    // A close request while a client holds the program hides the window: that ends the run without
    // finishing it, and the program goes on until the last client lets go.
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    AfterFirstPaint afterPaint(&dialog, [this, &automation] {
        if (automation) return;
        mBusConnected = QDBusConnection::sessionBus().isConnected();
        if (const QString program = QCoreApplication::applicationFilePath();
            !sharedActivationFileServes(program, sharedFolder()))
            updateActivationFile(program);
    });
    dialog.exec();
    if (automation && !finished) automation->holdWhileHidden();
    mMainWindow = nullptr;
    return 0;
}

} // namespace zv
