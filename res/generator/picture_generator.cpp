// Draws the pictures that the program and its installation ship and writes them into res/:
//   bitmaps/bitmap152.bmp       the message box (24 bits per pixel; white is the window's hole)
//   icons/icon128_*.png ...     the window icon in several sizes (and as SVG) and the button icons
//   data/*.bmp, data/*.gif      the pictures the installation puts into the data folder
// usage: zv-picture-generator RES_DIR [PREVIEW_DIR]   (PREVIEW_DIR receives PNG copies to look at)
#include "image_files.h"

#include "core/product.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <array>
#include <cmath>
#include <functional>

namespace {

const QColor Navy0(5, 9, 32);
const QColor Navy1(14, 26, 80);
const QColor Royal(34, 60, 150);
const QColor GoldLight(255, 238, 176);
const QColor Gold(224, 178, 64);
const QColor GoldMid(186, 136, 32);
const QColor GoldDark(128, 88, 18);
const QColor Cream(246, 236, 208);

constexpr double Pi = 3.14159265358979323846;

// The numbers as the name diagram places them: columns 1-2-3, 4-5-6, 7-8-9, each running upwards.
constexpr std::array<std::array<int, 3>, 3> GridRows = {{{3, 6, 9}, {2, 5, 8}, {1, 4, 7}}};

// A small deterministic generator, so that every run draws the same stars.
class Random {
  public:
    explicit Random(quint32 seed) : mState(seed) {}
    double unit()
    {
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) / double(1 << 24);
    }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

  private:
    quint32 mState;
};

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QBrush goldBrush(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, GoldLight);
    g.setColorAt(0.45, Gold);
    g.setColorAt(0.56, GoldMid);
    g.setColorAt(1.0, QColor(242, 208, 110));
    return g;
}

QFont serif(int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Gold lettering with a soft shadow; the baseline's x is the left end unless centred.
void goldText(QPainter &p, QPointF baseline, const QString &text, const QFont &font, bool centred,
              double outline = 0.8, double shadow = 1.6)
{
    if (centred) baseline.rx() -= textWidth(font, text) / 2;
    QPainterPath path;
    path.addText(baseline, font, text);
    if (shadow > 0) p.fillPath(path.translated(shadow * 0.8, shadow), QColor(0, 0, 0, 150));
    p.fillPath(path, goldBrush(path.boundingRect()));
    if (outline > 0) p.strokePath(path, QPen(withAlpha(GoldDark, 200), outline));
}

void plainText(QPainter &p, QPointF baseline, const QString &text, const QFont &font, const QColor &colour,
               bool centred)
{
    if (centred) baseline.rx() -= textWidth(font, text) / 2;
    p.setFont(font);
    p.setPen(colour);
    p.drawText(baseline, text);
}

void starfield(QPainter &p, const QRectF &area, int count, quint32 seed, int maxAlpha)
{
    Random random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(random.between(area.left(), area.right()), random.between(area.top(), area.bottom()));
        const double r = random.between(0.35, 1.25);
        const int alpha = int(random.between(0.25, 1.0) * maxAlpha);
        const QColor colour =
            random.unit() < 0.3 ? withAlpha(GoldLight, alpha) : QColor(220, 228, 255, alpha);
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
        if (r > 1.1) { // a faint glint on the brightest
            p.setPen(QPen(withAlpha(colour, alpha / 2), 0.6));
            p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
            p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
            p.setPen(Qt::NoPen);
        }
    }
}

// A digit in a gold ring over a dark glassy disc.
void ringedNumeral(QPainter &p, QPointF centre, double radius, int digit, int fontSize, double ringWidth)
{
    QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    glass.setColorAt(0, QColor(58, 92, 196));
    glass.setColorAt(1, QColor(10, 20, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldBrush(box), ringWidth));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(withAlpha(GoldDark, 160), 0.7));
    p.drawEllipse(centre, radius - ringWidth / 2 - 0.4, radius - ringWidth / 2 - 0.4);

    const QFont font = serif(fontSize, true);
    const QFontMetricsF metrics(font);
    const QString text = QString::number(digit);
    const QPointF baseline(centre.x(), centre.y() + metrics.capHeight() / 2);
    goldText(p, baseline, text, font, true, 0.5, 1.0);
}

QPointF cellCentre(QPointF centre, double spacing, int number)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (GridRows[std::size_t(row)][std::size_t(column)] == number)
                return centre + QPointF((column - 1) * spacing, (row - 1) * spacing);
    return centre;
}

