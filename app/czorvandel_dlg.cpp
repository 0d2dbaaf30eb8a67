#include "app/czorvandel_dlg.h"

#include "app/about_dialog.h"
#include "app/message_box_dialog.h"
#include "app/reinstall_message.h"
#include "app/settings_dialog.h"
#include "app/settings_store.h"
#include "app/splash_window.h"
#include "app/window_placement.h"
#include "controls/colour_label.h"
#include "controls/hover_button.h"
#include "controls/link_static.h"
#include "core/cp1250.h"
#include "core/product.h"
#include "core/reduction.h"
#include "descriptions/description_windows.h"
#include "diagram/diagram_window.h"
#include "diagram/segment_display.h"
#include "export/html_page_dialog.h"
#include "export/web_site_dialog.h"
#include "finder/name_finder_window.h"
#include "finder/name_variants_window.h"
#include "platform/data_folder.h"
#include "platform/device_context.h"
#include "platform/menu_template.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/qt_text.h"
#include "platform/reg_file_backend.h"
#include "platform/shell.h"
#include "res/app_templates.h"
#include "res/built_in_pictures.h"
#include "res/string_table.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace zv {

using namespace main_ids;

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor CaptionGrey(180, 180, 180);
const QColor EditGreen(0, 255, 0);

constexpr int WindowIcon = 128;
constexpr int AuthorIcon = 138;
constexpr int DetailToggleIcon = 143;       // under the pointer
constexpr int DetailToggleNormalIcon = 142; // otherwise

const char *const BackgroundPictureFile = "zorvandel plocha.bmp";
const char *const ExitQuestion = "Opravdu chcete ukončit program ?";

bool isHoverButton(int id)
{
    return (id >= NameDiagram && id <= Author) || id == DetailToggle;
}

bool isColourLabel(int id)
{
    return (id >= NameNumberCaption && id <= MiddleNameValue) ||
           (id >= FirstNameCaption && id <= DateCaption);
}

const ControlFactories &mainWindowControls()
{
    static const ControlFactories factories = [] {
        ControlFactories f;
        for (const ControlTemplate &c : mainDialogTemplate().controls) {
            if (isHoverButton(c.id))
                f[c.id] = [](const ControlTemplate &, QWidget *parent) { return new HoverButton(parent); };
            else if (isColourLabel(c.id))
                f[c.id] = [](const ControlTemplate &, QWidget *parent) { return new ColourLabel(parent); };
        }
        f[EmailLink] = [](const ControlTemplate &, QWidget *parent) { return new LinkStatic(parent); };
        f[Clock] = [](const ControlTemplate &, QWidget *parent) { return new SegmentDisplay(parent); };
        return f;
    }();
    return factories;
}

// The label each number of the record is shown in.
int labelId(Label label)
{
    switch (label) {
    case Label::FirstNameValue:
        return FirstNameValue;
    case Label::MiddleNameValue:
        return MiddleNameValue;
    case Label::SurnameValue:
        return SurnameValue;
    case Label::NameNumber:
        return NameNumberValue;
    case Label::PsycheNumber:
        return PsycheNumberValue;
    case Label::DestinyNumber:
        return DestinyNumberValue;
    }
    return NoId;
}

std::string orX(const std::string &text)
{
    return text.empty() ? std::string(1, 'X') : text;
}

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

ScreenMetrics screenMetrics(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    return {size.width(), size.height(), icon, icon};
}

QRect workArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

namespace main_window_texts {

std::string nameNumberTitle(const std::string &fullName, int nameNumber)
{
    return fullName + " ((" + std::to_string(nameNumber) + "))";
}

std::string psycheTitle(const std::string &dayText, int psycheNumber)
{
    return cp("Číslo psychiky {") + std::to_string(psycheNumber) + cp("} pro narození v ") + dayText +
           cp(". dni v měsíci");
}

std::string psycheDateText(const PersonRecord &record)
{
    return record.dayText + "." + orX(record.monthText) + "." + orX(record.yearText);
}

std::string destinyTitle(int destinyNumber, const std::string &dateText)
{
    return cp("Číslo osudu [") + std::to_string(destinyNumber) + cp("] pro osobu narozenou ") + dateText;
}

} // namespace main_window_texts

CZorvandelDlg::CZorvandelDlg(QWidget *parent) : CZorvandelDlg(userRegistry(), parent) {}

