#include "platform/paint_pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zv {
namespace {

constexpr QEventLoop::ProcessEventsFlags Showing =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

} // namespace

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
