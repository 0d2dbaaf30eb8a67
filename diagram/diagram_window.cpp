#include "diagram/diagram_window.h"

#include "app/message_box_dialog.h"
#include "app/window_placement.h"
#include "controls/colour_label.h"
#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/person_record.h"
#include "core/product.h"
#include "diagram/diagram_accessibility.h"
#include "diagram/diagram_messages.h"
#include "diagram/diagram_renderer.h"
#include "diagram/dib_image.h"
#include "diagram/offscreen_diagram.h"
#include "diagram/pie_chart_control.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/menu_template.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "print/diagram_print_dialog.h"
#include "res/diagram_templates.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

using namespace diagram_ids;

namespace {

// Rectangles by their edges, right and bottom just outside, as the drawing is specified.
QRect edges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

} // namespace

DiagramWindow::DiagramWindow(std::string fullName, std::string birthDateText, DiagramMode mode,
                             bool bitmapOnly, QWidget *owner)
    : TemplateDialog(
          diagramWindowTemplate(), owner,
          {{PieChart, [](const ControlTemplate &, QWidget *parent) { return new PieChartControl(parent); }},
           {PieCaption, [](const ControlTemplate &, QWidget *parent) { return new ColourLabel(parent); }}}),
      mFullName(std::move(fullName)), mBirthDateText(std::move(birthDateText)), mMode(mode),
      mBitmapOnly(bitmapOnly)
{
    // A screen reader finds the numbers and links of the figure below the window.
    installDiagramAccessibility();
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    QMenuBar *bar = buildMenuBar(diagramMenuTemplate(), [this](int command) { onCommand(command); });
    setMenuBar(bar);
    // The menu belongs to the frame: a click on it repaints the window like one on the caption.
    bar->installEventFilter(this);

    mPieChart = control<PieChartControl>(PieChart);
    mPieCaption = control<ColourLabel>(PieCaption);
    // The two controls are only pictures: the mouse over them is the window's.
    mPieChart->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPieCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Centred over the owner, or over the screen when the owner is hidden or minimised, and kept
    // inside the work area.
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size());
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    const bool overOwner = ownerWindow && ownerWindow->isVisible() && !ownerWindow->isMinimized();
    QPoint at = centredPosition(size(), overOwner ? ownerWindow->frameGeometry() : area);
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - height())));
    move(at);

    mStats = countDiagramLetters(mFullName);
    mPieCaption->setBackgroundColour(QColor(255, 0, 0), QColor(0, 0, 0), true)
        .setTextColour(QColor(255, 255, 255))
        .setFontSize(8);

    fitSurfaces();
}

void DiagramWindow::paintNow()
{
    show();
    runPaintSteps();
    update();
}

void DiagramWindow::whenPaintIsOver(std::function<void()> action)
{
    // A modal box cannot run inside a paint event; it follows straight after it.
    if (mInPaintEvent)
        QTimer::singleShot(0, this, std::move(action));
    else
        action();
}

void DiagramWindow::postClose()
{
    QTimer::singleShot(0, this, [this] { close(); });
}

void DiagramWindow::runPaintSteps()
{
    mLowColour = displayBitsPerPixel() <= 8;
    mStats = countDiagramLetters(mFullName);
    mPieChart->removeAllSlices();
    std::array<int, 10> angles{};

    if (mStats.total == 0) {
        if (!mEmptyReported) {
            mEmptyReported = true;
            whenPaintIsOver([this] { reportEmptyDiagram(); });
        }
        return;
    }
    for (int n = 1; n <= 9; ++n) {
        angles[n] = pieAngle(mStats, n);
        const NumberColour &c = NumberColours[n];
        mPieChart->addSlice(QColor(c.colour.red, c.colour.green, c.colour.blue),
                            QColor(c.textColour.red, c.textColour.green, c.textColour.blue), angles[n]);
    }

    mRenderer = DiagramRenderer(clientRect().size());
    mRenderer.setLowColour(mLowColour);
    const int c = mRenderer.cellSize();
    mCellSize = c;
    for (int n = 1; n <= 9; ++n)
        mCellRect[n] = mRenderer.cellRect(n);
    // The side panel reaches to the outer size of the window; it is only a place for the mouse.
    mCellRect[0] = edges(3 * c, 0, frameGeometry().width(), frameGeometry().height());
    fitSurfaces();
    // The same steps on the picture of the files and, on a finer screen, on the one shown.
    {
        DeviceContext dc(&mSurface);
        drawDiagram(dc);
    }
    if (!mDisplay.isNull()) {
        DeviceContext dc(&mDisplay);
        drawDiagram(dc);
    }

    if (mBitmapState == BitmapState::NotWritten && !writeFirstPaintBitmap()) return;
    if (mBitmapOnly) postClose();
}

