#include "platform/device_context.h"

#include "platform/display.h"
#include "platform/mul_div.h"
#include "platform/qt_text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

namespace zv {

// ---- fonts ----

FontSpec FontSpec::points(const QString &face, double points, int dpi, int weight, bool italic)
{
    FontSpec fontSpec;
    fontSpec.face = face;
    // Tenths of a point, as the size is usually given, to pixels: the em size, hence negative.
    fontSpec.height = -std::abs(mulDiv(static_cast<int>(std::lround(points * 10)), dpi, 720));
    fontSpec.weight = weight;
    fontSpec.italic = italic;
    return fontSpec;
}

QString substituteFace(const QString &face)
{
    const QString f = face.trimmed();
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Times"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    // A widget's font names the installed face already; described again from the widget, it stays.
    for (const char *installed : {"Liberation Serif", "Liberation Mono", "Liberation Sans"})
        if (f.compare(QLatin1String(installed), Qt::CaseInsensitive) == 0) return QLatin1String(installed);
    // "Arial", "MS Sans Serif", "MS Shell Dlg", "System" and the default face.
    return QStringLiteral("Liberation Sans");
}

namespace {

// (ascent + descent) / em of a face, measured once per face and style.
double cellPerEm(const QString &family, int weight, bool italic)
{
    static std::mutex lock;
    static QHash<QString, double> cache;
    const QString key =
        family + QLatin1Char('/') + QString::number(weight) + (italic ? QStringLiteral("/i") : QString());
    std::lock_guard guard(lock);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    constexpr int probe = 2048;
    QFont font(family);
    font.setPixelSize(probe);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    const QRawFont raw = QRawFont::fromFont(font);
    double ratio = raw.isValid() ? (raw.ascent() + raw.descent()) / probe : 0.0;
    if (ratio <= 0.0) ratio = 1.15; // a plausible cell for a face that cannot be measured
    cache.insert(key, ratio);
    return ratio;
}

constexpr int defaultCellHeight = 16; // the device's default font

} // namespace

double emPixelsForHeight(const FontSpec &fontSpec)
{
    if (fontSpec.height < 0) return -fontSpec.height;
    const int cell = fontSpec.height == 0 ? defaultCellHeight : fontSpec.height;
    return cell / cellPerEm(substituteFace(fontSpec.face), fontSpec.weight, fontSpec.italic);
}

QFont makeFont(const FontSpec &fontSpec)
{
    QFont font(substituteFace(fontSpec.face));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixelsForHeight(fontSpec)))));
    font.setWeight(QFont::Weight(std::clamp(fontSpec.weight == 0 ? 400 : fontSpec.weight, 100, 900)));
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    // Full hinting rounds every glyph advance to whole pixels, as GDI lays text out, so that widths
    // add up character by character (89 spaces of a 5-pixel space are 445 pixels, not 401).
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// ---- the context ----

struct DeviceContext::Scope::SavedState {
    State state;
};

DeviceContext::Scope::Scope(DeviceContext &dc)
    : mDc(dc), mSaved(std::make_unique<SavedState>(SavedState{dc.mState}))
{
}

DeviceContext::Scope::~Scope()
{
    mDc.mState = std::move(mSaved->state);
    mDc.applyState();
}

DeviceContext::DeviceContext(QPaintDevice *device)
    : mOwnPainter(std::make_unique<QPainter>(device)), mPainter(mOwnPainter.get())
{
    init();
}

DeviceContext::DeviceContext(QPainter &painter) : mPainter(&painter), mSavedPainter(true)
{
    mPainter->save();
    init();
}

DeviceContext::~DeviceContext()
{
    if (mSavedPainter)
        mPainter->restore();
    else if (mOwnPainter->isActive())
        mOwnPainter->end();
}

void DeviceContext::init()
{
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    mPainter->setRenderHint(QPainter::TextAntialiasing, false);
    mPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    mBaseTransform = mPainter->transform();
    mBaseHasClip = mPainter->hasClipping();
    if (mBaseHasClip) mBaseClip = mPainter->clipRegion();
    // The device's defaults: black hairline pen, white brush, the bold system font, black text on an
    // opaque white background.
    mState.font = FontSpec{QStringLiteral("System"), defaultCellHeight, 700, false, false};
    mState.qfontPending = true;
    applyState();
}