// The name diagram's grid: its straight links in gold, the diamond of the even numbers dotted.
void diagramEmblem(QPainter &p, QPointF centre, double spacing, double radius, int fontSize, int linkAlpha)
{
    static constexpr std::array<std::array<int, 2>, 12> Straight = {
        {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}}};
    static constexpr std::array<std::array<int, 2>, 4> Diagonal = {{{1, 5}, {5, 9}, {3, 5}, {5, 7}}};
    static constexpr std::array<std::array<int, 2>, 4> Diamond = {{{2, 4}, {4, 8}, {8, 6}, {6, 2}}};
    auto link = [&](int a, int b) {
        p.drawLine(cellCentre(centre, spacing, a), cellCentre(centre, spacing, b));
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Gold, linkAlpha), std::max(1.0, radius / 9)));
    for (const auto &l : Straight)
        link(l[0], l[1]);
    p.setPen(QPen(withAlpha(GoldLight, linkAlpha * 3 / 4), std::max(0.8, radius / 12)));
    for (const auto &l : Diagonal)
        link(l[0], l[1]);
    QPen dotted(withAlpha(QColor(200, 210, 240), linkAlpha * 3 / 4), std::max(0.8, radius / 12), Qt::DotLine);
    p.setPen(dotted);
    for (const auto &l : Diamond)
        link(l[0], l[1]);
    for (int n = 1; n <= 9; ++n)
        ringedNumeral(p, cellCentre(centre, spacing, n), radius, n, fontSize, std::max(1.2, radius / 8));
}

// Two gold circles with ticks between them and the nine digits around, like the face of a dial.
void dialRing(QPainter &p, QPointF centre, double outer, double inner, int alpha)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Gold, alpha), 1.4));
    p.drawEllipse(centre, outer, outer);
    p.setPen(QPen(withAlpha(Gold, alpha * 2 / 3), 0.8));
    p.drawEllipse(centre, inner, inner);
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * Pi / 72;
        const double len = i % 8 == 0 ? 0 : (i % 2 == 0 ? 4.0 : 2.2);
        if (len == 0) continue;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(centre + d * inner, centre + d * (inner + len));
    }
    const QFont font = serif(int((outer - inner) * 0.95), true);
    const QFontMetricsF metrics(font);
    for (int n = 1; n <= 9; ++n) {
        const double a = -Pi / 2 + (n - 1) * 2 * Pi / 9;
        const double r = (outer + inner) / 2;
        const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * r;
        plainText(p, QPointF(c.x(), c.y() + metrics.capHeight() / 2), QString::number(n), font,
                  withAlpha(GoldLight, alpha), true);
    }
}

void ornamentRule(QPainter &p, double x1, double x2, double y, int alpha)
{
    const double mid = (x1 + x2) / 2;
    QLinearGradient fade(x1, y, x2, y);
    fade.setColorAt(0, withAlpha(Gold, 0));
    fade.setColorAt(0.5, withAlpha(Gold, alpha));
    fade.setColorAt(1, withAlpha(Gold, 0));
    p.setPen(QPen(QBrush(fade), 1.2));
    p.drawLine(QPointF(x1, y), QPointF(mid - 9, y));
    p.drawLine(QPointF(mid + 9, y), QPointF(x2, y));
    QPainterPath diamond;
    diamond.moveTo(mid, y - 4.5);
    diamond.lineTo(mid + 6, y);
    diamond.lineTo(mid, y + 4.5);
    diamond.lineTo(mid - 6, y);
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(diamond, goldBrush(diamond.boundingRect()));
}

QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void beginArt(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// --- the main window's background --------------------------------------------------------------------
// The picture is stretched over the client area, while the controls on it keep places that grow with
// the width but hardly with the height. So the light panel behind the dark-grey field captions is kept
// small: the white per-name values above the name fields stay on the dark sky, and the panel's left
// part is short, because in a taller window the light-grey captions of the three numbers move up into
// it.

// The outline of the panel: a band from left to right under the name fields, deeper on the right where
// the middle name's caption and the date fields lie. Inset shrinks it evenly for the inner frame.
QPainterPath fieldPanel(double inset)
{
    const double left = 264 + inset, right = 628 - inset, top = 22 + inset;
    const double shallow = 63 - inset, deep = 97 - inset, step = 418 + inset;
    const double r = std::max(3.0, 9 - inset), fillet = 8 + inset;
    QPainterPath path;
    path.moveTo(left + r, top);
    path.lineTo(right - r, top);
    path.arcTo(QRectF(right - 2 * r, top, 2 * r, 2 * r), 90, -90);
    path.lineTo(right, deep - r);
    path.arcTo(QRectF(right - 2 * r, deep - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(step + r, deep);
    path.arcTo(QRectF(step, deep - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(step, shallow + fillet);
    path.arcTo(QRectF(step - 2 * fillet, shallow, 2 * fillet, 2 * fillet), 0, 90);
    path.lineTo(left + r, shallow);
    path.arcTo(QRectF(left, shallow - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(left, top + r);
    path.arcTo(QRectF(left, top, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

QImage drawMainBackground()
{
    const int w = 633, h = 374; // the main window's client area at its template size
    QImage image = canvas(w, h, Navy0);
    QPainter p(&image);
    beginArt(p);

    QRadialGradient sky(QPointF(150, 190), 560);
    sky.setColorAt(0.0, QColor(36, 64, 158));
    sky.setColorAt(0.45, Navy1);
    sky.setColorAt(1.0, Navy0);
    p.fillRect(image.rect(), sky);
    starfield(p, QRectF(0, 0, w, h), 260, 0x5eed0001u, 170);

    // The light panel behind the fields: their captions are dark grey.
    const QPainterPath panel = fieldPanel(0);
    const QRectF bounds = panel.boundingRect();
    p.fillPath(panel.translated(2, 3), QColor(0, 0, 0, 110));
    QLinearGradient parchment(bounds.topLeft(), bounds.bottomLeft());
    parchment.setColorAt(0, QColor(250, 244, 226));
    parchment.setColorAt(1, QColor(232, 214, 166));
    p.fillPath(panel, parchment);
    p.setPen(QPen(goldBrush(bounds), 2.2));
    p.drawPath(panel);
    p.setPen(QPen(withAlpha(GoldDark, 120), 0.8));
    p.drawPath(fieldPanel(4));

    // Left: the title and the grid of the name diagram on a dial.
    goldText(p, QPointF(20, 52), QStringLiteral("Zorvandel"), serif(46, true, true), false, 0.9, 2.0);
    plainText(p, QPointF(24, 76), QStringLiteral("numerologie jména a data narození"), serif(15, false, true),
              withAlpha(Cream, 220), false);
    const QPointF centre(140, 200);
    QRadialGradient halo(centre, 110);
    halo.setColorAt(0, QColor(70, 110, 220, 90));
    halo.setColorAt(1, QColor(70, 110, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 110, 110);
    dialRing(p, centre, 104, 88, 150);
    diagramEmblem(p, centre, 50, 16.5, 19, 170);

    // Right: a quiet rule under the rows of numbers (which move up as the window grows, never down),
    // and the nine digits below it.
    ornamentRule(p, 280, 620, 232, 170);
    const QFont small = serif(15, true, true);
    for (int n = 1; n <= 9; ++n)
        plainText(p, QPointF(300 + (n - 1) * 37, 290), QString::number(n), small, withAlpha(Gold, 70), true);
    p.setPen(QPen(withAlpha(Gold, 120), 1.0));
    p.drawLine(QPointF(0, 342.5), QPointF(w, 342.5));
    p.end();
    return image;
}

// --- the title picture of the splash window and the About dialog --------------------------------------
QImage drawSplash()
{
    const int w = 550, h = 300; // the splash window's size
    QImage image = canvas(w, h, Navy0);
    QPainter p(&image);
    beginArt(p);
    QRadialGradient sky(QPointF(150, 150), 470);
    sky.setColorAt(0.0, QColor(40, 70, 168));
    sky.setColorAt(0.4, QColor(14, 28, 88));
    sky.setColorAt(1.0, Navy0);
    p.fillRect(image.rect(), sky);
    starfield(p, QRectF(0, 0, w, h), 240, 0x5eed0002u, 190);

    const QPointF centre(148, 150);
    QRadialGradient halo(centre, 130);
    halo.setColorAt(0, QColor(80, 120, 230, 110));
    halo.setColorAt(1, QColor(80, 120, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 130, 130);
    dialRing(p, centre, 124, 105, 170);
    diagramEmblem(p, centre, 62, 20, 24, 180);

    const double textCentre = 412;
    QFont title = serif(60, true, true);
    while (textWidth(title, QStringLiteral("Zorvandel")) > 248)
        title.setPixelSize(title.pixelSize() - 1);
    goldText(p, QPointF(textCentre, 118), QStringLiteral("Zorvandel"), title, true, 1.0, 2.4);
    const QFont version = serif(14, false, true);
    const double titleRight = textCentre + textWidth(title, QStringLiteral("Zorvandel")) / 2;
    plainText(p, QPointF(titleRight - textWidth(version, QStringLiteral("verze " ZV_PRODUCT_VERSION)), 142),
              QStringLiteral("verze " ZV_PRODUCT_VERSION), version, withAlpha(Cream, 200), false);
    ornamentRule(p, 296, 528, 160, 220);
    plainText(p, QPointF(textCentre, 198), QStringLiteral("Numerologie"), serif(26, false, true), Cream,
              true);
    plainText(p, QPointF(textCentre, 224), QStringLiteral("jméno \u00b7 psychika \u00b7 osud"),
              serif(16, false, true), withAlpha(Cream, 210), true);
    plainText(p, QPointF(textCentre, 278), QStringLiteral("\u00a9 Kadlestor"), serif(12, false, false),
              withAlpha(Cream, 150), true);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldBrush(QRectF(0, 0, w, h)), 2.0));
    p.drawRect(QRectF(3, 3, w - 6, h - 6));
    p.setPen(QPen(withAlpha(Gold, 110), 0.8));
    p.drawRect(QRectF(7.5, 7.5, w - 15, h - 15));
    p.end();
    return image;
}

// --- bitmap 152: the message box -------------------------------------------------------------------
QImage drawMessageBox()
{
    const int w = 493, h = 168;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(3, 3, 487, 162), 16, 16);

    QImage art = canvas(w, h, Qt::white);
    {
        QPainter p(&art);
        beginArt(p);
        QLinearGradient body(0, 3, 0, 165);
        body.setColorAt(0, QColor(32, 58, 146));
        body.setColorAt(0.55, QColor(16, 32, 94));
        body.setColorAt(1, QColor(8, 16, 56));
        p.fillPath(shape, body);
        p.setClipPath(shape);
        starfield(p, QRectF(3, 40, 487, 125), 90, 0x5eed0152u, 110);
        // a faint dial behind the text, far too dim to hurt the white letters
        dialRing(p, QPointF(246, 100), 78, 64, 34);
        p.setClipping(false);
        p.setPen(QPen(goldBrush(QRectF(0, 0, w, h)), 2.4));
        p.drawPath(shape);
        p.setPen(QPen(withAlpha(Gold, 130), 0.8));
        p.drawRoundedRect(QRectF(7.5, 7.5, 478, 153), 12, 12);

        // The title band under the red caption.
        const QRectF band(12, 11, 437, 27);
        QPainterPath bandPath;
        bandPath.addRoundedRect(band, 7, 7);
        p.fillPath(bandPath.translated(1, 2), QColor(0, 0, 0, 120));
        QLinearGradient parchment(band.topLeft(), band.bottomLeft());
        parchment.setColorAt(0, QColor(252, 246, 224));
        parchment.setColorAt(1, QColor(234, 212, 150));
        p.fillPath(bandPath, parchment);
        p.setPen(QPen(GoldDark, 1.2));
        p.drawPath(bandPath);

        // The close mark.
        const QPointF c(462.5, 24.5);
        QRadialGradient red(c - QPointF(3, 3), 13);
        red.setColorAt(0, QColor(214, 52, 40));
        red.setColorAt(1, QColor(110, 10, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(c, 9.5, 9.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(goldBrush(QRectF(452, 14, 21, 21)), 2.0));
        p.drawEllipse(c, 9.5, 9.5);
        p.setPen(QPen(QColor(255, 240, 205), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));

        // Nine small digits along the lower edge.
        const QFont digits = serif(10, true);
        for (int n = 1; n <= 9; ++n)
            plainText(p, QPointF(246 + (n - 5) * 24, 159), QString::number(n), digits, withAlpha(Gold, 150),
                      true);
        for (int n = 1; n < 9; ++n) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(Gold, 110));
            p.drawEllipse(QPointF(246 + (n - 5) * 24 + 12, 155.5), 1.1, 1.1);
        }
    }

    // The window's shape must have hard edges: every pixel is either the picture or pure white.
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing, false);
        m.fillPath(shape, Qt::white);
    }
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb pixel = qRgb(255, 255, 255);
            if (mask.pixelColor(x, y).value() > 0) {
                const QColor c = art.pixelColor(x, y);
                pixel = qRgb(c.red(), c.green(), c.blue());
                if (pixel == qRgb(255, 255, 255)) pixel = qRgb(254, 254, 254);
            }
            out.setPixel(x, y, pixel);
        }
    }
    return out;
}

// --- the web site's pictures -------------------------------------------------------------------------
QImage drawPageTile()
{
    const int s = 120;
    QImage image = canvas(s, s, QColor(12, 24, 70));
    QPainter p(&image);
    beginArt(p);
    // Everything is drawn nine times, shifted by the tile's size, so that the tile repeats seamlessly.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * s, dy * s);
            p.setPen(QPen(QColor(20, 36, 96), 1.0));
            for (int k = -2; k <= 2; ++k) {
                p.drawLine(QPointF(k * 60, 0), QPointF(k * 60 + s, s));
                p.drawLine(QPointF(k * 60 + s, 0), QPointF(k * 60, s));
            }
            const QFont font = serif(19, false, true);
            int n = 1;
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 2; ++column) {
                    const double x = 30 + column * 60, y = 37 + row * 60;
                    plainText(p, QPointF(x, y), QString::number(n), font, QColor(30, 50, 120), true);
                    n += 2;
                }
            }
            p.restore();
        }
    }
    p.setPen(Qt::NoPen);
    Random random(0x5eed0003u);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(random.between(4, s - 4), random.between(4, s - 4));
        p.setBrush(withAlpha(GoldLight, int(random.between(60, 140))));
        p.drawEllipse(c, 0.8, 0.8);
    }
    p.end();
    return image;
}