void DiagramWindow::fitSurfaces()
{
    const QSize client = clientRect().size();
    if (mSurface.size() != client) {
        mSurface = QImage(client, QImage::Format_RGB32);
        mSurface.fill(palette().color(QPalette::Window));
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        mDisplay = QImage();
        return;
    }
    const QSize device(static_cast<int>(std::ceil(client.width() * ratio)),
                       static_cast<int>(std::ceil(client.height() * ratio)));
    if (mDisplay.size() != device || mDisplay.devicePixelRatio() != ratio) {
        mDisplay = QImage(device, QImage::Format_RGB32);
        mDisplay.setDevicePixelRatio(ratio);
        mDisplay.fill(palette().color(QPalette::Window));
    }
}

void DiagramWindow::drawDiagram(DeviceContext &dc)
{
    mRenderer.drawDiagram(dc, mStats, mMode);
    for (int n = 0; n <= 9; ++n)
        mOuterRingRect[n] = mRenderer.outerRingRect(n);
    mShownNumber = 0;
}

bool DiagramWindow::writeFirstPaintBitmap()
{
    const int bitsPerPixel = displayBitsPerPixel();
    if (bitsPerPixel <= 8) {
        // A window on such a display writes nothing, and the paint ends here.
        if (!mBitmapOnly) return false;
        writeLowColourPlaceholder();
        return true;
    }
    writeBitmap(captureDiagramBitmap(mSurface, bitsPerPixel));
    return true;
}

void DiagramWindow::writeBitmap(const DibImage &dib)
{
    QString path = mBitmapPath;
    if (path.isEmpty()) {
        enterDataFolder(); // made when missing; the path does not depend on it
        path = dataFolder() + QStringLiteral("/zvdiagram.bmp");
    }
    mBitmapResult = dib.writeBmp(path, false);
    if (mBitmapResult.ok()) {
        mBitmapState = BitmapState::Written;
    } else {
        mBitmapState = BitmapState::Failed;
        whenPaintIsOver([this, failure = mBitmapResult] { reportWriteFailure(failure); });
    }
}

void DiagramWindow::writeLowColourPlaceholder()
{
    const int bitsPerPixel = displayBitsPerPixel();
    auto message = [owner = QPointer<QWidget>(parentWidget())] { tellLowColourDisplay(owner); };
    whenPaintIsOver(message);
    writeBitmap(lowColourPlaceholder(clientRect().size(), bitsPerPixel));
}

void DiagramWindow::reportWriteFailure(const FileResult &failure)
{
    // The owner, not this window, carries the box: a temporary window may close meanwhile.
    tellBitmapNotWritten(parentWidget(), failure);
}

void DiagramWindow::reportEmptyDiagram()
{
    QPointer<DiagramWindow> guard(this);
    hide();
    MessageBoxDialog::run(cp1250::fromUtf8(EmptyDiagramText),
                          fromQString(QStringLiteral(ZV_PRODUCT_TITLE " - textová chyba uživatele")));
    if (guard) postClose();
}

void DiagramWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // What the hover drew is on the picture already; anything else is a real paint.
    const bool hoverOnly = !mHoverArea.isEmpty() && event->region().subtracted(QRegion(mHoverArea)).isEmpty();
    if (!hoverOnly) {
        mInPaintEvent = true;
        runPaintSteps();
        mInPaintEvent = false;
    }
    painter.drawImage(clientRect().topLeft(), shownSurface());
}

void DiagramWindow::mouseMoveEvent(QMouseEvent *event)
{
    hover(event->position().toPoint() - QPoint(0, clientTop()));
    TemplateDialog::mouseMoveEvent(event);
}

