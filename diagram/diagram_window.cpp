#include "diagram/diagram_window.h"

#include "app/message_box_dialog.h"
#include "app/window_placement.h"
#include "controls/colour_label.h"
#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/person_record.h"
#include "diagram/dib_image.h"
#include "diagram/model/link_ends.h"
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

const std::array<QColor, 17> DiagramWindow::Palette = {
    QColor(0, 255, 0),   QColor(255, 153, 51), QColor(0, 255, 255),  QColor(128, 128, 128),
    QColor(0, 255, 0),   QColor(255, 0, 0),    QColor(255, 0, 255),  QColor(0, 190, 80),
    QColor(255, 255, 0), QColor(0, 190, 80),   QColor(255, 153, 51), QColor(70, 70, 70),
    QColor(0, 0, 255),   QColor(0, 0, 0),      QColor(0, 128, 0),    QColor(0, 0, 128),
    QColor(0, 128, 128)};

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor GridBackground(70, 70, 70);
const QColor CountColour(255, 128, 255);

const FontSpec DigitFont{QStringLiteral("Times New Roman"), 70, 400};
const FontSpec LabelFont{QStringLiteral("Arial"), 14, 400};
const FontSpec CountFont{QStringLiteral("Times New Roman"), 120, 400};

// Rectangles by their edges, right and bottom just outside, as the drawing is specified.
QRect edges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

QRect shrunk(const QRect &r, int by)
{
    return edges(r.x() + by, r.y() + by, r.x() + r.width() - by, r.y() + r.height() - by);
}