QImage drawPageTitle()
{
    const int w = 445, h = 60; // the link of the index page covers 25,15 - 420,45
    QImage image = canvas(w, h, Navy1);
    QPainter p(&image);
    beginArt(p);
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, QColor(10, 20, 64));
    band.setColorAt(0.5, QColor(28, 52, 136));
    band.setColorAt(1, QColor(10, 20, 64));
    p.fillRect(image.rect(), band);
    p.setPen(QPen(goldBrush(QRectF(0, 0, w, 4)), 1.6));
    p.drawLine(QPointF(0, 4), QPointF(w, 4));
    p.drawLine(QPointF(0, 55.5), QPointF(w, 55.5));
    p.setPen(QPen(withAlpha(Gold, 110), 0.8));
    p.drawLine(QPointF(0, 7.5), QPointF(w, 7.5));
    p.drawLine(QPointF(0, 52.5), QPointF(w, 52.5));

    // a tiny grid of nine gold dots at each end
    for (double cx : {12.5, 432.5}) {
        for (int row = -1; row <= 1; ++row)
            for (int column = -1; column <= 1; ++column) {
                p.setPen(Qt::NoPen);
                p.setBrush(row == 0 && column == 0 ? GoldLight : Gold);
                p.drawEllipse(QPointF(cx + column * 5.5, 30 + row * 5.5), 1.6, 1.6);
            }
    }

    const QFont title = serif(30, true, true);
    const QFont subtitle = serif(17, false, true);
    const QString name = QStringLiteral("Zorvandel");
    const QString what = QStringLiteral("numerologické charakteristiky");
    const double gap = 22;
    const double total = textWidth(title, name) + gap + textWidth(subtitle, what);
    const double left = 222.5 - total / 2;
    goldText(p, QPointF(left, 40), name, title, false, 0.8, 1.6);
    const double dotX = left + textWidth(title, name) + gap / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(dotX, 32), 2, 2);
    plainText(p, QPointF(left + textWidth(title, name) + gap, 39), what, subtitle, Cream, false);
    p.end();
    return image;
}