void DiagramWindow::hover(QPoint p)
{
    for (int i = 0; i <= 9; ++i)
        if (mCellRect[i].contains(p)) mHoveredNumber = i;
    const QRect panel = mRenderer.panelRect();
    int show = -1;
    if (mCellRect[0].contains(p) && mShownNumber != mHoveredNumber) show = 0;
    if (mCellRect[mHoveredNumber].contains(p) && mShownNumber != mHoveredNumber) show = mHoveredNumber;
    if (show < 0) return;
    {
        DeviceContext dc(&mSurface);
        mRenderer.drawPanel(dc, mStats, show);
    }
    if (!mDisplay.isNull()) {
        DeviceContext dc(&mDisplay);
        mRenderer.drawPanel(dc, mStats, show);
    }
    mShownNumber = show;
    showPanel(panel);
}

void DiagramWindow::showPanel(const QRect &panel)
{
    ++mPanelDrawings;
    mHoverArea = panel.translated(0, clientTop());
    repaint(mHoverArea);
    mHoverArea = QRect();
}

void DiagramWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        postClose();
        return;
    }
    TemplateDialog::mousePressEvent(event);
}

bool DiagramWindow::event(QEvent *event)
{
    // A press on the frame (moving the window by its caption) repaints the whole window. Where the
    // window manager keeps that press to itself, the move it makes stands for it.
    if (event->type() == QEvent::NonClientAreaMouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        update();
    if (event->type() == QEvent::Move && isVisible()) update();
    return TemplateDialog::event(event);
}

bool DiagramWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        update();
    return TemplateDialog::eventFilter(watched, event);
}

void DiagramWindow::onCommand(int command)
{
    switch (command) {
    case SaveAs:
        saveAs();
        break;
    case CloseWindow:
        postClose();
        break;
    case Print:
        // After the command has returned, as every command that opens a modal window: a screen
        // reader that pressed "&Tisk" gets its answer at once, not when the dialog closes.
        QMetaObject::invokeMethod(this, &DiagramWindow::openPrintDialog, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void DiagramWindow::saveAs()
{
    const QString path = saveFileName(this, QStringLiteral("zvdiagram.bmp"));
    if (path.isEmpty()) return;
    const int bitsPerPixel = displayBitsPerPixel();
    if (bitsPerPixel <= 8 && mBitmapOnly) {
        writeLowColourPlaceholder();
    } else if (bitsPerPixel <= 8) {
        messageBox(this, "Nelze uložit bitmapu, máte nastaveno jen 256 barev.", "Nelze uložit", mb::Ok);
        return;
    } else {
        // The picture as the window shows it now.
        const DibImage dib = captureDiagramBitmap(mSurface, bitsPerPixel);
        if (const FileResult written = dib.writeBmp(QFileInfo(path).absoluteFilePath(), true);
            !written.ok()) {
            // Told, and the window stays, so that another place can be chosen.
            reportWriteFailure(written);
            return;
        }
    }
    postClose();
}

void DiagramWindow::openPrintDialog()
{
    // The print dialog takes copies: counts[1..9], the mode, the full name and the birth date.
    FigureData figure;
    figure.fullName = mFullName;
    figure.birthDateText = mBirthDateText;
    figure.counts = mStats.counts;
    figure.counts[0] = 0;
    figure.mode = mMode;
    DiagramPrintDialog::run(figure, this);
}

DiagramWindow *openDiagramWindow(const PersonRecord &record, DiagramMode mode, QWidget *owner)
{
    const bool full = mode == DiagramMode::Full;
    if (const auto refusal = refusalOf(full ? Command::NameDiagram : Command::MaleFemaleDiagram, record)) {
        MessageBoxDialog::run(messageText(*refusal));
        return nullptr;
    }
    const std::string fullName = record.fullName();
    auto *window =
        new DiagramWindow(fullName, full ? record.birthDateText() : std::string(), mode, false, owner);
    window->setWindowTitle(toQString(fullName));
    window->show();
    window->setWindowTitle(toQString(fullName + ' ' + modeSubtitle(mode)));
    return window;
}

} // namespace zv
