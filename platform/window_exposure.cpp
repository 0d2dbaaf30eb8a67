#include "platform/window_exposure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zv {
namespace {

constexpr QEventLoop::ProcessEventsFlags Showing =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

} // namespace

bool waitUntilExposed(QWidget *widget, int timeoutMs)
{
    if (!widget) return false;
    QWidget *window = widget->window();
    QWindow *handle = window->windowHandle();
    if (!handle) return false;
    const QDeadlineTimer deadline(timeoutMs);
    // Woken at least now and then, so that the deadline is seen although no event comes.
    QTimer tick;
    tick.start(10);
    while (!handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(Showing | QEventLoop::WaitForMoreEvents);
    // The paint that the exposure asked for.
    QCoreApplication::processEvents(Showing);
    return handle->isExposed();
}

void runThenRepaintUncovered(QWidget *widget, const std::function<void()> &work, int timeoutMs)
{
    QWindow *handle = widget ? widget->window()->windowHandle() : nullptr;
    if (!handle || !handle->isExposed() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        work();
        return;
    }
    struct ExposeWatch : QObject {
        bool exposed = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose) exposed = true;
            return false;
        }
    } watch;
    handle->installEventFilter(&watch);
    work();
    const QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(10);
    while (!watch.exposed && !deadline.hasExpired())
        QCoreApplication::processEvents(Showing | QEventLoop::WaitForMoreEvents);
    handle->removeEventFilter(&watch);
    QCoreApplication::processEvents(Showing);
}

} // namespace zv