CZorvandelDlg::CZorvandelDlg(RegistryBackend &registry, QWidget *parent)
    : TemplateDialog(mainDialogTemplate(), parent, mainWindowControls()), mRegistry(registry)
{
    setMenuBar(buildMenuBar(
        mainMenuTemplate(), [this](int id) { onCommand(id); }, this));
    setMinimumSize(MinimumWidth, MinimumHeight);

    for (int id :
         {NameDiagram, NameNumber, PsycheNumber, DestinyNumber, MaleFemale, Settings, Author, DetailToggle})
        if (auto *button = control<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, [this, id] { onCommand(id); });
    for (int id : {FirstName, MiddleName, Surname, Day, Month, Year})
        connect(edit(id), &QLineEdit::textChanged, this, [this, id] { fieldChanged(id); });
    // A name edit refuses the 21st character (typed or pasted) itself; the message says why.
    connect(edit(FirstName), &QLineEdit::inputRejected, this, [this] { nameTooLong(NameField::First); });
    connect(edit(MiddleName), &QLineEdit::inputRejected, this, [this] { nameTooLong(NameField::Middle); });
    connect(edit(Surname), &QLineEdit::inputRejected, this, [this] { nameTooLong(NameField::Surname); });

    // Creating the window shows the splash window (when the application allows it), then the
    // dialog initialisation runs.
    SplashWindow::showSplash(this);
    initDialog();
}

CZorvandelDlg::~CZorvandelDlg()
{
    if (mAutomationProxy && mAutomationWindowGone) mAutomationWindowGone();
}

void CZorvandelDlg::initDialog()
{
    // 1-2. The data folder and the background picture.
    enterDataFolder();
    if (!mBackgroundPicture.loadPath(dataFolder() + QLatin1Char('/') +
                                     QLatin1String(BackgroundPictureFile))) {
        showReinstallMessage(this);
        postQuitMessage(0);
    }

    // 3. The detail toggle is never shown; the per-name values follow the detailed mode.
    control(DetailToggle)->hide();
    applyDetailedMode();

    // 4. The About entry of the window menu: the desktop draws that menu itself and takes no entries
    // from a program, so the entry's command is reached through onSystemCommand only.

    // 5. The icon goes to the desktop once the first paint is over (paintEvent): decoding its five
    // sizes and sending them to the X server would hold up that paint.

    // 6, 9-13. Whether the placement is remembered, the background flags and the installation
    // folder. Nothing between these steps reads or writes the settings.
    SettingsStore store = AppSettings::open(mRegistry);
    mSettings = AppSettings::readAtStartUp(store);
    mRereadBackground = true;

    // 7. Fonts, colours, limits, the link.
    applyAppearance();

    // 8. The clock.
    auto *clock = control<SegmentDisplay>(Clock);
    clock->setOffSegmentColour(QColor(0, 0, 255));
    clock->setBackgroundColour(QColor(0, 0, 128));
    clock->setSegmentColour(QColor(255, 0, 0));
    mClockTimer.start(ClockInterval, this);
}