void DeviceContext::ensureFont() const
{
    // The QFont is a cache of the selected FontSpec, made on first use even in a measuring call.
    auto *self = const_cast<DeviceContext *>(this);
    if (!self->mState.qfontPending) return;
    self->mState.qfont = makeFont(mState.font);
    self->mState.qfontPending = false;
    self->mPainter->setFont(mState.qfont);
}

void DeviceContext::applyState()
{
    mPainter->setTransform(mBaseTransform);
    if (mBaseHasClip)
        mPainter->setClipRegion(mBaseClip);
    else
        mPainter->setClipping(false);
    mPainter->setTransform(QTransform::fromTranslate(mState.origin.x(), mState.origin.y()) * mBaseTransform);
    if (mState.clip) mPainter->setClipRect(*mState.clip, mBaseHasClip ? Qt::IntersectClip : Qt::ReplaceClip);
    if (!mState.qfontPending) mPainter->setFont(mState.qfont);
}

QPaintDevice *DeviceContext::device() const
{
    return mPainter->device();
}

int DeviceContext::width() const
{
    return device() ? device()->width() : 0;
}

int DeviceContext::height() const
{
    return device() ? device()->height() : 0;
}

int DeviceContext::bitsPerPixel() const
{
    const QPaintDevice *d = device();
    if (!d || d->devType() == QInternal::Widget || d->devType() == QInternal::Pixmap)
        return displayBitsPerPixel();
    return d->depth();
}

int DeviceContext::dpiY() const
{
    return device() ? device()->logicalDpiY() : 96;
}

Pen DeviceContext::selectPen(const Pen &pen)
{
    return std::exchange(mState.pen, pen);
}

Brush DeviceContext::selectBrush(const Brush &brush)
{
    return std::exchange(mState.brush, brush);
}

FontSpec DeviceContext::selectFont(const FontSpec &font)
{
    FontSpec old = std::exchange(mState.font, font);
    mState.qfontPending = true;
    return old;
}

QColor DeviceContext::setTextColour(QColor colour)
{
    return std::exchange(mState.textColour, colour);
}

QColor DeviceContext::setBackgroundColour(QColor colour)
{
    return std::exchange(mState.backgroundColour, colour);
}

BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode mode)
{
    return std::exchange(mState.backgroundMode, mode);
}

unsigned DeviceContext::setTextAlign(unsigned align)
{
    return std::exchange(mState.textAlign, align);
}

QPoint DeviceContext::setViewportOrigin(QPoint origin)
{
    const QPoint old = std::exchange(mState.origin, origin);
    applyState();
    return old;
}

void DeviceContext::setClipRect(std::optional<QRect> rect)
{
    mState.clip = rect;
    applyState();
}

// ---- lines ----

namespace {

// The pen's centre line passes through pixel centres for odd widths and along pixel edges for even
// ones, so a band of width w covers exactly w rows (or columns) of a straight line.
double penOffset(int width)
{
    return width % 2 ? 0.5 : 0.0;
}

QPainterPath strokeOf(const QPainterPath &centre, int width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre);
}

} // namespace

void DeviceContext::plotLine(QPoint from, QPoint to, bool dotted)
{
    // Bresenham's walk from 'from' towards 'to'; the end point itself is left out.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    QPolygon ink, gaps;
    ink.reserve(std::max(dx, -dy));
    for (int i = 0; x != to.x() || y != to.y(); ++i) {
        if (!dotted || (i % 6) < 3)
            ink << QPoint(x, y);
        else
            gaps << QPoint(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    plotPixels(ink, mState.pen.colour);
    if (mState.backgroundMode == BackgroundMode::Opaque) plotPixels(gaps, mState.backgroundColour);
}

void DeviceContext::plotPixels(const QPolygon &pixels, QColor colour)
{
    if (pixels.isEmpty()) return;
    const QPaintEngine *engine = mPainter->paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster && mPainter->device()->devicePixelRatio() == 1.0) {
        // On a bitmap a hairline point is exactly its pixel (on a finer screen it would be a fraction of it).
        mPainter->setPen(QPen(colour, 0));
        mPainter->drawPoints(pixels);
        return;
    }
    // Elsewhere (a printer, a screen of more than one device pixel per pixel) as small squares,
    // neighbours in a row joined.
    QRect run(pixels.front(), QSize(1, 1));
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const QPoint p = pixels[i];
        if (p.y() == run.y() && (p.x() == run.x() + run.width() || p.x() == run.x() - 1)) {
            run = run.united(QRect(p, QSize(1, 1)));
            continue;
        }
        mPainter->fillRect(run, colour);
        run = QRect(p, QSize(1, 1));
    }
    mPainter->fillRect(run, colour);
}

