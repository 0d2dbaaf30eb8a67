#pragma once
// Drawing with the meaning the program's pictures were designed for, over QPainter.
//
// One drawing routine serves a window, a bitmap (QImage) and a printer. Coordinates are device pixels
// (logical unit = pixel). The differences from QPainter's own meaning:
// - rectangles, ellipses and pies cover the pixels of their bounding box without its right and bottom
//   edge: rectangle(10, 10, 20, 20) fills columns 10..19 and rows 10..19;
// - a rectangle's brush fills the inside of its outline, which lies on the last column and row: with
//   the null pen, rectangle(10, 10, 20, 20) fills only columns 10..18 and rows 10..18;
// - a one-pixel line leaves out its end point; wider lines have round ends and are centred on the line;
// - an inside-frame pen keeps the outline of a rectangle or ellipse inside its bounding box;
// - a polygon fills the pixels whose own point lies inside, its right and bottom edges left out; a
//   pixel on the radial line between two pie slices belongs to the slice below (or right of) it;
// - a positive font height is the character cell (ascent + descent), a negative one the em size;
// - text is drawn in the text colour, on a box of the background colour when the background mode is
//   opaque; nothing is antialiased.
// A QRect given for a figure is the pixel area it covers: its right edge is x() + width().
// A widget is painted on only inside its paintEvent, as QPainter allows.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

namespace zv {

struct Pen {
    enum class Style { Solid, Dot, Null, InsideFrame };
    Style style = Style::Solid;
    int width = 1;
    QColor colour = Qt::black;

    static Pen solid(int width, QColor colour) { return {Style::Solid, width, colour}; }
    // Three pixels on, three off; only for one-pixel pens (a wider dotted pen draws solid).
    static Pen dotted(QColor colour) { return {Style::Dot, 1, colour}; }
    static Pen null() { return {Style::Null, 0, Qt::black}; }
    static Pen insideFrame(int width, QColor colour) { return {Style::InsideFrame, width, colour}; }
    bool operator==(const Pen &) const = default;
};

struct Brush {
    bool hollow = false;
    QColor colour = Qt::white;

    static Brush solid(QColor colour) { return {false, colour}; }
    static Brush hollowBrush() { return {true, Qt::white}; }
    bool operator==(const Brush &) const = default;
};

// A font as the program asks for it: face, cell height (or negative em size), weight 100..900.
struct FontSpec {
    QString face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;

    // A size in points on a device of the given resolution: the em size points * dpi / 72.
    static FontSpec points(const QString &face, double points, int dpi = 96, int weight = 400,
                           bool italic = false);
    bool operator==(const FontSpec &) const = default;
};

// The font installed for a face the program names ("Times New Roman" -> "Liberation Serif", ...).
QString substituteFace(const QString &face);
// The em size in pixels for a FontSpec height: a positive height is the cell height of that face.
double emPixelsForHeight(const FontSpec &fontSpec);
// The QFont for a FontSpec: its em size in whole pixels, no antialiasing. Also serves widgets' fonts.
QFont makeFont(const FontSpec &fontSpec);

enum class BackgroundMode { Transparent, Opaque };

// Flags of drawText.
namespace dt {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Top = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4; // with SingleLine only
inline constexpr unsigned Bottom = 0x8;  // with SingleLine only
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned SingleLine = 0x20;
inline constexpr unsigned NoClip = 0x100;   // without it the text is clipped to the rectangle
inline constexpr unsigned CalcRect = 0x400; // measure only: the rectangle's right and bottom are set
inline constexpr unsigned NoPrefix = 0x800; // without it "&x" underlines x and "&&" shows "&"
} // namespace dt

// Where textOut's point lies on the text.
namespace ta {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Top = 0x0;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned Center = 0x6;
inline constexpr unsigned Bottom = 0x8;
inline constexpr unsigned Baseline = 0x18;
} // namespace ta

// A text in the program's code page, Windows-1250, named as such where it is drawn: a std::string or a
// UTF-8 literal cannot be taken for one by mistake.
//     dc.textOut(x, y, Cp1250Text(record.fullName()));
class Cp1250Text {
  public:
    constexpr explicit Cp1250Text(std::string_view bytes) : mBytes(bytes) {}
    constexpr std::string_view bytes() const { return mBytes; }

  private:
    std::string_view mBytes;
};

struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0; // ascent + descent, also the line distance of drawText
    int externalLeading = 0;
    int averageCharWidth = 0;
};

class DeviceContext {
  public:
    // Paints on the device with a painter of its own, ended when the context is destroyed.
    explicit DeviceContext(QPaintDevice *device);
    // Paints through an active painter; its state is restored when the context is destroyed.
    explicit DeviceContext(QPainter &painter);
    ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;

    QPainter &painter() { return *mPainter; }
    QPaintDevice *device() const;
    int width() const; // the device's width and height in pixels
    int height() const;
    int bitsPerPixel() const; // of a window: the display's depth
    int dpiY() const;