void CZorvandelDlg::applyAppearance()
{
    const QFont buttonFont = makeFont(FontSpec::points(QStringLiteral("Times New Roman"), 10.5));
    for (int id : {NameDiagram, NameNumber, PsycheNumber, DestinyNumber, MaleFemale, Settings, Author}) {
        auto *button = control<HoverButton>(id);
        button->setFont(buttonFont);
        button->setNormalBackground(Blue);
        button->setNormalText(CaptionGrey);
        button->setHoverBackground(Red);
        button->setHoverText(id == Author ? QColor(0, 0, 0) : White);
    }
    control<HoverButton>(Author)->setIcon(AuthorIcon);
    auto *toggle = control<HoverButton>(DetailToggle);
    toggle->setIcon(DetailToggleIcon, DetailToggleNormalIcon);
    toggle->setTooltipText(loadString(string_ids::DetailToggleTooltip));
    // The picture alone says nothing to a screen reader: the toggle is named as its menu entry.
    toggle->setAccessibleName(QStringLiteral("Podrobnosti"));

    for (int id : {FirstName, MiddleName, Surname, Day, Month, Year}) {
        QLineEdit *e = edit(id);
        QPalette palette = e->palette();
        palette.setColor(QPalette::Base, EditGreen);
        e->setPalette(palette);
    }
    edit(Year)->setMaxLength(MaxYearLength);
    edit(Month)->setMaxLength(MaxMonthLength);
    edit(Day)->setMaxLength(MaxDayLength);
    for (int id : {FirstName, MiddleName, Surname})
        edit(id)->setMaxLength(MaxNameLength);

    auto *link = control<LinkStatic>(EmailLink);
    link->setLinkColours(White, QColor(255, 100, 50), Red);
    link->setUnderline(LinkStatic::UnderlineNever);
    link->setUrl("mailto:" + std::string(product::MakerEmail));

    const QString arial = QStringLiteral("Arial");
    for (int id : {NameNumberValue, PsycheNumberValue, DestinyNumberValue})
        label(id)
            ->setFontName(arial)
            .setFontSize(18)
            .setFontBold(true)
            .setFontItalic(true)
            .setTextColour(Red)
            .setBackgroundColour(Blue)
            .setTransparent(true)
            .setSunken(true);
    for (int id : {NameNumberCaption, PsycheNumberCaption, DestinyNumberCaption})
        label(id)
            ->setFontSize(18)
            .setFontBold(true)
            .setFontItalic(false)
            .setTextColour(CaptionGrey)
            .setBackgroundColour(Blue)
            .setTransparent(true);
    for (int id : {FirstNameValue, SurnameValue, MiddleNameValue})
        label(id)->setFontName(arial).setFontSize(20).setFontBold(true).setTextColour(White).setTransparent(
            true);
    for (int id : {FirstNameCaption, SurnameCaption, MiddleNameCaption, DateCaption})
        label(id)->setFontSize(7).setFontBold(true).setTextColour(QColor(80, 80, 80)).setTransparent(true);

    // A screen reader names each number and field by the caption beside it (none has an access key).
    const std::pair<int, int> captionOf[] = {{NameNumberCaption, NameNumberValue},
                                             {PsycheNumberCaption, PsycheNumberValue},
                                             {DestinyNumberCaption, DestinyNumberValue},
                                             {FirstNameCaption, FirstName},
                                             {SurnameCaption, Surname},
                                             {MiddleNameCaption, MiddleName},
                                             {DateCaption, Day}};
    for (const auto &[caption, target] : captionOf)
        label(caption)->setBuddy(control(target));
    // The caption "Den/měsíc/rok" labels the day; the month and the year are named by its other parts.
    control(Month)->setAccessibleName(QStringLiteral("měsíc"));
    control(Year)->setAccessibleName(QStringLiteral("rok"));
}

void CZorvandelDlg::layoutControls()
{
    const QRect client = clientRect();
    const int w = client.width();
    const int h = client.height();
    const auto place = [this, origin = client.topLeft()](int id, int x, int y, int width, int height) {
        if (QWidget *c = control(id)) c->setGeometry(origin.x() + x, origin.y() + y, width, height);
    };

    setUpdatesEnabled(false);
    const int c = w / 7;
    const int r = h / 13;
    const int t = r / 4;
    mColumnUnit = c;
    mRowUnit = r;

    const int buttons[] = {NameDiagram, NameNumber, PsycheNumber, DestinyNumber, MaleFemale, Settings};
    for (int i = 0; i < 6; ++i)
        place(buttons[i], i * c, h - r, c, r);
    place(Author, 6 * c, h - r, w - 6 * c - 1, r);

    place(FieldsFrame, 3 * c, t, static_cast<int>(c * 3.9), 85);

    const int x0 = 3 * c;
    const int s = (static_cast<int>(c * 6.9) - x0) / 6;
    const int v = 85 / 6;
    const int ew = static_cast<int>(s * 1.6);
    const int a = x0 + s / 4;
    const int b = x0 + 2 * s + s / 4;
    const int m = x0 + 4 * s + s / 4;
    place(FirstName, a, t + v, ew, 25);
    place(Surname, b, t + v, ew, 25);
    place(MiddleName, m, t + v, ew, 25);
    place(FirstNameValue, a, t + v - 25, 15, 25);
    place(SurnameValue, b, t + v - 25, 15, 25);
    place(MiddleNameValue, m, t + v - 25, 15, 25);
    place(FirstNameCaption, a, t + v + 26, 50, 15);
    place(SurnameCaption, b, t + v + 26, 50, 15);
    place(MiddleNameCaption, m, t + v + 26, 100, 15);

    const int yx = static_cast<int>(m + s * 1.6 - 33.0);
    place(Year, yx, t + 4 * v, 33, 20);
    place(Month, yx - 30, t + 4 * v, 20, 20);
    place(Day, yx - 60, t + 4 * v, 20, 20);
    place(DateCaption, yx - 150, t + 4 * v + 10, 100, 20);

    place(EmailLink, 6 * c, h - r - 20, c, 20);
    control(EmailLink)->update();

    const int rows[] = {t + 120, t + 150, t + 180};
    const int captions[] = {NameNumberCaption, PsycheNumberCaption, DestinyNumberCaption};
    const int numbers[] = {NameNumberValue, PsycheNumberValue, DestinyNumberValue};
    for (int i = 0; i < 3; ++i) {
        place(captions[i], 3 * c, rows[i], 3 * c, 30);
        place(numbers[i], static_cast<int>(c * 6.25), rows[i], c / 2, 30);
    }
    place(DetailToggle, static_cast<int>(c * 6.25 + c / 2 + 5.0), t + 125, 17, 17);
    place(Clock, 1, h - r - 35, 130, 35);

    setUpdatesEnabled(true);
    update();
}