// --- icons -------------------------------------------------------------------------------------------
QImage drawAppIcon(int s)
{
    QImage image = canvas(s, s);
    QPainter p(&image);
    beginArt(p);
    const double inset = s <= 16 ? 0.5 : s / 32.0;
    const QRectF box(inset, inset, s - 2 * inset, s - 2 * inset);
    QPainterPath path;
    path.addRoundedRect(box, s * 0.2, s * 0.2);
    QRadialGradient fill(box.center() - QPointF(s * 0.15, s * 0.2), s * 0.9);
    fill.setColorAt(0, QColor(50, 86, 196));
    fill.setColorAt(1, QColor(8, 18, 66));
    p.fillPath(path, fill);
    p.setPen(QPen(goldBrush(box), std::max(1.0, s / 16.0)));
    p.drawPath(path);
    const QPointF centre(s / 2.0, s / 2.0);
    if (s >= 64) {
        diagramEmblem(p, centre, s * 0.29, s * 0.115, int(s * 0.15), 220);
    } else {
        const double spacing = s <= 16 ? 4.0 : s * 0.27;
        p.setPen(QPen(withAlpha(Gold, s <= 16 ? 130 : 200), s <= 16 ? 0.7 : s / 32.0));
        for (int i = -1; i <= 1; ++i) {
            p.drawLine(centre + QPointF(i * spacing, -spacing), centre + QPointF(i * spacing, spacing));
            p.drawLine(centre + QPointF(-spacing, i * spacing), centre + QPointF(spacing, i * spacing));
        }
        p.drawLine(centre + QPointF(-spacing, -spacing), centre + QPointF(spacing, spacing));
        p.drawLine(centre + QPointF(-spacing, spacing), centre + QPointF(spacing, -spacing));
        p.setPen(Qt::NoPen);
        const double r = s <= 16 ? 1.25 : s * 0.075;
        for (int row = -1; row <= 1; ++row)
            for (int column = -1; column <= 1; ++column) {
                const bool middle = row == 0 && column == 0;
                p.setBrush(middle ? GoldLight : Gold);
                p.drawEllipse(centre + QPointF(column * spacing, row * spacing), middle ? r * 1.3 : r,
                              middle ? r * 1.3 : r);
            }
    }
    p.end();
    return image;
}

