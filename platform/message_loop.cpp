#include "platform/message_loop.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zv {

namespace {
std::function<void(int)> &quitHook()
{
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void postQuitMessage(int exitCode)
{
    if (quitHook()) {
        quitHook()(exitCode);
        return;
    }
    // Queued: the loops that run when the queue is looked at are the ones that end, and every loop
    // started afterwards returns at once, as after a quit message.
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void setQuitHook(std::function<void(int exitCode)> hook)
{
    quitHook() = std::move(hook);
}

} // namespace zv