void CZorvandelDlg::applyDetailedMode()
{
    for (int id : {FirstNameValue, SurnameValue, MiddleNameValue})
        control(id)->setVisible(mRecord.detailedMode);
}

void CZorvandelDlg::resizeEvent(QResizeEvent *event)
{
    TemplateDialog::resizeEvent(event);
    layoutControls();
    noteNormalFrame();
}

void CZorvandelDlg::moveEvent(QMoveEvent *event)
{
    TemplateDialog::moveEvent(event);
    noteNormalFrame();
}

void CZorvandelDlg::noteNormalFrame()
{
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        mNormalFrame = frameGeometry();
}

void CZorvandelDlg::paintEvent(QPaintEvent *event)
{
    ++mPaintCounter;
    const bool firstPaint = mPaintCounter == 0;
    if (!firstPaint) mPaintCounter = 1;
    if (firstPaint) {
        placeAtFirstPaint();
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(iconResource(WindowIcon)); }, Qt::QueuedConnection);
    }

    SettingsStore store = AppSettings::open(mRegistry);
    const bool maximised = AppSettings::readMaximisedAtPaint(store);
    // A window's state cannot change inside its own paint: it changes as soon as the paint is over.
    if (maximised && firstPaint)
        QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);

    if (isMinimized()) return; // the desktop shows the icon itself
    if (mRereadBackground) {
        mSettings.background = AppSettings::readBackground(store).mode();
        mRereadBackground = false;
    }
    DeviceContext dc(this);
    drawBackground(dc, clientRect(), mSettings.background, mBackgroundPicture, event->region());
}

void CZorvandelDlg::drawBackground(DeviceContext &dc, const QRect &client, Background background,
                                   const CPicture &picture, const QRegion &region)
{
    switch (background) {
    case Background::Picture:
        if (picture.size() == client.size() && region.rectCount() > 1) {
            // Unstretched, a rectangle of the region at a time: clipped to one rectangle, Qt's
            // painter copies the picture's rows; clipped to a region of many (the window's first
            // paint leaves out the opaque controls), it shares the copy out to new threads of Qt's
            // pool, which cost the first paint more processor time than the copy itself.
            for (const QRect &part : region) {
                dc.setClipRect(part.intersected(client));
                picture.render(&dc, client);
            }
            dc.setClipRect(std::nullopt);
        } else {
            picture.render(&dc, client);
        }
        break;
    case Background::Gradient: {
        const int h = client.height();
        for (int y = 0; y < h; ++y) {
            const int i = gradientBrushIndex(y, h);
            dc.fillRect(QRect(client.x(), client.y() + y, client.width(), 1), QColor(0, 0, 255 - 4 * i));
        }
        break;
    }
    case Background::Solid:
        dc.fillRect(client, Blue);
        break;
    }
}