// The window icon as a scalable picture for the hicolor theme: the large icons' drawing (rounded box,
// gold frame, the diagram emblem) written as SVG at 128 units, the digits as outlines of the same
// font, so that it looks the same wherever it is shown and needs no font.
class SvgIcon {
  public:
    explicit SvgIcon(int size) : mSize(size) {}

    QString linearGradient(const QRectF &r)
    {
        const QString id = QStringLiteral("g%1").arg(++mIds);
        mDefs += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                                "y1=\"%3\" x2=\"%2\" y2=\"%4\">")
                     .arg(id, n(r.left()), n(r.top()), n(r.bottom()));
        mDefs +=
            stop(0.0, GoldLight) + stop(0.45, Gold) + stop(0.56, GoldMid) + stop(1.0, QColor(242, 208, 110));
        mDefs += QStringLiteral("</linearGradient>\n");
        return id;
    }
    QString radialGradient(QPointF centre, double radius, QColor inner, QColor outer)
    {
        const QString id = QStringLiteral("g%1").arg(++mIds);
        mDefs += QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
                                "cy=\"%3\" r=\"%4\">")
                     .arg(id, n(centre.x()), n(centre.y()), n(radius));
        mDefs += stop(0, inner) + stop(1, outer) + QStringLiteral("</radialGradient>\n");
        return id;
    }
    void path(const QPainterPath &path, const QString &fill, const QString &stroke = QStringLiteral("none"),
              double width = 0, const QString &extra = {})
    {
        mBody += QStringLiteral("<path d=\"%1\" fill=\"%2\" stroke=\"%3\"").arg(pathData(path), fill, stroke);
        if (path.fillRule() == Qt::OddEvenFill) mBody += QStringLiteral(" fill-rule=\"evenodd\"");
        if (width > 0) mBody += QStringLiteral(" stroke-width=\"%1\"").arg(n(width));
        mBody += extra + QStringLiteral("/>\n");
    }
    void line(QPointF a, QPointF b, const QString &stroke, double width, const QString &extra = {})
    {
        mBody += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                "stroke-width=\"%6\" stroke-linecap=\"square\"%7/>\n")
                     .arg(n(a.x()), n(a.y()), n(b.x()), n(b.y()), stroke, n(width), extra);
    }
    void circle(QPointF c, double r, const QString &fill, const QString &stroke = QStringLiteral("none"),
                double width = 0)
    {
        mBody += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\"")
                     .arg(n(c.x()), n(c.y()), n(r), fill, stroke);
        if (width > 0) mBody += QStringLiteral(" stroke-width=\"%1\"").arg(n(width));
        mBody += QStringLiteral("/>\n");
    }
    static QString url(const QString &id) { return QStringLiteral("url(#%1)").arg(id); }
    QByteArray document() const
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                              "viewBox=\"0 0 %1 %1\">\n<defs>\n%2</defs>\n%3</svg>\n")
            .arg(mSize)
            .arg(mDefs, mBody)
            .toUtf8();
    }
    static QString n(double v)
    {
        QString s = QString::number(v, 'f', 2);
        while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
            s.chop(1);
        return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
    }

  private:
    static QString stop(double at, QColor c)
    {
        QString out =
            QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"").arg(n(at), c.name(QColor::HexRgb));
        if (c.alpha() != 255) out += QStringLiteral(" stop-opacity=\"%1\"").arg(n(c.alphaF()));
        return out + QStringLiteral("/>");
    }
    static QString pathData(const QPainterPath &path)
    {
        QString d;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                if (i > 0) d += QStringLiteral("Z");
                d += QStringLiteral("M%1 %2").arg(n(e.x), n(e.y));
            } else if (e.isLineTo()) {
                d += QStringLiteral("L%1 %2").arg(n(e.x), n(e.y));
            } else if (e.isCurveTo()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
                d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(n(e.x), n(e.y), n(c2.x), n(c2.y), n(end.x), n(end.y));
                i += 2;
            }
        }
        return d + QStringLiteral("Z");
    }
    int mSize;
    int mIds = 0;
    QString mDefs, mBody;
};

