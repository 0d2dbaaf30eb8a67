// The diagram window as a person uses it: opened for a name, painted, hovered, clicked, saved and
// closed; its pixels checked against the geometry the diagram is drawn to.
#include "app/message_box_dialog.h"
#include "controls/colour_label.h"
#include "core/person_record.h"
#include "diagram/diagram_window.h"
#include "diagram/dib_image.h"
#include "diagram/pie_chart_control.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/menu_template.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include "diagram_pixels.h"
#include "platform/seam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <vector>

using namespace zv;
using namespace diagram_pixels;

namespace {

std::string cp1250(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8));
}

const QRgb Grey70 = rgb(70, 70, 70);
const QRgb Blue = rgb(0, 0, 255);
const QRgb Red = rgb(255, 0, 0);
const QRgb Lime = rgb(0, 255, 0);
const QRgb Yellow = rgb(255, 255, 0);
const QRgb Green = rgb(0, 190, 80);
const QRgb DottedGrey = rgb(128, 128, 128);
const QRgb Cyan = rgb(0, 255, 255);
const QRgb CountPink = rgb(255, 128, 255);

// Where each number's cell lies: column and row of the grid, 135 pixels each.
const std::map<int, QPoint> GridPlace = {{3, {0, 0}}, {6, {1, 0}}, {9, {2, 0}}, {2, {0, 1}}, {5, {1, 1}},
                                         {8, {2, 1}}, {1, {0, 2}}, {4, {1, 2}}, {7, {2, 2}}};

QRect cell(int n)
{
    const QPoint p = GridPlace.at(n);
    return {p.x() * 135, p.y() * 135, 135, 135};
}

QPoint cellCentre(int n)
{
    const QRect r = cell(n);
    return {r.x() + 67, r.y() + 67};
}

