#include "platform/session_platform.h"

#include <QtGlobal>

namespace zv {

QByteArray sessionPlatformOverride()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return {};
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return {}; // a pure Wayland session: no X11 to use
    return QByteArrayLiteral("xcb");
}

void chooseSessionPlatform()
{
    const QByteArray platform = sessionPlatformOverride();
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace zv