QByteArray drawAppIconSvg()
{
    const int s = 128;
    SvgIcon svg(s);
    const double inset = s / 32.0;
    const QRectF box(inset, inset, s - 2 * inset, s - 2 * inset);
    QPainterPath frame;
    frame.addRoundedRect(box, s * 0.2, s * 0.2);
    const QString fill = svg.radialGradient(box.center() - QPointF(s * 0.15, s * 0.2), s * 0.9,
                                            QColor(50, 86, 196), QColor(8, 18, 66));
    svg.path(frame, SvgIcon::url(fill), SvgIcon::url(svg.linearGradient(box)), s / 16.0);

    // The emblem of the large icons: the grid's links, then the nine ringed digits.
    const QPointF centre(s / 2.0, s / 2.0);
    const double spacing = s * 0.29, radius = s * 0.115;
    const int fontSize = int(s * 0.15), linkAlpha = 220;
    static constexpr std::array<std::array<int, 2>, 12> Straight = {
        {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}}};
    static constexpr std::array<std::array<int, 2>, 4> Diagonal = {{{1, 5}, {5, 9}, {3, 5}, {5, 7}}};
    static constexpr std::array<std::array<int, 2>, 4> Diamond = {{{2, 4}, {4, 8}, {8, 6}, {6, 2}}};
    auto links = [&](const auto &table, QColor colour, double width, const QString &extra) {
        const QString stroke = colour.name(QColor::HexRgb);
        const QString opacity = QStringLiteral(" stroke-opacity=\"%1\"").arg(SvgIcon::n(colour.alphaF()));
        for (const auto &l : table)
            svg.line(cellCentre(centre, spacing, l[0]), cellCentre(centre, spacing, l[1]), stroke, width,
                     opacity + extra);
    };
    links(Straight, withAlpha(Gold, linkAlpha), std::max(1.0, radius / 9), {});
    links(Diagonal, withAlpha(GoldLight, linkAlpha * 3 / 4), std::max(0.8, radius / 12), {});
    const double dotted = std::max(0.8, radius / 12);
    links(Diamond, withAlpha(QColor(200, 210, 240), linkAlpha * 3 / 4), dotted,
          QStringLiteral(" stroke-dasharray=\"%1 %2\"").arg(SvgIcon::n(dotted), SvgIcon::n(2 * dotted)));
    const double ringWidth = std::max(1.2, radius / 8);
    const QFont font = serif(fontSize, true);
    const QFontMetricsF metrics(font);
    for (int number = 1; number <= 9; ++number) {
        const QPointF c = cellCentre(centre, spacing, number);
        svg.circle(c, radius,
                   SvgIcon::url(svg.radialGradient(c - QPointF(radius * 0.3, radius * 0.35), radius * 1.3,
                                                   QColor(58, 92, 196), QColor(10, 20, 70))));
        const QRectF ring(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        svg.circle(c, radius, QStringLiteral("none"), SvgIcon::url(svg.linearGradient(ring)), ringWidth);
        const QColor inner = withAlpha(GoldDark, 160);
        svg.circle(c, radius - ringWidth / 2 - 0.4, QStringLiteral("none"), inner.name(QColor::HexRgb), 0.7);
        const QString text = QString::number(number);
        QPainterPath digit;
        digit.addText(QPointF(c.x() - textWidth(font, text) / 2, c.y() + metrics.capHeight() / 2), font,
                      text);
        svg.path(digit.translated(0.8, 1.0), QStringLiteral("#000000"), QStringLiteral("none"), 0,
                 QStringLiteral(" fill-opacity=\"%1\"").arg(SvgIcon::n(150 / 255.0)));
        const QColor outline = withAlpha(GoldDark, 200);
        svg.path(digit, SvgIcon::url(svg.linearGradient(digit.boundingRect())), outline.name(QColor::HexRgb),
                 0.5, QStringLiteral(" stroke-opacity=\"%1\"").arg(SvgIcon::n(outline.alphaF())));
    }
    return svg.document();
}

// Icon 138 of the author button: a portrait medallion.
QImage drawAuthorIcon()
{
    const int s = 24;
    QImage image = canvas(s, s);
    QPainter p(&image);
    beginArt(p);
    const QPointF c(12, 12);
    QRadialGradient fill(c - QPointF(3, 4), 16);
    fill.setColorAt(0, QColor(60, 96, 206));
    fill.setColorAt(1, QColor(10, 20, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, 10.8, 10.8);
    QPainterPath clip;
    clip.addEllipse(c, 10, 10);
    p.setClipPath(clip);
    p.setBrush(Cream);
    p.drawEllipse(QPointF(12, 9.3), 3.9, 4.3);
    QPainterPath shoulders;
    shoulders.moveTo(3, 24);
    shoulders.cubicTo(3.5, 16.5, 7.5, 14.6, 12, 14.6);
    shoulders.cubicTo(16.5, 14.6, 20.5, 16.5, 21, 24);
    shoulders.closeSubpath();
    p.fillPath(shoulders, Cream);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldBrush(QRectF(0, 0, s, s)), 2.0));
    p.drawEllipse(c, 10.6, 10.6);
    p.end();
    return image;
}