// The arrowhead at P2 of the line from P1: its tip three pixels beyond P2, ten long, ten wide.
void drawArrowHead(DeviceContext &dc, QPoint p1, QPoint p2)
{
    ArrowHead head;
    // Rings so large that both ends of a link meet leave no direction to point in.
    if (!arrowHead({p1.x(), p1.y()}, {p2.x(), p2.y()}, 3, 10, 5, head)) return;
    auto point = [](LinkPoint p) { return QPoint(p.x, p.y); };
    dc.polygon({point(head.tip), point(head.wing1), point(head.base), point(head.wing2), point(head.tip)});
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

QColor DiagramWindow::colour(QColor plain) const
{
    if (!mLowColour) return plain;
    // A palette-relative colour: the nearest of the window's own colours.
    QColor best = Palette.front();
    int bestDistance = std::numeric_limits<int>::max();
    for (const QColor &entry : Palette) {
        const int dr = entry.red() - plain.red(), dg = entry.green() - plain.green(),
                  db = entry.blue() - plain.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    return best;
}

QColor DiagramWindow::colour(Rgb rgb) const
{
    return colour(QColor(rgb.red, rgb.green, rgb.blue));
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

    const int c = clientRect().height() / 3;
    mCellSize = c;
    for (int n = 1; n <= 9; ++n) {
        const GridCell cell = cellOf(n);
        mCellRect[n] = QRect(cell.column * c, cell.row * c, c, c);
    }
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

    if (!mBitmapWritten && !writeFirstPaintBitmap()) return;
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
    const int w = clientRect().width();
    const int h = clientRect().height();
    const int c = mCellSize;
    mOuterRingRect.fill(QRect());
    dc.fillRect(QRect(0, 0, 3 * c, 3 * c), colour(GridBackground));
    {
        auto step = dc.scope();
        dc.selectPen(Pen::solid(5, colour(Black)));
        const QPoint lines[8][2] = {{{0, 0}, {0, 3 * c}},         {{0, 0}, {3 * c, 0}},
                                    {{0, c}, {3 * c, c}},         {{0, 2 * c}, {3 * c, 2 * c}},
                                    {{3 * c, 0}, {3 * c, 3 * c}}, {{0, 3 * c}, {3 * c, 3 * c}},
                                    {{c, 0}, {c, 3 * c}},         {{2 * c, 0}, {2 * c, 3 * c}}};
        for (const auto &line : lines) {
            dc.moveTo(line[0]);
            dc.lineTo(line[1]);
        }
    }
    {
        // Opaque on the default white: each digit stands on a white box the size of its text.
        auto step = dc.scope();
        dc.selectFont(DigitFont);
        for (int n : DrawingOrder) {
            dc.setTextColour(colour(NumberColours[n].colour));
            dc.drawText(QString::number(n), mCellRect[n], dt::Center | dt::VCenter | dt::SingleLine);
        }
    }
    {
        auto step = dc.scope();
        dc.selectBrush(Brush::solid(colour(Blue)));
        dc.rectangle(3 * c, 0, w, h);
    }
    drawLabels(dc);
    {
        auto step = dc.scope();
        dc.selectBrush(Brush::hollowBrush());
        for (int n = 1; n <= 9; ++n) {
            const int count = mStats.counts[n];
            if (count <= 0) continue;
            auto ring = [&](int shrink) {
                const QRect r = shrunk(mCellRect[n], shrink);
                dc.ellipse(r);
                mOuterRingRect[n] = shrunk(r, -4);
            };
            if (count <= 9) {
                dc.selectPen(Pen::solid(2, colour(Blue)));
                for (int j = 1; j <= count; ++j)
                    ring(45 - 4 * j);
            } else {
                const Rings rings = ringsOf(count);
                dc.selectPen(Pen::solid(3, colour(Red)));
                for (int k = 1; k <= rings.tens; ++k)
                    ring(45 - 4 * k);
                dc.selectPen(Pen::solid(2, colour(Blue)));
                for (int j = 1; j <= rings.units; ++j)
                    ring(44 - 4 * (rings.tens + j));
            }
        }
    }
    mShownNumber = 0;
    // The labels left the background transparent: the gaps of the dotted links show what lies below.
    dc.setBackgroundMode(BackgroundMode::Transparent);
    for (const DiagramLink &link : DiagramLinkTable)
        if (linkVisible(mStats, mMode, link)) drawLink(dc, link);
}

void DiagramWindow::drawLabels(DeviceContext &dc)
{
    auto step = dc.scope();
    dc.selectFont(LabelFont);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(colour(Yellow));
    for (int n = 1; n <= 9; ++n)
        dc.textOut(3 * mCellSize + 5, 15 * (n - 1), numberLabels()[n]);
}

void DiagramWindow::drawLink(DeviceContext &dc, const DiagramLink &link)
{
    const QRect &ringA = mOuterRingRect[link.a];
    const QRect &ringB = mOuterRingRect[link.b];
    const LinkEnds line = linkEnds({ringA.x(), ringA.y(), ringA.width(), ringA.height()},
                                   {ringB.x(), ringB.y(), ringB.width(), ringB.height()});
    const QPoint s(line.start.x, line.start.y);
    const QPoint e(line.end.x, line.end.y);
    const QColor linkColour = colour(link.colour);
    auto step = dc.scope();
    dc.selectPen(link.dotted() ? Pen::dotted(linkColour) : Pen::insideFrame(2, linkColour));
    dc.moveTo(s);
    dc.lineTo(e);

    const ArrowEnds ends = arrowEnds(mStats, link);
    dc.selectPen(Pen::solid(1, linkColour));
    dc.selectBrush(Brush::solid(linkColour));
    if (ends.atB) drawArrowHead(dc, s, e);
    if (ends.atA) drawArrowHead(dc, e, s);
}

bool DiagramWindow::writeFirstPaintBitmap()
{
    const int bitsPerPixel = displayBitsPerPixel();
    if (bitsPerPixel <= 8) {
        // A window on such a display writes nothing, and the paint ends here.
        if (!mBitmapOnly) return false;
        writeLowColourPlaceholder();
        mBitmapWritten = true;
        return true;
    }
    const DibImage dib = captureDiagramBitmap(mSurface, bitsPerPixel);
    QString path = mBitmapPath;
    if (path.isEmpty()) {
        enterDataFolder();
        path = QStringLiteral("zvdiagram.bmp");
    }
    mBitmapWritten = true;
    if (dib.writeBmpFile(path)) {
        mBitmapState = BitmapState::Written;
    } else {
        mBitmapState = BitmapState::Failed;
        const QString shown = QFileInfo(path).absoluteFilePath();
        whenPaintIsOver([this, shown] { reportWriteFailure(shown); });
    }
    return true;
}

void DiagramWindow::writeLowColourPlaceholder()
{
    const int bitsPerPixel = displayBitsPerPixel();
    auto message = [owner = QPointer<QWidget>(parentWidget())] {
        messageBox(owner,
                   "Máte nastaveno prostředí na zobrazování 256 barev. Diagramy jména nebudou v HTML "
                   "stránce zobrazeny. Přepněte se radši do vícebarevného prostředí, můžete-li. V "
                   "některé z dalších verzí programu už tento nedostatek zřejmě nebude.",
                   "Malá barevná hloubka", mb::Ok);
    };
    whenPaintIsOver(message);
    const DibImage dib = lowColourPlaceholder(clientRect().size(), bitsPerPixel);
    QString path = mBitmapPath;
    if (path.isEmpty()) {
        enterDataFolder();
        path = QStringLiteral("zvdiagram.bmp");
    }
    if (dib.writeBmpFile(path)) {
        mBitmapState = BitmapState::Written;
    } else {
        mBitmapState = BitmapState::Failed;
        const QString shown = QFileInfo(path).absoluteFilePath();
        whenPaintIsOver([this, shown] { reportWriteFailure(shown); });
    }
}

void DiagramWindow::reportWriteFailure(const QString &path)
{
    // The owner, not this window, carries the box: a temporary window may close meanwhile.
    messageBox(parentWidget(),
               QStringLiteral("Bitmapu diagramu se nepodařilo zapsat do souboru\n%1").arg(path),
               QStringLiteral("Nelze uložit"), mb::Ok | mb::IconExclamation);
}

void DiagramWindow::reportEmptyDiagram()
{
    QPointer<DiagramWindow> guard(this);
    hide();
    MessageBoxDialog::run(cp1250::fromUtf8(EmptyDiagramText),
                          fromQString(QStringLiteral("Zorvandel v1.0 - textová chyba uživatele")));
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
    const int c = mCellSize;
    const QRect panel = edges(3 * c, 0, clientRect().width(), clientRect().height() * 2 / 3);
    int show = -1;
    if (mCellRect[0].contains(p) && mShownNumber != mHoveredNumber) show = 0;
    if (mCellRect[mHoveredNumber].contains(p) && mShownNumber != mHoveredNumber) show = mHoveredNumber;
    if (show < 0) return;
    {
        DeviceContext dc(&mSurface);
        drawPanel(dc, panel, show);
    }
    if (!mDisplay.isNull()) {
        DeviceContext dc(&mDisplay);
        drawPanel(dc, panel, show);
    }
    mShownNumber = show;
    showPanel(panel);
}

void DiagramWindow::drawPanel(DeviceContext &dc, const QRect &panel, int number)
{
    dc.selectPen(Pen::null());
    dc.selectBrush(Brush::solid(colour(Blue)));
    dc.rectangle(panel);
    if (number == 0) {
        drawLabels(dc);
        return;
    }
    const int c = mCellSize;
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(colour(Lime));
    dc.selectFont(LabelFont);
    dc.drawText(numberKeywords()[number], edges(3 * c, 0, clientRect().width(), clientRect().height()),
                dt::Left | dt::Top | dt::WordBreak);
    dc.selectFont(CountFont);
    dc.setTextColour(colour(CountColour));
    dc.drawText(QString::number(mStats.counts[number]), edges(3 * c, c, 4 * c, 2 * c),
                dt::Center | dt::VCenter | dt::SingleLine);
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
        if (!dib.writeBmpFile(path)) {
            // Told, and the window stays, so that another place can be chosen.
            reportWriteFailure(QFileInfo(path).absoluteFilePath());
            return;
        }
    }
    postClose();
}

void DiagramWindow::openPrintDialog()
{
    // The print dialog takes copies: counts[1..9], the mode, the full name and the birth date.
    FigureData data;
    data.fullName = mFullName;
    data.birthDateText = mBirthDateText;
    data.counts = mStats.counts;
    data.counts[0] = 0;
    data.mode = mMode;
    DiagramPrintDialog::run(data, this);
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
    window->setWindowTitle(
        toQString(fullName) +
        QString::fromUtf8(full ? " (úplný diagram jména)" : " (zobrazení sil mužských a ženských čísel)"));
    return window;
}

} // namespace zv