void DeviceContext::lineTo(int x, int y)
{
    const QPoint from = mPosition;
    const QPoint to(x, y);
    mPosition = to;
    const Pen &pen = mState.pen;
    if (pen.style == Pen::Style::Null) return;
    if (pen.width <= 1) {
        plotLine(from, to, pen.style == Pen::Style::Dot);
        return;
    }
    if (from == to) return;
    const double o = penOffset(pen.width);
    QPainterPath centre(QPointF(from.x() + o, from.y() + o));
    centre.lineTo(to.x() + o, to.y() + o);
    mPainter->fillPath(strokeOf(centre, pen.width), pen.colour);
}

// ---- figures ----

void DeviceContext::rectangle(int left, int top, int right, int bottom)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const QRect box(left, top, right - left, bottom - top);
    // The brush fills the inside of the outline's path, which runs through the box's last column and
    // row; the pen then covers the path. Without a pen that column and row stay as they were.
    if (!mState.brush.hollow) mPainter->fillRect(box.adjusted(0, 0, -1, -1), mState.brush.colour);
    const Pen &pen = mState.pen;
    if (pen.style == Pen::Style::Null) return;
    if (pen.style == Pen::Style::Dot && pen.width <= 1) {
        const QPoint keep = mPosition;
        const QPoint corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
        for (int i = 0; i < 4; ++i)
            plotLine(corners[i], corners[(i + 1) % 4], true);
        mPosition = keep;
        return;
    }
    const int w = std::max(1, pen.width);
    if (pen.style == Pen::Style::InsideFrame) {
        const int wx = std::min(w, box.width());
        const int wy = std::min(w, box.height());
        mPainter->fillRect(QRect(left, top, box.width(), wy), pen.colour);
        mPainter->fillRect(QRect(left, bottom - wy, box.width(), wy), pen.colour);
        mPainter->fillRect(QRect(left, top, wx, box.height()), pen.colour);
        mPainter->fillRect(QRect(right - wx, top, wx, box.height()), pen.colour);
        return;
    }
    // A centred pen: the band of width w around the outermost pixels of the box, its even widths
    // leaning to the top left.
    const int s = w / 2;
    const int outerWidth = box.width() - 1 + w;
    const int outerHeight = box.height() - 1 + w;
    mPainter->fillRect(QRect(left - s, top - s, outerWidth, w), pen.colour);
    mPainter->fillRect(QRect(left - s, bottom - 1 - s, outerWidth, w), pen.colour);
    mPainter->fillRect(QRect(left - s, top - s, w, outerHeight), pen.colour);
    mPainter->fillRect(QRect(right - 1 - s, top - s, w, outerHeight), pen.colour);
}

namespace {

QRectF grown(const QRectF &r, double by)
{
    // QPainter fills a pixel when its centre lies inside. A curve that passes exactly through pixel
    // centres would leave the choice to its rounding; grown by a hair, such pixels count as inside on
    // every side alike, so a figure stays symmetric.
    return r.adjusted(-by, -by, by, by);
}

constexpr double tieBreak = 1.0 / 64;

// The two ellipses that bound the pen's ring on an ellipse inscribed in box: centred on the
// outermost pixels for a normal pen, inside the box for an inside-frame pen.
std::pair<QRectF, QRectF> ringBounds(const QRectF &box, const Pen &pen)
{
    const int w = std::max(1, pen.width);
    const QRectF centre = pen.style == Pen::Style::InsideFrame ? grown(box, -w / 2.0) : grown(box, -0.5);
    return {grown(centre, w / 2.0 + tieBreak), grown(centre, -w / 2.0 + tieBreak)};
}

QPainterPath ellipseRing(const QRectF &box, const Pen &pen)
{
    const auto [outer, inner] = ringBounds(box, pen);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(outer);
    if (inner.width() > 0 && inner.height() > 0) ring.addEllipse(inner);
    return ring;
}

QPainterPath ellipseArea(const QRectF &box)
{
    QPainterPath area;
    area.addEllipse(grown(box, tieBreak));
    return area;
}

double angleOf(QPointF centre, QPoint p)
{
    // Degrees counter-clockwise from three o'clock as seen on the screen (y grows downwards), taken
    // from the centre of the pixel p.
    return std::atan2(-(p.y() + 0.5 - centre.y()), p.x() + 0.5 - centre.x()) * 180.0 / std::numbers::pi;
}

} // namespace

