#include "app/splash_window.h"

#include "app/reinstall_message.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/message_loop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimerEvent>

namespace zv {

namespace {

bool enabled = false;
QPointer<SplashWindow> current;

} // namespace

void SplashWindow::enableSplash(bool on)
{
    enabled = on;
}

bool SplashWindow::splashEnabled()
{
    return enabled;
}

SplashWindow *SplashWindow::currentSplash()
{
    return current.data();
}

void SplashWindow::showSplash(QWidget *owner)
{
    if (!enabled || current) return;
    // The owner's window must exist for the splash to be owned by it (transient for it) on the screen.
    if (owner) owner->winId();
    auto *splash = new SplashWindow(owner);
    current = splash;
    splash->show();
    splash->repaint();
}

SplashWindow::SplashWindow(QWidget *owner)
    // An owned window stays above its owner. The owner is a modal dialog, which a window manager such
    // as openbox raises above every window of the program when it maps, its own windows too; so the
    // splash also asks to be kept above, for its three seconds.
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), mOwner(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(Width, Height);
    // Centred on the work area: the owner is not on the screen yet.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, Width, Height);
    move(area.x() + (area.width() - Width) / 2, area.y() + (area.height() - Height) / 2);
    mTimer.start(Lifetime, this);
}

SplashWindow::~SplashWindow()
{
    if (current == this) current = nullptr;
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    enterDataFolder();
    if (!mPicture.loadPath(dataFolder() + QStringLiteral("/zorvandel splash.bmp"))) {
        if (mFailed) return;
        mFailed = true;
        // Not from inside the paint: the message runs as soon as the paint is over.
        QMetaObject::invokeMethod(
            this,
            [] {
                showReinstallMessage(nullptr);
                postQuitMessage(0);
            },
            Qt::QueuedConnection);
        return;
    }
    DeviceContext dc(this);
    mPicture.render(&dc, rect());
}

void SplashWindow::timerEvent(QTimerEvent *)
{
    mTimer.stop();
    close();
    if (mOwner) mOwner->repaint();
}

} // namespace zv
