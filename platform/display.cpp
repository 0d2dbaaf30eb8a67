#include "platform/display.h"

#include "platform/seam.h"

#include <QGuiApplication>
#include <QScreen>

namespace zv {

int reportedBitsPerPixel(int screenDepth)
{
    // A bitmap has 1, 4, 8, 16, 24 or 32 bits per pixel, and a display reports one of them: a screen of
    // 15 bits as 16, a deep-colour screen of 30 bits as 32.
    for (int bits : {1, 4, 8, 16, 24})
        if (screenDepth <= bits) return bits;
    return 32;
}

int displayBitsPerPixel()
{
    if (seam().displayBitsPerPixel) return *seam().displayBitsPerPixel;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return reportedBitsPerPixel(screen->depth());
    }
    return 24;
}

} // namespace zv