void DeviceContext::ellipse(int left, int top, int right, int bottom)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const QRectF box(left, top, right - left, bottom - top);
    if (!mState.brush.hollow) mPainter->fillPath(ellipseArea(box), mState.brush.colour);
    if (mState.pen.style != Pen::Style::Null)
        mPainter->fillPath(ellipseRing(box, mState.pen), mState.pen.colour);
}

void DeviceContext::pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const QRectF box(left, top, right - left, bottom - top);
    const QPointF centre = box.center();
    // QPainterPath measures an elliptic arc by the angle of the circle it is stretched from; the
    // radial lines give true directions.
    auto onEllipse = [&](double direction) {
        const double r = direction * std::numbers::pi / 180.0;
        return std::atan2(box.width() * std::sin(r), box.height() * std::cos(r)) * 180.0 / std::numbers::pi;
    };
    const double start = onEllipse(angleOf(centre, {x1, y1}));
    double sweep = onEllipse(angleOf(centre, {x2, y2})) - start;
    while (sweep <= 0.0)
        sweep += 360.0;
    while (sweep > 360.0)
        sweep -= 360.0;

    // The sector runs from a tip a hair above and left of the centre along the arc: pixels on a
    // radial line then belong to the slice below or right of it, and neighbouring slices neither
    // overlap nor leave a gap.
    const bool whole = sweep >= 360.0;
    const QPointF tip = centre - QPointF(1.0 / 32, 1.0 / 32);
    if (!mState.brush.hollow) {
        if (whole) {
            mPainter->fillPath(ellipseArea(box), mState.brush.colour);
        } else {
            QPainterPath sector(tip);
            sector.arcTo(grown(box, tieBreak), start, sweep);
            sector.closeSubpath();
            mPainter->fillPath(sector, mState.brush.colour);
        }
    }
    const Pen &pen = mState.pen;
    if (pen.style == Pen::Style::Null) return;
    if (whole) {
        mPainter->fillPath(ellipseRing(box, pen), pen.colour);
    } else {
        // The arc: the pen's ring between the two directions.
        const auto [outer, inner] = ringBounds(box, pen);
        QPainterPath arc;
        arc.arcMoveTo(outer, start);
        arc.arcTo(outer, start, sweep);
        if (inner.width() > 0 && inner.height() > 0)
            arc.arcTo(inner, start + sweep, -sweep);
        else
            arc.lineTo(centre);
        arc.closeSubpath();
        mPainter->fillPath(arc, pen.colour);
    }
    // The two radial lines run from the centre to where the pen's centre line meets each direction.
    const QRectF mid =
        pen.style == Pen::Style::InsideFrame ? grown(box, -std::max(1, pen.width) / 2.0) : grown(box, -0.5);
    auto onArc = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        return QPointF(centre.x() + mid.width() / 2 * std::cos(r),
                       centre.y() - mid.height() / 2 * std::sin(r));
    };
    const QPointF a = onArc(start);
    const QPointF b = onArc(start + sweep);
    if (pen.width <= 1) {
        auto pixel = [](QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); };
        const QPoint c = pixel(centre);
        for (const QPoint end : {pixel(a), pixel(b)}) {
            plotLine(c, end, false);
            mPainter->fillRect(QRect(end, QSize(1, 1)), pen.colour);
        }
    } else {
        QPainterPath radials(a);
        radials.lineTo(centre);
        radials.lineTo(b);
        mPainter->fillPath(strokeOf(radials, pen.width), pen.colour);
    }
}

