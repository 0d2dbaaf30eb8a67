#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>

namespace zv {

namespace {
std::optional<int> depthOverride;
}

int displayBitsPerPixel()
{
    if (depthOverride) return *depthOverride;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) return screen->depth();
    }
    return 24;
}

void setDisplayBitsPerPixelOverride(std::optional<int> bitsPerPixel)
{
    depthOverride = bitsPerPixel;
}

} // namespace zv
