// The diagram drawn without a window: the renderer's geometry in the worked figures of the diagram
// window (531 x 405 client pixels, cells of 135), the drawing split into the part every name shares
// and the part of the counts, and the one picture an export reuses from name to name.
#include "diagram/diagram_renderer.h"
#include "diagram/diagram_window.h"
#include "diagram/dib_image.h"
#include "diagram/offscreen_diagram.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include "diagram_pixels.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

using namespace zv;
using namespace diagram_pixels;

namespace {

const QSize Client(531, 405);

DiagramStats statsOf(std::initializer_list<std::pair<int, int>> counts)
{
    DiagramStats stats;
    for (const auto &[n, count] : counts) {
        stats.counts[std::size_t(n)] = count;
        stats.total += count;
    }
    return stats;
}

QImage blank()
{
    QImage image(Client, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    return image;
}

QImage drawnWhole(const DiagramStats &stats, DiagramMode mode, bool lowColour = false)
{
    QImage image = blank();
    DiagramRenderer renderer(Client);
    renderer.setLowColour(lowColour);
    DeviceContext dc(&image);
    renderer.drawDiagram(dc, stats, mode);
    return image;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(DiagramMode)

class TestDiagramRenderer : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        mSeam.emplace();
        mSeam->messageBox = [](const MessageBoxRequest &) { return IdOk; };
    }

    void cleanup() { mSeam.reset(); }

    void geometryOfTheWindowsClientArea()
    {
        QCOMPARE(OffscreenDiagram::clientSize(), Client);
        DiagramRenderer renderer(Client);
        QCOMPARE(renderer.cellSize(), 135);
        QCOMPARE(renderer.cellRect(1), QRect(0, 270, 135, 135));
        QCOMPARE(renderer.cellRect(5), QRect(135, 135, 135, 135));
        QCOMPARE(renderer.cellRect(9), QRect(270, 0, 135, 135));
        // The hover's part of the side panel: 126 pixels wide, down to two thirds of the height.
        QCOMPARE(renderer.panelRect(), QRect(405, 0, 126, 270));
    }

    void outerRingsOfTheWorkedCounts()
    {
        DiagramRenderer renderer(Client);
        QImage image = blank();
        DeviceContext dc(&image);
        // Three letters: rings shrunk by 41, 37 and 33; twelve: a red one by 41, blue ones by 36, 32.
        renderer.drawDiagram(dc, statsOf({{5, 3}, {1, 12}}), DiagramMode::Full);
        QCOMPARE(renderer.outerRingRect(5), QRect(135 + 29, 135 + 29, 135 - 58, 135 - 58));
        QCOMPARE(renderer.outerRingRect(1), QRect(28, 270 + 28, 135 - 56, 135 - 56));
        QVERIFY(renderer.outerRingRect(9).isNull());
        // The innermost ring of 5 crosses the row through the cell's middle at x = 135 + 41.
        const int middle = 135 + 67;
        QCOMPARE(at(image, 135 + 41, middle), rgb(0, 0, 255));
        QCOMPARE(at(image, 135 + 37, middle), rgb(0, 0, 255));
        QCOMPARE(at(image, 135 + 33, middle), rgb(0, 0, 255));
        QCOMPARE(at(image, 135 + 29, middle), rgb(70, 70, 70));
        // The red ring of 1 is the innermost, three pixels wide.
        QCOMPARE(at(image, 41, 270 + 67), rgb(255, 0, 0));
        QCOMPARE(at(image, 36, 270 + 67), rgb(0, 0, 255));
        // A count drawn again does not keep the last drawing's rings.
        renderer.drawDiagram(dc, statsOf({{9, 1}}), DiagramMode::Full);
        QVERIFY(renderer.outerRingRect(5).isNull());
        QCOMPARE(renderer.outerRingRect(9), QRect(270 + 37, 37, 61, 61));
    }

    void theSharedPartThenTheCountsIsTheWholeDrawing_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<DiagramMode>("mode");
        QTest::addColumn<bool>("lowColour");
        QTest::newRow("every number, full")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << DiagramMode::Full << false;
        QTest::newRow("every number, male-female")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << DiagramMode::MaleFemale << false;
        QTest::newRow("equal counts, dotted links")
            << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2} << DiagramMode::Full << false;
        QTest::newRow("tens and gaps")
            << QList<int>{0, 14, 0, 0, 31, 0, 1, 0, 10} << DiagramMode::Full << false;
        QTest::newRow("low colour") << QList<int>{3, 0, 1, 7, 2, 0, 0, 5, 1} << DiagramMode::Full << true;
    }

    void theSharedPartThenTheCountsIsTheWholeDrawing()
    {
        QFETCH(QList<int>, counts);
        QFETCH(DiagramMode, mode);
        QFETCH(bool, lowColour);
        DiagramStats stats;
        for (int n = 1; n <= 9; ++n) {
            stats.counts[std::size_t(n)] = counts[n - 1];
            stats.total += counts[n - 1];
        }
        const QImage whole = drawnWhole(stats, mode, lowColour);
        // The shared part on a painter of its own, the counts on another, as an export draws them.
        QImage split = blank();
        DiagramRenderer renderer(Client);
        renderer.setLowColour(lowColour);
        {
            DeviceContext dc(&split);
            renderer.drawBackground(dc);
        }
        {
            DeviceContext dc(&split);
            renderer.drawCounts(dc, stats, mode);
        }
        keep(whole, QStringLiteral("renderer-%1").arg(QTest::currentDataTag()));
        QCOMPARE(split, whole);
    }

    void lowColourDrawsOnlyThePalettesColours()
    {
        const QImage image = drawnWhole(statsOf({{1, 3}, {2, 12}, {5, 1}, {7, 2}}), DiagramMode::Full, true);
        QSet<QRgb> palette;
        for (const QColor &c : DiagramRenderer::Palette)
            palette.insert(rgb(c));
        // The digits' boxes stay white, as the default background is not a colour of the drawing.
        palette.insert(rgb(255, 255, 255));
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                outside += !palette.contains(at(image, x, y));
        QCOMPARE(outside, 0);
        QVERIFY(count(image, rgb(70, 70, 70)) > 0);
        QVERIFY(count(image, rgb(0, 0, 255)) > 0);
    }

    void thePanelShowsAndRestoresTheLabels()
    {
        const DiagramStats stats = statsOf({{7, 2}});
        const QImage whole = drawnWhole(stats, DiagramMode::Full);
        QImage image = whole;
        DiagramRenderer renderer(Client);
        {
            DeviceContext dc(&image);
            renderer.drawPanel(dc, stats, 7);
        }
        // The count 2 in (255, 128, 255) inside (3c, c)-(4c, 2c), and the lower third untouched.
        QVERIFY(count(image, rgb(255, 128, 255), QRect(405, 135, 126, 135)) > 50);
        QCOMPARE(image.copy(0, 270, 531, 135), whole.copy(0, 270, 531, 135));
        QCOMPARE(image.copy(0, 0, 405, 405), whole.copy(0, 0, 405, 405));
        // Back to the labels: nothing of the details is left.
        {
            DeviceContext dc(&image);
            renderer.drawPanel(dc, stats, 0);
        }
        QImage labels = whole;
        {
            DeviceContext dc(&labels);
            renderer.drawPanel(dc, stats, 0);
        }
        QCOMPARE(image, labels);
        QCOMPARE(count(image, rgb(255, 128, 255)), 0);
        QCOMPARE(count(image, rgb(0, 255, 0), renderer.panelRect()), 0);
    }

    // The picture an export reuses is the file a bitmapOnly window writes at its first paint, whatever
    // name came before.
    void theReusedPictureIsTheWindowsFile_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<DiagramMode>("mode");
        QTest::addColumn<int>("depth");
        QTest::newRow("after a longer name") << "Marie Terezie Nováková"
                                             << "Jan  Novák" << DiagramMode::Full << 24;
        QTest::newRow("after a shorter one") << "Jan  Novák"
                                             << "Ludmila Ottilie Chocholoušková" << DiagramMode::Full << 24;
        QTest::newRow("male-female") << "Ondřej Přemysl Žďárský"
                                     << "Eva  Malá" << DiagramMode::MaleFemale << 24;
        QTest::newRow("16 bits") << "Aaaaaaaaaaaaaaaaaaaa Bbbbbbbbbbbb Cccccc"
                                 << "Petr  Dvořák" << DiagramMode::Full << 16;
        QTest::newRow("32 bits") << "Petr  Dvořák"
                                 << "Jjjjjjjjjjjjjjj  Sssssssss" << DiagramMode::Full << 32;
        // Rings of the tens and units that reach beyond their cells, coloured where the last name had
        // other rings.
        QTest::newRow("rings beyond the cells")
            << "Marie Terezie Nováková"
            << QString(20, QLatin1Char('a')) + " " + QString(20, QLatin1Char('a')) + " " +
                   QString(19, QLatin1Char('a')) + "b"
            << DiagramMode::Full << 24;
        QTest::newRow("8 bits: the placeholder") << "Petr  Dvořák"
                                                 << "Jan  Novák" << DiagramMode::Full << 8;
    }

    void theReusedPictureIsTheWindowsFile()
    {
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(DiagramMode, mode);
        QFETCH(int, depth);
        const std::string fullName = fromQString(name);
        OffscreenDiagram diagram;
        diagram.bitmap(countDiagramLetters(fromQString(before)), mode, depth);
        const QByteArray reused = diagram.bitmap(countDiagramLetters(fullName), mode, depth).fileBytes();
        // The file's bytes made in place: after a first name whose bytes are still held (the next
        // ones must not change them) and after one whose bytes were let go.
        OffscreenDiagram inPlace;
        const QByteArray first = inPlace.fileBytes(countDiagramLetters(fromQString(before)), mode, depth);
        const QByteArray firstAgain = first;
        const QByteArray held = inPlace.fileBytes(countDiagramLetters(fullName), mode, depth);
        QCOMPARE(first, firstAgain);
        inPlace.fileBytes(countDiagramLetters(fromQString(before)), mode, depth);
        QVERIFY(inPlace.fileBytes(countDiagramLetters(fullName), mode, depth) == reused);
        QVERIFY(held == reused);
        QCOMPARE(first, diagram.bitmap(countDiagramLetters(fromQString(before)), mode, depth).fileBytes());

        mSeam->displayBitsPerPixel = depth;
        QFile::remove(dataFolder() + "/zvdiagram.bmp");
        QPointer<DiagramWindow> window = new DiagramWindow(fullName, "1.2.1990", mode, true, nullptr);
        window->paintNow();
        delete window.data();
        const QByteArray file = readFile(dataFolder() + "/zvdiagram.bmp");
        QVERIFY(!file.isEmpty());
        QCOMPARE(reused.size(), file.size());
        QVERIFY(reused == file);
    }

    // A file drawn into a buffer the caller keeps is the file of that name, whatever the buffer held
    // before; bytes someone else still holds are left as they were.
    void theFileIntoAKeptBufferIsTheFile_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("16 bits") << 16;
        QTest::newRow("24 bits") << 24;
        QTest::newRow("32 bits") << 32;
    }

    void theFileIntoAKeptBufferIsTheFile()
    {
        QFETCH(int, depth);
        const QStringList names{"Jan  Novák", "Ludmila Ottilie Chocholoušková", "Eva  Malá", "Jan  Novák"};
        OffscreenDiagram drawer;
        QByteArray buffer;
        for (const QString &name : names) {
            const DiagramStats counted = countDiagramLetters(fromQString(name));
            OffscreenDiagram fresh;
            const QByteArray expected = fresh.bitmap(counted, DiagramMode::Full, depth).fileBytes();
            const QByteArray held = buffer;
            const QByteArray heldCopy(held.constData(), held.size());
            drawer.fileBytesInto(buffer, counted, DiagramMode::Full, depth);
            QVERIFY2(buffer == expected, qPrintable(name));
            QVERIFY(held == heldCopy);
        }
        // Nothing else holds the buffer: the next file goes into the same memory.
        const char *memory = buffer.constData();
        drawer.fileBytesInto(buffer, countDiagramLetters(fromQString(names[1])), DiagramMode::Full, depth);
        QCOMPARE(buffer.constData(), memory);
        QVERIFY(buffer == OffscreenDiagram()
                              .bitmap(countDiagramLetters(fromQString(names[1])), DiagramMode::Full, depth)
                              .fileBytes());
    }

  private:
    std::optional<ScopedSeam> mSeam;
};

QTEST_MAIN(TestDiagramRenderer)
#include "tst_diagram_renderer.moc"