void DeviceContext::polygon(const std::vector<QPoint> &points)
{
    if (points.size() < 2) return;
    if (!mState.brush.hollow && points.size() >= 3) {
        // A pixel is filled when its own point lies inside, the right and bottom edges excluded: the
        // outline is moved by just under half a pixel, since QPainter tests the pixel centres.
        const QPointF shift(0.5 - 1.0 / 32, 0.5 - 1.0 / 32);
        QPainterPath area;
        area.setFillRule(Qt::OddEvenFill);
        area.moveTo(QPointF(points.front()) + shift);
        for (std::size_t i = 1; i < points.size(); ++i)
            area.lineTo(QPointF(points[i]) + shift);
        area.closeSubpath();
        mPainter->fillPath(area, mState.brush.colour);
    }
    const Pen &pen = mState.pen;
    if (pen.style == Pen::Style::Null) return;
    if (pen.width <= 1) {
        for (std::size_t i = 0; i < points.size(); ++i)
            plotLine(points[i], points[(i + 1) % points.size()], pen.style == Pen::Style::Dot);
        return;
    }
    const double o = penOffset(pen.width);
    QPainterPath outline(QPointF(points.front()) + QPointF(o, o));
    for (std::size_t i = 1; i < points.size(); ++i)
        outline.lineTo(QPointF(points[i]) + QPointF(o, o));
    outline.closeSubpath();
    mPainter->fillPath(strokeOf(outline, pen.width), pen.colour);
}

void DeviceContext::fillRect(const QRect &area, QColor colour)
{
    mPainter->fillRect(area, colour);
}

void DeviceContext::opaqueRect(const QRect &area)
{
    mPainter->fillRect(area, mState.backgroundColour);
}

void DeviceContext::fillSolidRect(const QRect &area, QColor colour)
{
    setBackgroundColour(colour);
    opaqueRect(area);
}

void DeviceContext::frameRect(const QRect &area, QColor colour)
{
    if (area.width() <= 0 || area.height() <= 0) return;
    mPainter->fillRect(QRect(area.x(), area.y(), area.width(), 1), colour);
    mPainter->fillRect(QRect(area.x(), area.y() + area.height() - 1, area.width(), 1), colour);
    mPainter->fillRect(QRect(area.x(), area.y(), 1, area.height()), colour);
    mPainter->fillRect(QRect(area.x() + area.width() - 1, area.y(), 1, area.height()), colour);
}

void DeviceContext::draw3dRect(const QRect &area, QColor topLeft, QColor bottomRight)
{
    const int x = area.x(), y = area.y(), cx = area.width(), cy = area.height();
    if (cx <= 0 || cy <= 0) return;
    mPainter->fillRect(QRect(x, y, cx - 1, 1), topLeft);
    mPainter->fillRect(QRect(x, y, 1, cy - 1), topLeft);
    mPainter->fillRect(QRect(x + cx - 1, y, 1, cy), bottomRight);
    mPainter->fillRect(QRect(x, y + cy - 1, cx, 1), bottomRight);
}

void DeviceContext::drawFocusRect(const QRect &area)
{
    if (area.width() <= 0 || area.height() <= 0) return;
    mPainter->save();
    mPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(255, 255, 255);
    const int l = area.x(), t = area.y(), r = l + area.width() - 1, b = t + area.height() - 1;
    for (int x = l; x <= r; x += 2) {
        mPainter->fillRect(QRect(x, t, 1, 1), invert);
        if (b != t && (x - l + b - t) % 2 == 0) mPainter->fillRect(QRect(x, b, 1, 1), invert);
    }
    for (int x = l + 1; x <= r && b != t; x += 2)
        if ((x - l + b - t) % 2 == 0) mPainter->fillRect(QRect(x, b, 1, 1), invert);
    for (int y = t + 1; y < b; ++y) {
        if ((y - t) % 2 == 0) mPainter->fillRect(QRect(l, y, 1, 1), invert);
        if (r != l && (r - l + y - t) % 2 == 0) mPainter->fillRect(QRect(r, y, 1, 1), invert);
    }
    mPainter->restore();
}

void DeviceContext::setPixel(int x, int y, QColor colour)
{
    mPainter->fillRect(QRect(x, y, 1, 1), colour);
}

void DeviceContext::drawImage(QPoint topLeft, const QImage &image)
{
    mPainter->drawImage(topLeft, image);
}

void DeviceContext::drawImage(const QRect &target, const QImage &image)
{
    mPainter->drawImage(target, image);
}

// ---- text ----

namespace {

struct PrefixedText {
    QString text;
    int underline = -1; // index in text of the character marked with '&'
};

PrefixedText stripPrefix(const QString &text)
{
    PrefixedText out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out.text += QLatin1Char('&');
                ++i;
            } else if (i + 1 < text.size() && out.underline < 0) {
                out.underline = static_cast<int>(out.text.size());
            }
            continue;
        }
        out.text += text[i];
    }
    return out;
}

struct LineRange {
    qsizetype start;
    qsizetype length;
};