void CZorvandelDlg::placeAtFirstPaint()
{
    // The placement is read now, in the order of the paint's settings; the window moves once the
    // paint is over.
    std::optional<RestoredPlacement> placement;
    if (mSettings.rememberPlacement) {
        SettingsStore store(mRegistry);
        placement = restorePlacement(store, screenMetrics(this));
    }
    QMetaObject::invokeMethod(
        this,
        [this, placement] {
            const QRect frame = frameGeometry();
            const QRect inner = geometry();
            const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                                   frame.right() - inner.right(), frame.bottom() - inner.bottom());
            if (placement) {
                resize(placement->width - margins.left() - margins.right(),
                       placement->height - margins.top() - margins.bottom());
                move(placement->x, placement->y);
                if (!placement->centre) {
                    mNormalFrame = QRect(placement->x, placement->y, placement->width, placement->height);
                    return;
                }
            }
            // No stored placement (or one as large as the screen): centred on the work area.
            move(centredPosition(frameGeometry().size(), workArea(this)));
            noteNormalFrame();
        },
        Qt::QueuedConnection);
}

void CZorvandelDlg::timerEvent(QTimerEvent *event)
{
    // The clock is the window's only timer.
    control<SegmentDisplay>(Clock)->showTime("%H:%M:%S");
    TemplateDialog::timerEvent(event);
}

void CZorvandelDlg::setBackground(Background background)
{
    mSettings.background = background;
    update();
}

void CZorvandelDlg::setAutomationProxy(QObject *proxy, std::function<void()> windowGone)
{
    mAutomationProxy = proxy;
    mAutomationWindowGone = std::move(windowGone);
}

QLineEdit *CZorvandelDlg::edit(int id) const
{
    return control<QLineEdit>(id);
}

ColourLabel *CZorvandelDlg::label(int id) const
{
    return control<ColourLabel>(id);
}

// ---- the fields ----

void CZorvandelDlg::refreshRecord()
{
    mRecord.firstName = fromQString(edit(FirstName)->text());
    mRecord.middleName = fromQString(edit(MiddleName)->text());
    mRecord.surname = fromQString(edit(Surname)->text());
    mRecord.dayText = fromQString(edit(Day)->text());
    mRecord.monthText = fromQString(edit(Month)->text());
    mRecord.yearText = fromQString(edit(Year)->text());
    mRecord.firstNameValueText = fromQString(label(FirstNameValue)->text());
    mRecord.middleNameValueText = fromQString(label(MiddleNameValue)->text());
    mRecord.surnameValueText = fromQString(label(SurnameValue)->text());
}

void CZorvandelDlg::writeBackFields()
{
    mWritingBack = true;
    edit(FirstName)->setText(toQString(mRecord.firstName));
    edit(MiddleName)->setText(toQString(mRecord.middleName));
    edit(Surname)->setText(toQString(mRecord.surname));
    edit(Day)->setText(toQString(mRecord.dayText));
    edit(Month)->setText(toQString(mRecord.monthText));
    edit(Year)->setText(toQString(mRecord.yearText));
    label(FirstNameValue)->setText(mRecord.firstNameValueText);
    label(MiddleNameValue)->setText(mRecord.middleNameValueText);
    label(SurnameValue)->setText(mRecord.surnameValueText);
    mWritingBack = false;
}

void CZorvandelDlg::fieldChanged(int editId)
{
    if (mWritingBack) return;
    refreshRecord();
    FieldUpdate update;
    switch (editId) {
    case FirstName:
        update = nameChanged(mRecord, NameField::First, mRecord.firstName);
        break;
    case MiddleName:
        update = nameChanged(mRecord, NameField::Middle, mRecord.middleName);
        break;
    case Surname:
        update = nameChanged(mRecord, NameField::Surname, mRecord.surname);
        break;
    case Day:
        update = dayChanged(mRecord, mRecord.dayText);
        break;
    case Month:
        update = monthChanged(mRecord, mRecord.monthText);
        break;
    case Year:
        update = yearChanged(mRecord, mRecord.yearText);
        break;
    default:
        return;
    }
    showUpdate(update);
}

void CZorvandelDlg::showUpdate(const FieldUpdate &update)
{
    if (update.message) MessageBoxDialog::run(messageText(*update.message));
    if (update.writeBackFields) writeBackFields();
    for (std::size_t i = 0; i < LabelCount; ++i) {
        const auto which = static_cast<Label>(i);
        if (!update[which]) continue;
        ColourLabel *shown = label(labelId(which));
        shown->setText(*update[which]);
        const bool valueLabel =
            which == Label::FirstNameValue || which == Label::MiddleNameValue || which == Label::SurnameValue;
        if (valueLabel && update.redrawValueLabel) shown->repaint();
    }
}

