#include "export/html_page_dialog.h"

#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "diagram/offscreen_diagram.h"
#include "platform/display.h"
#include "platform/qt_text.h"

#include <QPointer>

#include <cstdio>
#include <memory>
#include <optional>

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

DiagramStep batchDiagramStep()
{
    // One picture for the whole batch, drawn without a window; made at the first name that needs it.
    auto diagram = std::make_shared<std::optional<OffscreenDiagram>>();
    return [diagram](const std::string &fullName, const std::string &) {
        const DiagramStats counted = countDiagramLetters(fullName);
        if (counted.total == 0) {
            std::fprintf(stderr, "%s\n", DiagramWindow::EmptyDiagramText);
            return DiagramPicture(counted, false);
        }
        const int bitsPerPixel = displayBitsPerPixel();
        if (bitsPerPixel <= 8) tellLowColourDisplay(nullptr);
        if (!*diagram) diagram->emplace();
        // The picture's bytes go beside the page, which writes them and reports what fails: a batch
        // does not pass each one through the data folder, where every person would replace the last
        // one's file.
        return DiagramPicture(counted, (*diagram)->fileBytes(counted, DiagramMode::Full, bitsPerPixel));
    };
}

} // namespace zv