// Splits at line ends and, with word breaking, between words that would pass the width. A run of
// spaces where a line breaks is dropped; leading spaces of a paragraph stay on its first line, and
// when they leave no room for the first word they make a line of their own.
std::vector<LineRange> layoutLines(const QString &text, const QFontMetrics &fm, int width, bool wordBreak)
{
    std::vector<LineRange> lines;
    auto measure = [&](qsizetype from, qsizetype to) {
        return fm.horizontalAdvance(text.mid(from, to - from));
    };
    qsizetype p = 0;
    while (true) {
        qsizetype end = p;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        if (!wordBreak) {
            lines.push_back({p, end - p});
        } else {
            qsizetype lineStart = p, lineEnd = p, pos = p;
            while (pos < end) {
                const qsizetype spaceStart = pos;
                while (pos < end && text[pos] == QLatin1Char(' '))
                    ++pos;
                const qsizetype spaceEnd = pos;
                const qsizetype wordStart = pos;
                while (pos < end && text[pos] != QLatin1Char(' '))
                    ++pos;
                const qsizetype wordEnd = pos;
                if (wordStart == wordEnd) break;
                // The first word of a line without leading spaces before it stays on that line
                // whatever its width: no need to measure it.
                const bool leadingSpaces = spaceStart == lineStart && spaceEnd > spaceStart;
                if (lineEnd == lineStart && !leadingSpaces) {
                    lineEnd = wordEnd;
                } else if (measure(lineStart, wordEnd) <= width) {
                    lineEnd = wordEnd;
                } else if (lineEnd == lineStart) {
                    if (leadingSpaces) {
                        lines.push_back({lineStart, spaceEnd - lineStart});
                        lineStart = wordStart;
                    }
                    lineEnd = wordEnd;
                } else {
                    lines.push_back({lineStart, lineEnd - lineStart});
                    lineStart = wordStart;
                    lineEnd = wordEnd;
                }
            }
            lines.push_back({lineStart, lineEnd - lineStart});
        }
        if (end >= text.size()) break;
        p = end + 1;
        if (text[end] == QLatin1Char('\r') && p < text.size() && text[p] == QLatin1Char('\n')) ++p;
    }
    return lines;
}

// On a device finer than its logical pixels (a high-resolution screen), Qt hints the glyphs at the
// device's size but places them by the whole-pixel advances of the logical size, so that letters sit
// unevenly ("EMA IL"). The line keeps its whole-pixel advances here, and each glyph is centred in its
// own advance cell by the finer size's advance. False where the line needs what a glyph run cannot
// give (a character outside the font's own set, a surrogate pair): the caller then draws it plainly.
bool drawOnFinerDevice(QPainter &painter, QPoint baseline, const QString &line, qreal scale)
{
    const QFont font = painter.font();
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || font.pixelSize() <= 0) return false;
    for (const QChar c : line)
        if (c.isSurrogate() || !raw.supportsCharacter(c)) return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(line);
    if (glyphs.size() != line.size()) return false;
    QFont finer(font);
    const int finerSize = static_cast<int>(std::lround(font.pixelSize() * scale));
    finer.setPixelSize(finerSize);
    const QFontMetrics logical(font);
    const QFontMetrics device(finer);
    const qreal toLogical = static_cast<qreal>(font.pixelSize()) / finerSize;
    QList<QPointF> positions;
    positions.reserve(line.size());
    int x = 0;
    for (const QChar c : line) {
        const int cell = logical.horizontalAdvance(c);
        positions.append(QPointF(x + (cell - device.horizontalAdvance(c) * toLogical) / 2, 0));
        x += cell;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(font.underline());
    run.setStrikeOut(font.strikeOut());
    painter.drawGlyphRun(QPointF(baseline), run);
    return true;
}

} // namespace

void DeviceContext::drawTextLine(int x, int y, const QString &line, int underlineIndex)
{
    ensureFont();
    const QFontMetrics fm = mPainter->fontMetrics();
    if (mState.backgroundMode == BackgroundMode::Opaque)
        mPainter->fillRect(QRect(x, y, fm.horizontalAdvance(line), fm.height()), mState.backgroundColour);
    if (line.isEmpty()) return;
    mPainter->setPen(mState.textColour);
    const QPoint baseline(x, y + fm.ascent());
    const QPaintDevice *device = mPainter->device();
    const qreal scale = device ? device->devicePixelRatioF() : 1.0;
    if (scale <= 1.0 || !drawOnFinerDevice(*mPainter, baseline, line, scale))
        mPainter->drawText(baseline, line);
    if (underlineIndex >= 0 && underlineIndex < line.size()) {
        const int from = fm.horizontalAdvance(line.left(underlineIndex));
        const int w = fm.horizontalAdvance(line.mid(underlineIndex, 1));
        const int thickness = std::max(1, fm.lineWidth());
        mPainter->fillRect(QRect(x + from, y + fm.ascent() + std::max(1, fm.underlinePos()), w, thickness),
                           mState.textColour);
    }
}

