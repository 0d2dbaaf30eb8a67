#pragma once
// The name diagram of one person: the 3 x 3 grid with a ring per letter and the links between
// neighbouring numbers, the side panel with the labels (the keywords and the count of a number while
// the mouse rests on its cell) and the pie chart of the shares.
//
// A modeless window that deletes itself when closed. It draws its client area into an off-screen
// picture, then shows that picture: every paint of the window runs the whole drawing again, while the
// hover only draws the side panel onto the picture and shows that area. Its first paint writes the
// picture of the diagram as "zvdiagram.bmp" into the data folder.
//
// The geometry is in pixels of the figure (logical pixels). On a screen of more than one device pixel
// per pixel the window keeps two pictures: one of one device pixel per pixel, the same on every screen,
// from which the files are written, and one at the screen's resolution, which it shows. Every drawing
// step runs on both. On an ordinary screen the two are one.
//
// The temporary window of the HTML export:
//     auto *window = new DiagramWindow(fullName, birthDateText, DiagramMode::Full, true, owner);
//     window->setWindowTitle(toQString(fullName) + QString::fromUtf8(" (dočasné okno pro tvorbu bitmapy)"));
//     window->paintNow();        // shows it and paints at once, also offscreen and before the window
//                                // system has exposed it; returns when the file has been written
//     if (window->bitmapState() == DiagramWindow::BitmapState::Written) ... copy dataFolder()/zvdiagram.bmp
// The window has then asked to be closed; it closes and deletes itself when control returns to the
// event loop, so keep no pointer to it past that (a QPointer tells). stats() is valid from the
// constructor on. A name without a countable letter writes no file: paintNow() hides the window, shows
// the empty-diagram message and closes it. A file that cannot be written is told in a box that names it
// and leaves bitmapState() Failed; the data folder may then still hold an older window's picture, so look
// at the state before copying the file.
#include "diagram/diagram_renderer.h"
#include "diagram/model/diagram_stats.h"
#include "diagram/model/diagram_tables.h"
#include "platform/dialog_template.h"
#include "platform/output_file.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <string>

namespace zv {

class ColourLabel;
class DibImage;
class DeviceContext;
class PieChartControl;
struct PersonRecord;

class DiagramWindow : public TemplateDialog {
    Q_OBJECT

  public:
    // Texts in Windows-1250. The owner is the main window (or none); the window is centred over it.
    DiagramWindow(std::string fullName, std::string birthDateText, DiagramMode mode, bool bitmapOnly,
                  QWidget *owner);

    const DiagramStats &stats() const { return mStats; }
    const std::string &fullName() const { return mFullName; }
    const std::string &birthDateText() const { return mBirthDateText; }
    DiagramMode mode() const { return mMode; }
    bool bitmapOnly() const { return mBitmapOnly; }

    // Shows the window and runs its paint at once, without waiting for the window system.
    void paintNow();

    // The bitmap of the first paint: not yet written, written, or its file could not be written.
    enum class BitmapState { NotWritten, Written, Failed };
    BitmapState bitmapState() const { return mBitmapState; }
    // Where the first paint writes its bitmap: "zvdiagram.bmp" in the data folder unless set here.
    // (The pictures written without a window come from OffscreenDiagram, drawn alike.)
    void setBitmapPath(const QString &path) { mBitmapPath = path; }
    // Why the first paint's file could not be written, when bitmapState() is Failed.
    const FileResult &bitmapResult() const { return mBitmapResult; }

    // The geometry of the last paint, in client coordinates (right = x() + width()).
    int cellSize() const { return mCellSize; }
    QRect cellRect(int n) const { return mCellRect[n]; } // 0: the side panel
    QRect outerRingRect(int n) const { return mOuterRingRect[n]; }
    // The cell last found under the mouse and the number whose details the panel shows (0: labels).
    int hoveredNumber() const { return mHoveredNumber; }
    int shownNumber() const { return mShownNumber; }
    // How often the hover has drawn the side panel since the window was opened.
    int panelDrawings() const { return mPanelDrawings; }
    // The client area as last drawn, controls aside, one pixel per pixel: the picture of the files.
    const QImage &surface() const { return mSurface; }
    // The same as the screen shows it, at the screen's device pixel ratio (surface() when that is 1).
    const QImage &shownSurface() const { return mDisplay.isNull() ? mSurface : mDisplay; }
    PieChartControl *pieChart() const { return mPieChart; }
    ColourLabel *pieCaption() const { return mPieCaption; }

    // The colours a display of 8 bits per pixel or fewer shows the diagram in.
    static inline const std::array<QColor, 17> &Palette = DiagramRenderer::Palette;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void onCommand(int command);
    void runPaintSteps();
    // Sizes the pictures to the client area and the screen's device pixel ratio.
    void fitSurfaces();
    void drawDiagram(DeviceContext &dc);
    void hover(QPoint p);
    void showPanel(const QRect &panel);
    bool writeFirstPaintBitmap();
    void writeLowColourPlaceholder();
    void reportEmptyDiagram();
    void writeBitmap(const DibImage &dib);
    void reportWriteFailure(const FileResult &failure);
    void saveAs();
    void openPrintDialog();
    void postClose();
    // Runs now when the paint may show a modal box, else once the paint is over.
    void whenPaintIsOver(std::function<void()> action);
    int clientTop() const { return clientRect().top(); }

    std::string mFullName;
    std::string mBirthDateText;
    DiagramMode mMode;
    bool mBitmapOnly;
    BitmapState mBitmapState = BitmapState::NotWritten;
    QString mBitmapPath;
    FileResult mBitmapResult;
    DiagramStats mStats;
    DiagramRenderer mRenderer{QSize()};
    int mCellSize = 0;
    std::array<QRect, 10> mCellRect{};
    std::array<QRect, 10> mOuterRingRect{};
    int mHoveredNumber = 0;
    int mShownNumber = 0;
    int mPanelDrawings = 0;
    QImage mSurface;
    QImage mDisplay; // at the screen's device pixel ratio; null while that is 1
    bool mInPaintEvent = false;
    bool mLowColour = false; // this paint maps its colours onto Palette
    QRect mHoverArea;        // the area a hover is showing, in widget coordinates
    bool mEmptyReported = false;
    PieChartControl *mPieChart = nullptr;
    ColourLabel *mPieCaption = nullptr;
};

// The main window's diagram commands: refuses with the program's message when no name is typed;
// otherwise opens a window for the person, titled with the full name and then with the mode's suffix.
// Returns the window, or nullptr when refused.
DiagramWindow *openDiagramWindow(const PersonRecord &record, DiagramMode mode, QWidget *owner);

} // namespace zv