void CZorvandelDlg::nameTooLong(NameField field)
{
    MessageBoxDialog::run(messageText(nameTooLongMessage(field)));
}

void CZorvandelDlg::setFieldText(int editId, std::string_view text)
{
    if (QLineEdit *e = edit(editId)) e->setText(toQString(text));
}

void CZorvandelDlg::setMonthText(std::string_view text)
{
    setFieldText(Month, text);
}

void CZorvandelDlg::setYearText(std::string_view text)
{
    setFieldText(Year, text);
}

bool CZorvandelDlg::refuse(Command command)
{
    const std::optional<InputMessage> message = refusalOf(command, mRecord);
    if (!message) return false;
    MessageBoxDialog::run(messageText(*message));
    return true;
}

// ---- the commands ----

void CZorvandelDlg::onCommand(int id)
{
    switch (id) {
    case NameDiagram:
    case menu_ids::NameDiagram:
        nameDiagram();
        break;
    case MaleFemale:
    case menu_ids::MaleFemale:
        maleFemaleDiagram();
        break;
    case NameNumber:
    case menu_ids::NameNumber:
        nameNumberWindow();
        break;
    case PsycheNumber:
    case menu_ids::PsycheNumber:
        psycheNumberWindow();
        break;
    case DestinyNumber:
    case menu_ids::DestinyNumber:
        destinyNumberWindow();
        break;
    case Settings:
    case menu_ids::Settings:
        settingsCommand();
        break;
    case Author:
    case menu_ids::About:
        aboutCommand();
        break;
    case DetailToggle:
        // Only re-applies the mode; the button is never shown.
        applyDetailedMode();
        break;
    case menu_ids::HtmlPage:
        htmlPage();
        break;
    case menu_ids::WebSite:
        webSite();
        break;
    case menu_ids::Www:
        openAddress(std::string(product::WebAddress));
        break;
    case menu_ids::Email:
        openAddress("mailto:" + std::string(product::MakerEmail));
        break;
    case menu_ids::Help:
        showHelp();
        break;
    case menu_ids::Detailed:
        toggleDetailedMode();
        break;
    case menu_ids::Minimise:
        showMinimized();
        break;
    case menu_ids::NameFinder:
        nameFinderWindow();
        break;
    case menu_ids::NameVariants:
        nameVariantsWindow();
        break;
    case menu_ids::Close:
    case menu_ids::Quit:
        // Posted, as the close box posts it: the menu is gone before the question shows.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case IdOk:
        accept();
        break;
    case IdCancel:
        reject();
        break;
    default:
        break; // "&Literatura" and "&Tipy" are grayed and do nothing
    }
}

void CZorvandelDlg::onSystemCommand(int id)
{
    if ((id & ~0xF) == menu_ids::AboutSystemCommand) aboutCommand();
}

void CZorvandelDlg::nameDiagram()
{
    if (refuse(Command::NameDiagram)) return;
    openDiagramWindow(mRecord, DiagramMode::Full, this);
}

void CZorvandelDlg::nameFinderWindow()
{
    refreshRecord();
    auto *finder = new NameFinderWindow(
        mRecord, [this](const std::string &firstName) { setFieldText(FirstName, firstName); }, owner());
    finder->create();
    finder->show();
}

void CZorvandelDlg::nameVariantsWindow()
{
    refreshRecord();
    auto *variants = new NameVariantsWindow(
        mRecord,
        [this](const std::string &first, const std::string &middle, const std::string &surname) {
            setFieldText(FirstName, first);
            setFieldText(MiddleName, middle);
            setFieldText(Surname, surname);
        },
        owner());
    variants->create();
    variants->show();
}

void CZorvandelDlg::maleFemaleDiagram()
{
    if (refuse(Command::MaleFemaleDiagram)) return;
    openDiagramWindow(mRecord, DiagramMode::MaleFemale, this);
}

void CZorvandelDlg::nameNumberWindow()
{
    if (refuse(Command::NameNumber)) return;
    const std::string name = mRecord.fullName();
    const int number = zv::nameNumber(mRecord.firstNameSum, mRecord.middleNameSum, mRecord.surnameSum);
    openNameNumberDialog(name, number, main_window_texts::nameNumberTitle(name, number), owner());
}