void DeviceContext::textOut(int x, int y, const QString &text)
{
    ensureFont();
    const QFontMetrics fm = mPainter->fontMetrics();
    const int w = fm.horizontalAdvance(text);
    const unsigned align = mState.textAlign;
    int left = x;
    if ((align & ta::Center) == ta::Center)
        left = x - w / 2;
    else if (align & ta::Right)
        left = x - w;
    int top = y;
    if ((align & ta::Baseline) == ta::Baseline)
        top = y - fm.ascent();
    else if (align & ta::Bottom)
        top = y - fm.height();
    drawTextLine(left, top, text, -1);
}

void DeviceContext::textOut(int x, int y, Cp1250Text text)
{
    textOut(x, y, toQString(text.bytes()));
}

int DeviceContext::drawText(const QString &text, QRect &rect, unsigned flags)
{
    ensureFont();
    const QFontMetrics fm = mPainter->fontMetrics();
    const PrefixedText shown = (flags & dt::NoPrefix) ? PrefixedText{text, -1} : stripPrefix(text);
    const bool single = flags & dt::SingleLine;
    std::vector<LineRange> lines = single ? std::vector<LineRange>{{0, shown.text.size()}}
                                          : layoutLines(shown.text, fm, rect.width(), flags & dt::WordBreak);
    const int lineHeight = fm.height();
    const int total = lineHeight * static_cast<int>(lines.size());

    if (flags & dt::CalcRect) {
        int widest = 0;
        for (const LineRange &l : lines)
            widest = std::max(widest, fm.horizontalAdvance(shown.text.mid(l.start, l.length)));
        rect.setWidth(widest);
        rect.setHeight(total);
        return total;
    }

    int y = rect.top();
    if (single && (flags & dt::VCenter))
        y = rect.top() + (rect.height() - lineHeight) / 2;
    else if (single && (flags & dt::Bottom))
        y = rect.top() + rect.height() - lineHeight;

    const bool clip = !(flags & dt::NoClip);
    if (clip) {
        mPainter->save();
        mPainter->setClipRect(rect, mPainter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    int lineY = y;
    for (const LineRange &l : lines) {
        const QString line = shown.text.mid(l.start, l.length);
        int x = rect.left();
        if (flags & (dt::Center | dt::Right)) {
            const int w = fm.horizontalAdvance(line); // shaping the line is dear: only when it is used
            x = (flags & dt::Center) ? rect.left() + (rect.width() - w) / 2 : rect.left() + rect.width() - w;
        }
        const int underline = shown.underline >= l.start && shown.underline < l.start + l.length
                                  ? int(shown.underline - l.start)
                                  : -1;
        drawTextLine(x, lineY, line, underline);
        lineY += lineHeight;
    }
    if (clip) mPainter->restore();
    return single && (flags & (dt::VCenter | dt::Bottom)) ? y - rect.top() + lineHeight : total;
}

int DeviceContext::drawText(const QString &text, const QRect &rect, unsigned flags)
{
    QRect r = rect;
    return drawText(text, r, flags);
}

int DeviceContext::drawText(Cp1250Text text, const QRect &rect, unsigned flags)
{
    QRect r = rect;
    return drawText(toQString(text.bytes()), r, flags);
}

QSize DeviceContext::textExtent(const QString &text) const
{
    ensureFont();
    const QFontMetrics fm = mPainter->fontMetrics();
    return {fm.horizontalAdvance(text), fm.height()};
}

QSize DeviceContext::textExtent(Cp1250Text text) const
{
    return textExtent(toQString(text.bytes()));
}

TextMetrics DeviceContext::textMetrics() const
{
    ensureFont();
    const QFontMetrics fm = mPainter->fontMetrics();
    return {fm.ascent(), fm.descent(), fm.height(), fm.leading(), fm.averageCharWidth()};
}

} // namespace zv
