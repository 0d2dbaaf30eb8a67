#include "export/html_page_dialog.h"

#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <malloc.h>

namespace zv {

namespace {
// What the title of the temporary diagram window adds to the full name.
const char *const TemporaryCaption = " (dočasné okno pro tvorbu bitmapy)";
} // namespace

DiagramStep diagramWindowStep(QWidget *owner)
{
    return [owner = QPointer<QWidget>(owner)](const std::string &fullName, const std::string &birthDateText) {
        auto *window = new DiagramWindow(fullName, birthDateText, DiagramMode::Full, true, owner.data());
        window->setWindowTitle(toQString(fullName));
        window->setWindowTitle(toQString(fullName + cp1250::fromUtf8(TemporaryCaption)));
        const DiagramStats stats = window->stats();
        // Painted at once: "zvdiagram.bmp" is in the data folder before the page goes on.
        const QPointer<DiagramWindow> guard(window);
        window->paintNow();
        const bool written = guard && guard->bitmapState() == DiagramWindow::BitmapState::Written;
        // The window has asked to be closed; the page closes it too, so that none outlives its page.
        if (guard) guard->close();
        return DiagramPicture(stats, written);
    };
}

DiagramStep batchDiagramStep()
{
    // Every window allocates and frees pictures of several hundred kilobytes. Handed back to the
    // system at each free, they are faulted in afresh for the next window; a batch keeps them.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return [](const std::string &fullName, const std::string &birthDateText) {
        const DiagramStats counted = countDiagramLetters(fullName);
        if (counted.total == 0) {
            std::fprintf(stderr, "%s\n", DiagramWindow::EmptyDiagramText);
            return DiagramPicture(counted, false);
        }
        auto *window = new DiagramWindow(fullName, birthDateText, DiagramMode::Full, true, nullptr);
        window->setWindowTitle(toQString(fullName + cp1250::fromUtf8(TemporaryCaption)));
        // The picture's bytes go beside the page: a batch does not pass each one through the data
        // folder, where every person would replace the last one's file.
        window->setBitmapInMemory(true);
        const DiagramStats stats = window->stats();
        const QPointer<DiagramWindow> guard(window);
        window->paintNow();
        QByteArray picture = guard ? guard->bitmapFile() : QByteArray();
        if (guard) guard->close();
        // No event loop runs here. What the window posted is handled now, and the closed window is
        // deleted, so that neither piles up from one person to the next.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return DiagramPicture(stats, std::move(picture));
    };
}

} // namespace zv