void CZorvandelDlg::psycheNumberWindow()
{
    refreshRecord();
    if (refuse(Command::PsycheNumber)) return;
    const int day = textToInt(mRecord.dayText);
    const int psyche = psycheNumber(day);
    const std::string dateText = main_window_texts::psycheDateText(mRecord);
    markMissingMonthAndYear();
    openPsycheNumberDialog(main_window_texts::psycheTitle(mRecord.dayText, psyche), dateText, day,
                           std::to_string(psyche), owner());
}

void CZorvandelDlg::markMissingMonthAndYear()
{
    // The record's copy of an empty month or year reads "X" after a description window took the date.
    // The edits stay empty: an "X" typed into them would cut the destiny number short at the month,
    // and the next refresh reads the edits again.
    if (mRecord.monthText.empty()) mRecord.monthText.assign(1, 'X');
    if (mRecord.yearText.empty()) mRecord.yearText.assign(1, 'X');
}

void CZorvandelDlg::destinyNumberWindow()
{
    refreshRecord();
    if (refuse(Command::DestinyNumber)) return;
    const int destiny = zv::destinyNumber(mRecord.dayText, mRecord.monthText, mRecord.yearText);
    const std::string dateText = mRecord.birthDateText();
    markMissingMonthAndYear();
    openDestinyNumberDialog(main_window_texts::destinyTitle(destiny, dateText), destiny,
                            std::to_string(destiny), dateText, owner());
}

void CZorvandelDlg::htmlPage()
{
    refreshRecord();
    if (refuse(Command::HtmlPage)) return;
    HtmlPageDialog dialog(this);
    dialog.setFullName(mRecord.fullName());
    dialog.setBirthDateText(mRecord.birthDateText());
    dialog.setNameNumberText(mRecord.nameNumberText);
    dialog.setPsycheNumberText(mRecord.psycheNumberText);
    dialog.setDestinyNumberText(mRecord.destinyNumberText);
    // What the page writer reads of this window: the installation folder and the day field.
    dialog.setInstallFolder(toQString(mSettings.installFolder));
    dialog.setDayText(fromQString(edit(Day)->text()));
    dialog.exec();
}

void CZorvandelDlg::webSite()
{
    // Nothing is handed over: the dialog has its own list of people.
    WebSiteDialog dialog;
    dialog.exec();
}

void CZorvandelDlg::settingsCommand()
{
    SettingsStore store = AppSettings::open(mRegistry);
    const StoredBackground stored = AppSettings::readBackground(store);
    SettingsDialog dialog(*this, stored.gradient, stored.solid, mSettings.rememberPlacement);
    dialog.exec();
}

void CZorvandelDlg::aboutCommand()
{
    AboutDialog dialog;
    dialog.exec();
}

void CZorvandelDlg::toggleDetailedMode()
{
    // The check mark is the mode: only this command changes either.
    mRecord.detailedMode = !mRecord.detailedMode;
    if (QAction *item = menuCommand(menuBar(), menu_ids::Detailed)) item->setChecked(mRecord.detailedMode);
    applyDetailedMode();
}

void CZorvandelDlg::openAddress(const std::string &address)
{
    openInBrowser(this, toQString(address));
}

// ---- closing ----

void CZorvandelDlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
    closeRequest();
}

void CZorvandelDlg::closeRequest()
{
    if (mSettings.rememberPlacement) {
        const QRect frame = frameGeometry();
        const QRect inner = geometry();
        QRect normal = frame;
        if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
            normal = mNormalFrame.isValid()
                         ? mNormalFrame
                         : normalGeometry().adjusted(frame.left() - inner.left(), frame.top() - inner.top(),
                                                     frame.right() - inner.right(),
                                                     frame.bottom() - inner.bottom());
        SettingsStore store(mRegistry);
        savePlacement(store, windowRectFrom(normal), showCommandFor(windowState()));
    }
    if (mAutomationProxy) {
        hide(); // a client still holds the program
        return;
    }
    cancelCommand();
}

void CZorvandelDlg::accept() {}

void CZorvandelDlg::reject()
{
    cancelCommand();
}

void CZorvandelDlg::cancelCommand()
{
    if (messageBox(this, ExitQuestion, "", mb::OkCancel) == IdOk) done(0);
}

} // namespace zv