    // Selection. Each select returns what was selected before.
    Pen selectPen(const Pen &pen);
    Brush selectBrush(const Brush &brush);
    FontSpec selectFont(const FontSpec &font);
    const Pen &pen() const { return mState.pen; }
    const Brush &brush() const { return mState.brush; }
    const FontSpec &font() const { return mState.font; }
    QColor setTextColour(QColor colour);
    QColor setBackgroundColour(QColor colour);
    BackgroundMode setBackgroundMode(BackgroundMode mode);
    unsigned setTextAlign(unsigned align);
    QColor textColour() const { return mState.textColour; }
    QColor backgroundColour() const { return mState.backgroundColour; }
    BackgroundMode backgroundMode() const { return mState.backgroundMode; }

    // Moves the origin: logical (0, 0) lands on the given device point. Returns the old origin.
    QPoint setViewportOrigin(QPoint origin);
    // Clipping to a rectangle in logical coordinates; an empty optional removes the clip.
    void setClipRect(std::optional<QRect> rect);

    // A drawing step: everything selected or set inside it (pen, brush, font, colours, modes, text
    // alignment, origin, clip) is restored when the scope ends. The current position stays.
    class Scope {
      public:
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

      private:
        friend class DeviceContext;
        explicit Scope(DeviceContext &dc);
        DeviceContext &mDc;
        struct SavedState;
        std::unique_ptr<SavedState> mSaved;
    };
    [[nodiscard]] Scope scope() { return Scope(*this); }

    // Lines with the current pen, from the current position.
    void moveTo(int x, int y) { mPosition = {x, y}; }
    void moveTo(QPoint p) { mPosition = p; }
    void lineTo(int x, int y);
    void lineTo(QPoint p) { lineTo(p.x(), p.y()); }
    QPoint currentPosition() const { return mPosition; }

    // Figures: outlined with the pen, filled with the brush.
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(const QRect &area)
    {
        rectangle(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
    }
    void ellipse(int left, int top, int right, int bottom);
    void ellipse(const QRect &area)
    {
        ellipse(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
    }
    // The sector of the ellipse in the box from the radial line through (x1, y1) counter-clockwise to
    // the radial line through (x2, y2). Equal directions give the whole ellipse.
    void pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    // Filled with alternate winding; the outline passes through every vertex pixel.
    void polygon(const std::vector<QPoint> &points);

    // Fills without outline. fillRect uses the colour given; opaqueRect the background colour;
    // fillSolidRect makes the colour the background colour first (it stays so afterwards).
    void fillRect(const QRect &area, QColor colour);
    void opaqueRect(const QRect &area);
    void fillSolidRect(const QRect &area, QColor colour);
    void frameRect(const QRect &area, QColor colour); // one-pixel frame inside the area
    void draw3dRect(const QRect &area, QColor topLeft, QColor bottomRight);
    void drawFocusRect(const QRect &area); // dotted, every other pixel inverted
    void setPixel(int x, int y, QColor colour);
    void drawImage(QPoint topLeft, const QImage &image);
    void drawImage(const QRect &target, const QImage &image);

    // Text: QString (a literal is UTF-8) or the program's Windows-1250 texts as Cp1250Text.
    void textOut(int x, int y, const QString &text);
    void textOut(int x, int y, Cp1250Text text);
    // Returns the height of the text, or with VCenter/Bottom the offset of its bottom from the
    // rectangle's top. With dt::CalcRect nothing is drawn and the rectangle gets the text's size.
    int drawText(const QString &text, QRect &rect, unsigned flags);
    int drawText(const QString &text, const QRect &rect, unsigned flags);
    int drawText(Cp1250Text text, const QRect &rect, unsigned flags);
    QSize textExtent(const QString &text) const; // one line, no prefix handling
    QSize textExtent(Cp1250Text text) const;
    TextMetrics textMetrics() const;
    const QFont &qfont() const
    {
        ensureFont();
        return mState.qfont;
    }

  private:
    struct State {
        Pen pen;
        Brush brush;
        FontSpec font;
        QColor textColour = Qt::black;
        QColor backgroundColour = Qt::white;
        BackgroundMode backgroundMode = BackgroundMode::Opaque;
        unsigned textAlign = ta::Left | ta::Top;
        QFont qfont;
        // The QFont of `font` is made when text first needs it: a picture without text of a font
        // (or of the device's default font) never loads that font.
        bool qfontPending = true;
        QPoint origin;
        std::optional<QRect> clip;
    };

    void init();
    void applyState();
    // Makes the selected font's QFont, when still pending, and gives it to the painter.
    void ensureFont() const;
    void plotLine(QPoint from, QPoint to, bool dotted);
    void plotPixels(const QPolygon &pixels, QColor colour);
    void drawTextLine(int x, int y, const QString &line, int underlineIndex);

    std::unique_ptr<QPainter> mOwnPainter;
    QPainter *mPainter = nullptr;
    bool mSavedPainter = false;
    QTransform mBaseTransform;
    bool mBaseHasClip = false;
    QRegion mBaseClip;
    State mState;
    QPoint mPosition;
};

} // namespace zv
