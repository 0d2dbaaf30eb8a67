#include "export/html_page_dialog.h"

#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "platform/qt_text.h"

#include <QPointer>

namespace zv {

namespace {
// What the title of the temporary diagram window adds to the full name.
const char *const TemporaryCaption = " (dočasné okno pro tvorbu bitmapy)";
} // namespace

DiagramStep diagramWindowStep(QWidget *owner)
{
    return [owner = QPointer<QWidget>(owner)](const std::string &fullName, const std::string &birthDateText) {
        auto *window = new DiagramWindow(fullName, birthDateText, DiagramMode::Full, true, owner.data());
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

} // namespace zv
