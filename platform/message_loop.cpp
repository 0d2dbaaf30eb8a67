#include "platform/message_loop.h"

#include "platform/seam.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zv {

void postQuitMessage(int exitCode)
{
    if (seam().quit) {
        seam().quit(exitCode);
        return;
    }
    // Queued: the loops that run when the queue is looked at are the ones that end, and every loop
    // started afterwards returns at once, as after a quit message.
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

} // namespace zv
