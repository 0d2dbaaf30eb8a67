#include "platform/window_exposure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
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

void paintExposedWindows()
{
    QCoreApplication::processEvents(Showing);
}

void pauseShowingWindows(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(Showing);
}

} // namespace zv
