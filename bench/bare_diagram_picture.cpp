// The reference for zorvandel-cli diagram and page: the least a Qt program does to draw a name diagram
// of the same size and kind with QPainter (the grid, its digits on white boxes, the panel and its
// labels, the rings of the counts, the links between neighbouring numbers with their arrowheads) and
// write it as a BMP file of 24 bits per pixel. With --page it also makes the page's folder and writes
// the page's bytes (read beforehand from a file) beside the picture, as the page writer does.
//
//     bare_diagram_picture COUNTS OUT.bmp [--page PAGE_BYTES_FILE OUT.htm]
// COUNTS: the nine counts of 1..9, comma-separated, as "numbers" reports them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int Width = 531, Height = 405, Cell = 135;
// Column and row of 1..9: 1 2 3 up the left column, 4 5 6 the middle one, 7 8 9 the right one.
QPoint cellOf(int n)
{
    return {(n - 1) / 3, 2 - (n - 1) % 3};
}

struct Link {
    int a, b;
    QColor colour;
};
const std::array<Link, 20> Links = {{
    {1, 2, Qt::green},          {1, 4, QColor(255, 153, 51)},
    {1, 5, Qt::cyan},           {4, 7, QColor(255, 153, 51)},
    {7, 8, Qt::black},          {5, 7, Qt::red},
    {2, 3, Qt::green},          {3, 5, Qt::red},
    {3, 6, Qt::magenta},        {8, 9, Qt::black},
    {5, 9, Qt::cyan},           {6, 9, Qt::magenta},
    {2, 4, Qt::gray},           {4, 8, Qt::gray},
    {2, 6, Qt::gray},           {6, 8, Qt::gray},
    {2, 5, QColor(0, 190, 80)}, {4, 5, Qt::yellow},
    {5, 8, QColor(0, 190, 80)}, {5, 6, Qt::yellow},
}};
const char *const Labels[9] = {"1. Osobní potenciál",   "2. Pocity",           "3. Osobní kreativita",
                               "4. Logika a instinkty", "5. Smysly a rozmach", "6. Teorie a intuice",
                               "7. Stanovení hranic",   "8. Transformace",     "9. Duchovní kreativita"};

QImage draw(const std::array<int, 10> &counts)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, 3 * Cell, 3 * Cell, QColor(70, 70, 70));
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(i * Cell, 0, i * Cell, 3 * Cell);
        p.drawLine(0, i * Cell, 3 * Cell, i * Cell);
    }
    QFont digits(QStringLiteral("Liberation Serif"));
    digits.setPixelSize(62);
    digits.setStyleStrategy(QFont::NoAntialias);
    p.setFont(digits);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    for (int n = 1; n <= 9; ++n) {
        const QPoint at = cellOf(n);
        p.setPen(QColor::fromHsv((n - 1) * 40, 255, 200));
        p.drawText(QRect(at.x() * Cell, at.y() * Cell, Cell, Cell), Qt::AlignCenter, QString::number(n));
    }
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::black);
    p.setBrush(Qt::blue);
    p.drawRect(3 * Cell, 0, Width - 3 * Cell - 1, Height - 1);
    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPixelSize(12);
    labels.setStyleStrategy(QFont::NoAntialias);
    p.setFont(labels);
    p.setPen(Qt::yellow);
    for (int n = 0; n < 9; ++n)
        p.drawText(3 * Cell + 5, 15 * n + 12, QString::fromUtf8(Labels[n]));

    p.setBrush(Qt::NoBrush);
    std::array<int, 10> outer{};
    for (int n = 1; n <= 9; ++n) {
        const QPoint at = cellOf(n);
        const QRect cell(at.x() * Cell, at.y() * Cell, Cell, Cell);
        for (int j = 1; j <= counts[std::size_t(n)]; ++j) {
            const int shrink = 45 - 4 * j;
            p.setPen(QPen(j <= counts[std::size_t(n)] / 10 ? Qt::red : Qt::blue, 2));
            p.drawEllipse(cell.adjusted(shrink, shrink, -shrink, -shrink));
            outer[std::size_t(n)] = Cell / 2 - shrink + 4;
        }
    }
    for (const Link &link : Links) {
        if (!counts[std::size_t(link.a)] || !counts[std::size_t(link.b)]) continue;
        const QPointF a = QPointF(cellOf(link.a)) * Cell + QPointF(Cell / 2, Cell / 2);
        const QPointF b = QPointF(cellOf(link.b)) * Cell + QPointF(Cell / 2, Cell / 2);
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF s = a + d * outer[std::size_t(link.a)];
        const QPointF e = b - d * outer[std::size_t(link.b)];
        p.setPen(QPen(link.colour, 2));
        p.drawLine(s, e);
        const QPointF normal(-d.y(), d.x());
        const QPointF tip = e + d * 3;
        p.setPen(link.colour);
        p.setBrush(link.colour);
        p.drawPolygon(QPolygonF({tip, tip - d * 10 + normal * 5, tip - d * 10 - normal * 5}));
        p.setBrush(Qt::NoBrush);
    }
    return image;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray bmpBytes(const QImage &client)
{
    const QImage picture =
        client.copy(0, 0, Width * 3 / 4 + 8, Height).convertToFormat(QImage::Format_BGR888);
    const int w = picture.width(), h = picture.height();
    const int stride = (w * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + stride * h, '\0');
    auto put = [&](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, std::uint32_t(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(w), 4);
    put(22, std::uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, std::uint32_t(stride * h), 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(bytes.data() + 54 + std::size_t(h - 1 - y) * stride, picture.constScanLine(y),
                    std::size_t(w) * 3);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 && !(arguments.size() == 6 && arguments[3] == QLatin1String("--page"))) {
        std::fprintf(stderr, "usage: bare_diagram_picture COUNTS OUT.bmp [--page PAGE_BYTES_FILE OUT.htm]\n");
        return 2;
    }
    std::array<int, 10> counts{};
    const QStringList given = arguments[1].split(QLatin1Char(','));
    for (int n = 1; n <= 9 && n <= given.size(); ++n)
        counts[std::size_t(n)] = given[n - 1].toInt();

    QByteArray page;
    if (arguments.size() == 6) {
        QFile source(arguments[4]);
        if (!source.open(QIODevice::ReadOnly)) return 1;
        page = source.readAll();
        if (!QDir().mkpath(QFileInfo(arguments[5]).absolutePath())) return 1;
        if (!writeFile(arguments[5], page)) return 1;
    }
    return writeFile(arguments[2], bmpBytes(draw(counts))) ? 0 : 1;
}