QPointer<DiagramWindow> openWindow(const std::string &fullName, DiagramMode mode = DiagramMode::Full)
{
    QPointer<DiagramWindow> window = new DiagramWindow(fullName, "1.1.1970", mode, false, nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
}

// The client area as the screen shows it, the controls on it included. Not grab(): that paints the
// window afresh, while the screen keeps what the hover drew.
QImage shown(DiagramWindow &window)
{
    QCoreApplication::processEvents();
    const QRect client = window.clientRect();
    return window.screen()
        ->grabWindow(window.winId(), client.x(), client.y(), client.width(), client.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QPoint widgetPoint(DiagramWindow &window, QPoint client)
{
    return client + QPoint(0, window.clientRect().top());
}

void hover(DiagramWindow &window, QPoint client)
{
    // A move to where the pointer already is reaches no window: come from a pixel away.
    QTest::mouseMove(&window, widgetPoint(window, client + QPoint(1, 1)));
    QTest::mouseMove(&window, widgetPoint(window, client));
}

// A picture of the given size filled with the grid's grey, drawn on by a step of the expected figure.
QImage expected(QSize size, const std::function<void(DeviceContext &)> &draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(70, 70, 70));
    DeviceContext dc(&image);
    draw(dc);
    return image;
}

QRect shrunk(const QRect &r, int by)
{
    return r.adjusted(by, by, -by, -by);
}

QString zvdiagramPath()
{
    return dataFolder() + QStringLiteral("/zvdiagram.bmp");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the action on the modal dialog of that type as soon as it is up.
template <typename T>
void whenModal(std::function<void(T *)> action)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start(10);
}

struct Message {
    std::string caption;
    std::string text;
};

} // namespace

class TestDiagramWindow : public QObject {
    Q_OBJECT

    std::vector<Message> mOwnBoxes;        // the program's own message box
    std::vector<MessageBoxRequest> mBoxes; // the standard message box
    QString mSaveAnswer;                   // what the save dialog answers: the chosen path
    QStringList mProposed;                 // the names it proposed
    std::optional<ScopedSeam> mSeam;       // the desktop of one test

  private slots:
    void init()
    {
        mSeam.emplace();
        mSeam->displayBitsPerPixel = 24;
        mOwnBoxes.clear();
        mBoxes.clear();
        mSeam->ownMessageBox = [this](const std::string &caption, const std::string &text) {
            mOwnBoxes.push_back({caption, text});
            return 0;
        };
        mSeam->messageBox = [this](const MessageBoxRequest &request) {
            mBoxes.push_back(request);
            return IdOk;
        };
        mSaveAnswer.clear();
        mProposed.clear();
        mSeam->saveFileName = [this](QWidget *, const QString &proposed) {
            mProposed << proposed;
            return mSaveAnswer;
        };
        QDir(dataFolder()).removeRecursively();
    }

    void cleanup()
    {
        std::vector<QPointer<DiagramWindow>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<DiagramWindow *>(w)) open.emplace_back(window);
        for (const QPointer<DiagramWindow> &window : open)
            delete window.data();
        mSeam.reset();
    }

    void gridAndSidePanel()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        const QImage image = shown(*window);
        keep(image, "jan_novak");
        QCOMPARE(window->clientRect().size(), QSize(531, 405));
        QCOMPARE(window->cellSize(), 135);
        for (const auto &[n, place] : GridPlace)
            QCOMPARE(window->cellRect(n), cell(n));
        QCOMPARE(window->cellRect(0).topLeft(), QPoint(405, 0));

        // The grey square with the five-pixel black lines at 0, c, 2c and 3c.
        QCOMPARE(at(image, 20, 20), Grey70);
        for (int x : {133, 135, 137})
            QCOMPARE(at(image, x, 60), rgb(0, 0, 0));
        QCOMPARE(at(image, 132, 60), Grey70);
        QCOMPARE(at(image, 138, 60), Grey70);
        for (int y : {268, 272})
            QCOMPARE(at(image, 60, y), rgb(0, 0, 0));
        QCOMPARE(at(image, 60, 267), Grey70);
        QCOMPARE(at(image, 60, 273), Grey70);
        // The side panel's blue covers the grid's last line right of x = 405.
        QCOMPARE(at(image, 403, 200), rgb(0, 0, 0));
        QCOMPARE(at(image, 405, 200), rgb(0, 0, 0));
        QCOMPARE(at(image, 406, 200), Blue);
        QCOMPARE(at(image, 500, 200), Blue);

        // Label n written from (410, 15 (n - 1)) in yellow.
        const QImage labels = expected(image.size(), [](DeviceContext &dc) {
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 14, 400});
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setTextColour(QColor(255, 255, 0));
            for (int n = 1; n <= 9; ++n)
                dc.textOut(410, 15 * (n - 1), Cp1250Text(numberLabels()[n]));
        });
        const QRect panelTop(406, 0, 125, 270);
        QCOMPARE(mask(image, Yellow, panelTop), mask(labels, Yellow, panelTop));
        QVERIFY(count(image, Yellow, panelTop) > 300);

        // Each digit in its colour on a white box centred in its cell.
        for (const auto &[n, place] : GridPlace) {
            const Rgb c = NumberColours[n].colour;
            const QRect box = shrunk(cell(n), 40);
            QVERIFY2(count(image, rgb(c.red, c.green, c.blue), box) > 100, qPrintable(QString::number(n)));
            QVERIFY(count(image, rgb(255, 255, 255), box) > 100);
        }
    }

    void ringsAroundTheDigit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("red");
        QTest::addColumn<QList<int>>("blue");
        QTest::newRow("3 letters") << "aaa" << QList<int>{} << QList<int>{41, 37, 33};
        QTest::newRow("10 letters") << "aaaaaaaaaa" << QList<int>{41} << QList<int>{};
        QTest::newRow("12 letters") << "aaaaaaaaaaaa" << QList<int>{41} << QList<int>{36, 32};
        QTest::newRow("23 letters") << "aaaaaaaaaaaaaaaaaaaa aaa" << QList<int>{41, 37}
                                    << QList<int>{32, 28, 24};
    }

    void ringsAroundTheDigit()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, red);
        QFETCH(QList<int>, blue);
        auto window = openWindow(fromQString(name));
        QVERIFY(window);
        const QImage image = shown(*window);
        const QImage rings = expected(image.size(), [&](DeviceContext &dc) {
            dc.selectBrush(Brush::hollowBrush());
            dc.selectPen(Pen::solid(3, QColor(255, 0, 0)));
            for (int s : red)
                dc.ellipse(shrunk(cell(1), s));
            dc.selectPen(Pen::solid(2, QColor(0, 0, 255)));
            for (int s : blue)
                dc.ellipse(shrunk(cell(1), s));
        });
        const QRect one = cell(1);
        QCOMPARE(mask(image, Blue, one), mask(rings, Blue, one));
        QCOMPARE(mask(image, Red, one), mask(rings, Red, one));
        QVERIFY(count(image, blue.isEmpty() ? Red : Blue, one) > 100);
        const int outermost = blue.isEmpty() ? red.back() : blue.back();
        QCOMPARE(window->outerRingRect(1), shrunk(cell(1), outermost - 4));
    }

    void ringsReachPastTheirCell()
    {
        // 60 letters of one value: six ten rings, the outermost grown 15 pixels past the cell.
        const std::string name = "aaaaaaaaaaaaaaaaaaaa aaaaaaaaaaaaaaaaaaaa aaaaaaaaaaaaaaaaaaaa";
        auto window = openWindow(name);
        QVERIFY(window);
        QCOMPARE(window->stats().counts[1], 60);
        QCOMPARE(window->outerRingRect(1), shrunk(cell(1), 21 - 4));
        keep(shown(*window), "sixty");
        const auto fiftyNine = openWindow(name.substr(1));
        QVERIFY(fiftyNine);
        // Five ten rings and nine single ones: the last shrunk by 44 - 4 * 14 = -12, into cell 2.
        QCOMPARE(fiftyNine->outerRingRect(1), shrunk(cell(1), -12 - 4));
        const QImage image = shown(*fiftyNine);
        keep(image, "fifty_nine");
        QCOMPARE(at(image, 67, 258), Blue);
        QCOMPARE(at(image, 67, 255), Grey70);
    }

    void arrowheads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ringOneTop"); // where the link starts: the top of ring 1's outer rectangle
        QTest::addColumn<bool>("headAtOne");
        // a = 1, k = 2: equal counts give a head at both ends; 2 against 1 only the head at 2.
        QTest::newRow("equal") << "ak" << 307 << true;
        QTest::newRow("more ones") << "aak" << 303 << false;
    }

    void arrowheads()
    {
        QFETCH(QString, name);
        QFETCH(int, ringOneTop);
        QFETCH(bool, headAtOne);
        auto window = openWindow(fromQString(name));
        QVERIFY(window);
        const QImage image = shown(*window);
        keep(image, "arrows_" + name);
        // The vertical link 1-2 starts above ring 1 and ends below ring 2 (one ring: its outer
        // rectangle (37, 172) - (98, 233), centre (67, 202), half width 30).
        QCOMPARE(window->outerRingRect(2), QRect(37, 172, 61, 61));
        QCOMPARE(window->outerRingRect(1).top(), ringOneTop);
        QCOMPARE(at(image, 67, 280), Lime);
        QCOMPARE(at(image, 67, ringOneTop - 1), Lime);
        // The head at 2 points up: tip 3 pixels past the end (67, 229), base 10 pixels back.
        for (QPoint p : {QPoint(67, 230), QPoint(64, 237), QPoint(70, 237)})
            QCOMPARE(at(image, p), Lime);
        QVERIFY(at(image, 67, 227) != Lime);
        QVERIFY(at(image, 61, 238) != Lime);
        // The head at 1 points down, tip at the start + 3.
        const int tip = ringOneTop + 3;
        for (QPoint p : {QPoint(67, ringOneTop + 1), QPoint(64, tip - 8), QPoint(70, tip - 8)})
            QCOMPARE(at(image, p) == Lime, headAtOne);
        QVERIFY(at(image, 67, tip + 1) != Lime);
    }

    void maleFemaleShowsOnlyItsLinks()
    {
        // k = 2, v = 4, n = 5.
        auto full = openWindow("kvn", DiagramMode::Full);
        auto maleFemale = openWindow("kvn", DiagramMode::MaleFemale);
        QVERIFY(full && maleFemale);
        const QImage f = shown(*full);
        const QImage m = shown(*maleFemale);
        keep(m, "male_female_kvn");
        const QRect grid(0, 0, 405, 405);
        const QRect betweenFourAndFive(195, 240, 16, 60);
        QVERIFY(count(f, Green, grid) > 50);
        QVERIFY(count(f, Yellow, betweenFourAndFive) > 20);
        QCOMPARE(count(m, Green, grid), 0);
        QCOMPARE(count(m, Yellow, betweenFourAndFive), 0);
        // The dotted diagonal 2-4 stays: three grey pixels, three gaps that show the grid's grey.
        QVERIFY(count(m, DottedGrey, QRect(100, 230, 70, 70)) > 20);
        QVERIFY(count(m, Grey70, QRect(100, 230, 70, 70)) > 20);
        QCOMPARE(count(m, rgb(255, 255, 255), QRect(100, 230, 70, 70)), 0);
        QCOMPARE(count(m, DottedGrey, QRect(100, 230, 70, 70)),
                 count(f, DottedGrey, QRect(100, 230, 70, 70)));
    }

    void maleFemaleKeepsTheCrossThroughFive()
    {
        // a = 1, n = 5: the cyan diagonal with a head at both ends.
        auto window = openWindow("an", DiagramMode::MaleFemale);
        QVERIFY(window);
        const QImage image = shown(*window);
        QVERIFY(count(image, Cyan, QRect(0, 135, 270, 270)) > 100);
        // k = 2 and n = 5 only: the green link 2-5 belongs to the full diagram alone.
        auto twoFive = openWindow("kn", DiagramMode::MaleFemale);
        QVERIFY(twoFive);
        QCOMPARE(count(shown(*twoFive), Green, QRect(0, 0, 405, 405)), 0);
    }

    void pieSlicesFromTheCounts()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        const std::vector<PieSlice> &slices = window->pieChart()->slices();
        QCOMPARE(slices.size(), std::size_t(9));
        const int angles[9] = {135, 45, 0, 45, 90, 45, 0, 0, 0};
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(slices[n - 1].angle, angles[n - 1]);
            const Rgb c = NumberColours[n].colour;
            QCOMPARE(slices[n - 1].colour, QColor(c.red, c.green, c.blue));
        }
        const QImage image = shown(*window);
        // The caption above the pie: red to black, white text.
        const QRect caption = window->pieCaption()->geometry().translated(0, -window->clientRect().top());
        QVERIFY(count(image, rgb(255, 255, 255), caption) > 20);
        QCOMPARE(window->pieCaption()->backgroundColour(), QColor(255, 0, 0));
        QVERIFY(window->pieCaption()->isGradient());
        // The navy slice of 1 lies right of 12 o'clock.
        const QRect pie = window->pieChart()->geometry().translated(0, -window->clientRect().top());
        QCOMPARE(at(image, pie.x() + 2 + 85, pie.y() + 2 + 30), rgb(0, 0, 128));
    }

    void hoverShowsKeywordsAndCount()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        const QImage before = shown(*window);
        QCOMPARE(window->panelDrawings(), 0);

        hover(*window, cellCentre(7));
        QCOMPARE(window->hoveredNumber(), 7);
        QCOMPARE(window->shownNumber(), 7);
        QCOMPARE(window->panelDrawings(), 1);
        hover(*window, cellCentre(7) + QPoint(10, 5));
        QCOMPARE(window->panelDrawings(), 1);

        const QImage image = shown(*window);
        keep(image, "hover_7");
        const QRect panelTop(405, 0, 126, 270);
        const QImage details = expected(image.size(), [](DeviceContext &dc) {
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setTextColour(QColor(0, 255, 0));
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 14, 400});
            dc.drawText(Cp1250Text(numberKeywords()[7]), QRect(405, 0, 126, 405),
                        dt::Left | dt::Top | dt::WordBreak);
            dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 120, 400});
            dc.setTextColour(QColor(255, 128, 255));
            dc.drawText("0", QRect(405, 135, 135, 135), dt::Center | dt::VCenter | dt::SingleLine);
        });
        QCOMPARE(mask(image, Lime, panelTop), mask(details, Lime, panelTop));
        QCOMPARE(mask(image, CountPink, panelTop), mask(details, CountPink, panelTop));
        QVERIFY(count(image, CountPink, panelTop) > 100);
        // The labels are gone, but for the panel's last column, which the blue fill leaves alone.
        QCOMPARE(count(image, Yellow, QRect(405, 0, 125, 270)), 0);
        // The lower third of the side panel, with the caption and the pie, is never touched.
        const QRect lowerThird(405, 270, 126, 135);
        QCOMPARE(image.copy(lowerThird), before.copy(lowerThird));
        // Nor is the grid.
        QCOMPARE(image.copy(0, 0, 405, 405), before.copy(0, 0, 405, 405));

        // Back on the side panel: the labels again.
        hover(*window, QPoint(450, 350));
        QCOMPARE(window->hoveredNumber(), 0);
        QCOMPARE(window->shownNumber(), 0);
        QCOMPARE(window->panelDrawings(), 2);
        const QImage labels = shown(*window);
        QCOMPARE(mask(labels, Yellow, panelTop), mask(before, Yellow, panelTop));
        QCOMPARE(count(labels, Lime, panelTop), 0);

        // A number with letters shows its own count: 5 has two.
        hover(*window, cellCentre(5));
        QCOMPARE(window->shownNumber(), 5);
        const QImage five = shown(*window);
        const QImage two = expected(five.size(), [](DeviceContext &dc) {
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 120, 400});
            dc.setTextColour(QColor(255, 128, 255));
            dc.drawText("2", QRect(405, 135, 135, 135), dt::Center | dt::VCenter | dt::SingleLine);
        });
        QCOMPARE(mask(five, CountPink, panelTop), mask(two, CountPink, panelTop));
    }

    void aRealPaintResetsThePanel()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        hover(*window, cellCentre(7));
        QCOMPARE(window->shownNumber(), 7);
        window->repaint();
        QCOMPARE(window->shownNumber(), 0);
        QVERIFY(count(shown(*window), Yellow, QRect(405, 0, 126, 270)) > 300);
        hover(*window, cellCentre(7));
        QCOMPARE(window->panelDrawings(), 2);

        // A click on the menu bar, the window's frame, repaints it all.
        QMenuBar *bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
        QTRY_COMPARE(window->shownNumber(), 0);

        // So does moving the window by its caption.
        hover(*window, cellCentre(5));
        QCOMPARE(window->shownNumber(), 5);
        window->move(window->pos() + QPoint(7, 5));
        QTRY_COMPARE(window->shownNumber(), 0);
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click") << "right click";
        QTest::newRow("right click on the pie") << "right click on the pie";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Konec") << "Konec";
    }

    void closes()
    {
        QFETCH(QString, how);
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        if (how == "right click")
            QTest::mouseClick(window, Qt::RightButton, {}, widgetPoint(*window, QPoint(60, 60)));
        else if (how == "right click on the pie") {
            // The pie and its caption are only pictures: the mouse over them is the window's.
            const QPoint pie = widgetPoint(*window, QPoint(470, 350));
            QCOMPARE(window->childAt(pie), nullptr);
            QTest::mouseClick(window, Qt::RightButton, {}, pie);
        } else if (how == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else if (how == "Enter")
            QTest::keyClick(window, Qt::Key_Return);
        else
            menuCommand(window->menuBar(), 32772)->trigger();
        QTRY_VERIFY(window.isNull());
    }

    void aLeftClickKeepsItOpen()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QTest::mouseClick(window, Qt::LeftButton, {}, widgetPoint(*window, QPoint(60, 60)));
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
    }

    void menu()
    {
        auto window = openWindow("an");
        QVERIFY(window);
        const QList<QAction *> top = window->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString::fromUtf8("&Soubor"));
        QCOMPARE(top[1]->text(), QString::fromUtf8("&Tisk"));
        QCOMPARE(commandId(top[1]), 32773);
        const QList<QAction *> file = top[0]->menu()->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0]->text(), QString::fromUtf8("&Uložit jako..."));
        QCOMPARE(commandId(file[0]), 32771);
        QVERIFY(file[1]->isSeparator());
        QCOMPARE(file[2]->text(), QString::fromUtf8("&Konec"));
        QCOMPARE(commandId(file[2]), 32772);
    }

    void aNameWithoutLettersGivesTheMessage()
    {
        auto window = openWindow("12  3");
        QTRY_VERIFY(window.isNull());
        QCOMPARE(mOwnBoxes.size(), std::size_t(1));
        QCOMPARE(mOwnBoxes[0].caption, cp1250("Zorvandel v1.0 - textová chyba uživatele"));
        QCOMPARE(mOwnBoxes[0].text, cp1250("V textovém poli není ani jeden smysluplný znak, ze kterého by "
                                           "mohl být vytvořen diagram jména"));
        QVERIFY(!QFile::exists(zvdiagramPath()));
    }

    void firstPaintWritesTheBitmap_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("16") << 16;
        QTest::newRow("24") << 24;
        QTest::newRow("32") << 32;
    }

    void firstPaintWritesTheBitmap()
    {
        QFETCH(int, depth);
        mSeam->displayBitsPerPixel = depth;
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Written);
        const QByteArray file = readFile(zvdiagramPath());
        const int stride = DibImage::stride(406, depth);
        QCOMPARE(file.size(), 54 + stride * 405);
        QCOMPARE(file.mid(28, 2), QByteArray(1, char(depth)) + '\0');
        QCOMPARE(file, captureDiagramBitmap(window->surface(), depth).fileBytes());
        if (depth == 24) {
            // The file is the picture on the screen: the grid square; its last column is the panel's
            // outline, where the window's controls paint over it afterwards.
            const QImage read(zvdiagramPath());
            QCOMPARE(read.size(), QSize(406, 405));
            QCOMPARE(read.copy(0, 0, 405, 405).convertToFormat(QImage::Format_RGB32),
                     shown(*window).copy(0, 0, 405, 405));
            QCOMPARE(count(read.convertToFormat(QImage::Format_RGB32), rgb(0, 0, 0), QRect(405, 0, 1, 405)),
                     405);
        }
        // A later paint does not write again.
        QFile::remove(zvdiagramPath());
        window->repaint();
        QVERIFY(!QFile::exists(zvdiagramPath()));
    }

    void theLastWindowOpenedWins()
    {
        auto first = openWindow(cp1250("Jan  Novák"));
        auto second = openWindow(cp1250("Eva  Malá"));
        QVERIFY(first && second);
        const QByteArray file = readFile(zvdiagramPath());
        QCOMPARE(file, captureDiagramBitmap(second->surface(), 24).fileBytes());
        QVERIFY(file != captureDiagramBitmap(first->surface(), 24).fileBytes());
        // Both stay open, each with its own name.
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(first->fullName(), cp1250("Jan  Novák"));
        QCOMPARE(second->fullName(), cp1250("Eva  Malá"));
    }

    void bitmapOnlyPaintsAtOnceAndCloses()
    {
        QPointer<DiagramWindow> window =
            new DiagramWindow(cp1250("Jan  Novák"), "5.12.1970", DiagramMode::Full, true, nullptr);
        QCOMPARE(window->stats().total, 8);
        window->setWindowTitle(QString::fromUtf8("Jan  Novák (dočasné okno pro tvorbu bitmapy)"));
        window->paintNow();
        // Written before paintNow() returns.
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Written);
        const QByteArray file = readFile(zvdiagramPath());
        QCOMPARE(file, captureDiagramBitmap(window->surface(), 24).fileBytes());
        QTRY_VERIFY(window.isNull());
        QVERIFY(mBoxes.empty());
    }

    void lowColourWindowWritesNothing()
    {
        mSeam->displayBitsPerPixel = 8;
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::NotWritten);
        QVERIFY(!QFile::exists(zvdiagramPath()));
        QVERIFY(mBoxes.empty());
        // It still draws, in the colours of its palette: the hovered count in the nearest, magenta.
        hover(*window, cellCentre(5));
        const QImage image = shown(*window);
        QCOMPARE(count(image, CountPink), 0);
        QVERIFY(count(image, rgb(255, 0, 255), QRect(405, 135, 126, 135)) > 100);
    }

    void lowColourBitmapOnlyWritesThePlaceholder()
    {
        mSeam->displayBitsPerPixel = 8;
        QPointer<DiagramWindow> window =
            new DiagramWindow(cp1250("Jan  Novák"), "X.X.X", DiagramMode::Full, true, nullptr);
        window->paintNow();
        QCOMPARE(mBoxes.size(), std::size_t(1));
        QCOMPARE(mBoxes[0].caption, QString::fromUtf8("Malá barevná hloubka"));
        QCOMPARE(
            mBoxes[0].text,
            QString::fromUtf8("Máte nastaveno prostředí na zobrazování 256 barev. Diagramy jména nebudou v "
                              "HTML stránce zobrazeny. Přepněte se radši do vícebarevného prostředí, "
                              "můžete-li. V některé z dalších verzí programu už tento nedostatek zřejmě "
                              "nebude."));
        const QByteArray file = readFile(zvdiagramPath());
        QCOMPARE(file.size(), 1078 + 408 * 405);
        QCOMPARE(file.mid(28, 2), QByteArray("\x08\x00", 2));
        QCOMPARE(file, lowColourPlaceholder(QSize(531, 405), 8).fileBytes());
        QTRY_VERIFY(window.isNull());
    }

    void anUnwritableBitmapIsToldAndTheWindowGoesOn()
    {
        QVERIFY(QDir().mkpath(zvdiagramPath()));
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QCOMPARE(window->bitmapState(), DiagramWindow::BitmapState::Failed);
        QTRY_COMPARE(mBoxes.size(), std::size_t(1));
        QVERIFY(mBoxes[0].text.contains(QDir(dataFolder()).absoluteFilePath("zvdiagram.bmp")));
        QCOMPARE(mBoxes[0].caption, QString::fromUtf8("Nelze uložit"));
        QVERIFY(QFileInfo(zvdiagramPath()).isDir());
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(window->isVisible());
        hover(*window, cellCentre(5));
        QCOMPARE(window->shownNumber(), 5);
    }

    void saveAsWritesTheChosenFileAndCloses()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        const QByteArray inDataFolder = readFile(zvdiagramPath());
        QTemporaryDir dir;
        mSaveAnswer = dir.filePath("jan.bmp");
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(mProposed, QStringList{"zvdiagram.bmp"});
        QCOMPARE(readFile(mSaveAnswer), captureDiagramBitmap(window->surface(), 24).fileBytes());
        QCOMPARE(readFile(zvdiagramPath()), inDataFolder);
        QTRY_VERIFY(window.isNull());
    }

    void saveAsReplacesAFileTheUserAgreedToReplace()
    {
        auto window = openWindow(cp1250("Eva  Malá"));
        QVERIFY(window);
        QTemporaryDir dir;
        mSaveAnswer = dir.filePath("old.bmp");
        QFile old(mSaveAnswer);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(600000, 'x'));
        old.close();
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(readFile(mSaveAnswer), captureDiagramBitmap(window->surface(), 24).fileBytes());
        QTRY_VERIFY(window.isNull());
    }

    // The standard dialog itself: it proposes "zvdiagram.bmp" in the data folder, filters nothing, adds
    // no extension and asks before replacing; cancelled, nothing is written and the window stays.
    void theSaveDialogAndItsCancel()
    {
        mSeam->saveFileName = {};
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        const QStringList before = QDir(dataFolder()).entryList(QDir::Files);
        bool seen = false;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            seen = true;
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(dialog->defaultSuffix().isEmpty());
            QVERIFY(dialog->nameFilters().join(QString()).isEmpty() ||
                    dialog->nameFilters() == QStringList{QFileDialog::tr("All Files (*)")});
            QCOMPARE(dialog->selectedFiles().value(0), QDir(dataFolder()).absoluteFilePath("zvdiagram.bmp"));
            dialog->reject();
        });
        menuCommand(window->menuBar(), 32771)->trigger();
        QVERIFY(seen);
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), before);
    }

    void saveAsOnALowColourDisplay()
    {
        mSeam->displayBitsPerPixel = 8;
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QTemporaryDir dir;
        mSaveAnswer = dir.filePath("low.bmp");
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(mBoxes.size(), std::size_t(1));
        QCOMPARE(mBoxes[0].text, QString::fromUtf8("Nelze uložit bitmapu, máte nastaveno jen 256 barev."));
        QCOMPARE(mBoxes[0].caption, QString::fromUtf8("Nelze uložit"));
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QVERIFY(!QFile::exists(mSaveAnswer));
    }

    void saveAsIntoAMissingFolderIsToldAndStaysOpen()
    {
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QTemporaryDir dir;
        mSaveAnswer = dir.filePath("missing/jan.bmp");
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(mBoxes.size(), std::size_t(1));
        QVERIFY(mBoxes[0].text.contains(mSaveAnswer));
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QVERIFY(!QFile::exists(mSaveAnswer));
        // Another place can be chosen.
        mSaveAnswer = dir.filePath("jan.bmp");
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(readFile(mSaveAnswer).left(2), QByteArray("BM"));
        QTRY_VERIFY(window.isNull());
    }

    // A link, FIFO or folder under the chosen name is refused in the box that names it; the file a
    // link points at stays as it was, nothing waits on the FIFO, and the window stays for another try.
    void saveAsOverAPlantedName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void saveAsOverAPlantedName()
    {
        QFETCH(QString, kind);
        auto window = openWindow(cp1250("Jan  Novák"));
        QVERIFY(window);
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim.bmp");
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("somebody's picture");
        }
        mSaveAnswer = dir.filePath("jan.bmp");
        if (kind == "link") QVERIFY(QFile::link(victim, mSaveAnswer));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(mSaveAnswer).constData(), 0666), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(mSaveAnswer));
        menuCommand(window->menuBar(), 32771)->trigger();
        QCOMPARE(mBoxes.size(), std::size_t(1));
        QVERIFY2(mBoxes[0].text.contains(mSaveAnswer), qPrintable(mBoxes[0].text));
        QTest::qWait(20);
        QVERIFY(!window.isNull());
        QCOMPARE(readFile(victim), QByteArray("somebody's picture"));
        QVERIFY(!QFileInfo(mSaveAnswer).isFile() || QFileInfo(mSaveAnswer).isSymLink());
        window->close();
    }

    void centredOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(100, 80, 800, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QPointer<DiagramWindow> window = new DiagramWindow("an", "", DiagramMode::Full, false, &owner);
        const QRect frame = owner.frameGeometry();
        QCOMPARE(window->pos(), QPoint(frame.x() + (frame.width() - window->width()) / 2,
                                       frame.y() + (frame.height() - window->height()) / 2));
        delete window.data();

        // Hidden, the owner gives way to the screen's work area; near its edge, the window stays inside.
        const QRect area = owner.screen()->availableGeometry();
        owner.hide();
        window = new DiagramWindow("an", "", DiagramMode::Full, false, &owner);
        QCOMPARE(window->pos(), QPoint(area.x() + (area.width() - window->width()) / 2,
                                       area.y() + (area.height() - window->height()) / 2));
        delete window.data();
        owner.setGeometry(area.right() - 100, area.bottom() - 100, 200, 150);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        window = new DiagramWindow("an", "", DiagramMode::Full, false, &owner);
        QCOMPARE(window->pos(), QPoint(area.x() + area.width() - window->width(),
                                       area.y() + area.height() - window->height()));
        delete window.data();
    }

    void openingRefusesWithoutAName_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("full") << int(DiagramMode::Full)
                              << "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.";
        QTest::newRow("male-female") << int(DiagramMode::MaleFemale)
                                     << "Nemůžu vytvořit diagram jména, protože není uvedeno.";
    }

    void openingRefusesWithoutAName()
    {
        QFETCH(int, mode);
        QFETCH(QString, message);
        PersonRecord record;
        record.dayText = "5";
        QCOMPARE(openDiagramWindow(record, DiagramMode(mode), nullptr), nullptr);
        QCOMPARE(mOwnBoxes.size(), std::size_t(1));
        QCOMPARE(mOwnBoxes[0].caption, std::string("Zorvandel v1.0"));
        QCOMPARE(mOwnBoxes[0].text, std::string(87, ' ') + fromQString(message));
    }

    void openingTitlesTheWindowInTwoSteps_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shownAs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("birthDate");
        QTest::newRow("full") << "Jan"
                              << ""
                              << "Novák" << int(DiagramMode::Full) << "Jan  Novák"
                              << "Jan  Novák (úplný diagram jména)"
                              << "5.12.1970";
        QTest::newRow("male-female") << "Jan"
                                     << ""
                                     << "Novák" << int(DiagramMode::MaleFemale) << "Jan  Novák"
                                     << "Jan  Novák (zobrazení sil mužských a ženských čísel)"
                                     << "";
        QTest::newRow("no surname") << "Jan"
                                    << "Petr"
                                    << "" << int(DiagramMode::Full) << "Jan Petr "
                                    << "Jan Petr  (úplný diagram jména)"
                                    << "5.12.1970";
    }

    void openingTitlesTheWindowInTwoSteps()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, surname);
        QFETCH(int, mode);
        QFETCH(QString, shownAs);
        QFETCH(QString, title);
        QFETCH(QString, birthDate);
        PersonRecord record;
        record.firstName = fromQString(first);
        record.middleName = fromQString(middle);
        record.surname = fromQString(surname);
        record.dayText = "5";
        record.monthText = "12";
        record.yearText = "1970";
        // The title at the moment the window is shown.
        QString titleWhenShown;
        struct ShowWatch : QObject {
            QString *title;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Show && qobject_cast<DiagramWindow *>(o))
                    *title = static_cast<QWidget *>(o)->windowTitle();
                return false;
            }
        } watch;
        watch.title = &titleWhenShown;
        qApp->installEventFilter(&watch);
        QPointer<DiagramWindow> window = openDiagramWindow(record, DiagramMode(mode), nullptr);
        qApp->removeEventFilter(&watch);
        QVERIFY(window);
        QCOMPARE(titleWhenShown, shownAs);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->fullName(), fromQString(shownAs));
        QCOMPARE(window->birthDateText(), fromQString(birthDate));
        QCOMPARE(int(window->mode()), mode);
        QVERIFY(!window->bitmapOnly());
        QVERIFY(mOwnBoxes.empty());
    }
};

QTEST_MAIN(TestDiagramWindow)
#include "tst_diagram_window.moc"