// Icons 142 and 143 of the detailed-view toggle: a magnifying glass, silver normally, gold under the
// pointer.
QImage drawMagnifierIcon(bool hover)
{
    const int s = 16;
    QImage image = canvas(s, s);
    QPainter p(&image);
    beginArt(p);
    const QColor rim = hover ? Gold : QColor(176, 186, 208);
    const QColor rimDark = hover ? GoldDark : QColor(90, 100, 128);
    p.setPen(QPen(rimDark, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.2, 14.2));
    p.setPen(QPen(rim, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.2, 14.2));
    QRadialGradient glass(QPointF(5, 5), 7);
    glass.setColorAt(0, hover ? QColor(150, 190, 255) : QColor(96, 130, 200));
    glass.setColorAt(1, hover ? QColor(40, 80, 200) : QColor(24, 44, 120));
    p.setBrush(glass);
    p.setPen(QPen(rim, 1.6));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(hover ? GoldLight : QColor(230, 236, 250), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
    p.end();
    return image;
}

bool saveIndexed(const QImage &image, const QString &fileName, bool gif, bool dither)
{
    const QImage indexed = zvgen::toIndexed(image, zvgen::buildPalette(image), dither);
    return gif ? zvgen::writeGif(indexed, fileName) : zvgen::writeBmp8(indexed, fileName);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: zv-picture-generator RES_DIR [PREVIEW_DIR]\n";
        return 64;
    }
    const QDir res(args[1]);
    const QString preview = args.size() == 3 ? args[2] : QString();
    for (const char *sub : {"bitmaps", "icons", "data"})
        res.mkpath(QString::fromLatin1(sub));
    if (!preview.isEmpty()) QDir().mkpath(preview);

    bool ok = true;
    auto show = [&](const QImage &image, const QString &name) {
        if (!preview.isEmpty())
            ok = image.save(preview + QLatin1Char('/') + name + QStringLiteral(".png")) && ok;
    };
    auto check = [&](bool written, const QString &name) {
        if (!written) {
            err << "cannot write " << name << "\n";
            ok = false;
        }
    };

    const QImage box = drawMessageBox();
    check(zvgen::writeBmp24(box, res.filePath(QStringLiteral("bitmaps/bitmap152.bmp"))),
          QStringLiteral("bitmap152"));
    show(box, QStringLiteral("bitmap152"));

    const QImage main = drawMainBackground();
    check(saveIndexed(main, res.filePath(QStringLiteral("data/zorvandel plocha.bmp")), false, true),
          QStringLiteral("plocha"));
    show(QImage(res.filePath(QStringLiteral("data/zorvandel plocha.bmp"))), QStringLiteral("plocha"));

    const QImage splash = drawSplash();
    check(saveIndexed(splash, res.filePath(QStringLiteral("data/zorvandel splash.bmp")), false, true),
          QStringLiteral("splash"));
    show(QImage(res.filePath(QStringLiteral("data/zorvandel splash.bmp"))), QStringLiteral("splash"));

    const QImage tile = drawPageTile();
    check(saveIndexed(tile, res.filePath(QStringLiteral("data/zvpozadi.gif")), true, false),
          QStringLiteral("zvpozadi"));
    show(QImage(res.filePath(QStringLiteral("data/zvpozadi.gif"))), QStringLiteral("zvpozadi"));

    const QImage title = drawPageTitle();
    check(saveIndexed(title, res.filePath(QStringLiteral("data/zvnadpis.gif")), true, true),
          QStringLiteral("zvnadpis"));
    show(QImage(res.filePath(QStringLiteral("data/zvnadpis.gif"))), QStringLiteral("zvnadpis"));

    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon128_%1").arg(size);
        const QImage icon = drawAppIcon(size);
        check(icon.save(res.filePath(QStringLiteral("icons/") + name + QStringLiteral(".png"))), name);
        show(icon, name);
    }
    {
        QFile scalable(res.filePath(QStringLiteral("icons/icon128_scalable.svg")));
        const QByteArray document = drawAppIconSvg();
        check(scalable.open(QIODevice::WriteOnly) && scalable.write(document) == document.size(),
              QStringLiteral("icon128_scalable"));
    }
    const QImage author = drawAuthorIcon();
    check(author.save(res.filePath(QStringLiteral("icons/icon138.png"))), QStringLiteral("icon138"));
    show(author, QStringLiteral("icon138"));
    const QImage normal = drawMagnifierIcon(false), hover = drawMagnifierIcon(true);
    check(normal.save(res.filePath(QStringLiteral("icons/icon142.png"))), QStringLiteral("icon142"));
    check(hover.save(res.filePath(QStringLiteral("icons/icon143.png"))), QStringLiteral("icon143"));
    show(normal, QStringLiteral("icon142"));
    show(hover, QStringLiteral("icon143"));
    return ok ? 0 : 1;
}
