#pragma once
// The main window: six fields for a person, the three numbers live as the user types, and every
// other window of the program started from its buttons and its menu. The application runs it modally
// for the whole run of the program.
#include "app/app_settings.h"
#include "core/person_record.h"
#include "diagram/c_picture.h"
#include "platform/dialog_template.h"
#include "platform/registry_backend.h"

#include <QBasicTimer>
#include <QRegion>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace zv {

class ColourLabel;
class HoverButton;
class LinkStatic;
class SegmentDisplay;

class CZorvandelDlg : public TemplateDialog {
    Q_OBJECT

  public:
    // The settings are the current user's registry unless another one is given (tests).
    explicit CZorvandelDlg(QWidget *parent = nullptr);
    explicit CZorvandelDlg(RegistryBackend &registry, QWidget *parent = nullptr);
    ~CZorvandelDlg() override;

    // What the windows that the commands open may read. They are given copies; none keeps a
    // reference to the record.
    const PersonRecord &record() const { return mRecord; }
    const std::string &installFolder() const { return mSettings.installFolder; }
    // The owner of the modeless windows the commands open.
    QWidget *owner() { return this; }
    // Puts a Windows-1250 text into one of the six edits (main_ids::FirstName ... main_ids::Year); the
    // edit's update rule runs as when the user types it.
    void setFieldText(int editId, std::string_view text);
    void setMonthText(std::string_view text);
    void setYearText(std::string_view text);
    RegistryBackend &registry() const { return mRegistry; }

    // The one place every command arrives: buttons, menu items and the window menu's About entry.
    void onCommand(int id);
    // A window-menu command: the About entry (0x0010 with any low four bits) or the platform's.
    void onSystemCommand(int id);

    // Background mode and placement, as the settings dialog changes them.
    Background background() const { return mSettings.background; }
    void setBackground(Background background); // repaints at once
    bool gradientFlag() const { return mSettings.background == Background::Gradient; }
    bool solidFlag() const { return mSettings.background == Background::Solid; }
    bool rememberPlacement() const { return mSettings.rememberPlacement; }
    void setRememberPlacement(bool on) { mSettings.rememberPlacement = on; }

    // Set by the automation object while a client holds the program: a close request then only hides
    // the window. windowGone is called when this window goes while the proxy is still set.
    void setAutomationProxy(QObject *proxy, std::function<void()> windowGone = {});
    QObject *automationProxy() const { return mAutomationProxy; }

    // The layout's units, from the client size.
    int columnUnit() const { return mColumnUnit; }
    int rowUnit() const { return mRowUnit; }
    int paintCounter() const { return mPaintCounter; }
    // The client area below the menu bar, in the window's own coordinates.
    QRect clientArea() const { return clientRect(); }
    const CPicture &backgroundPicture() const { return mBackgroundPicture; }

    // The clock's timer.
    static constexpr int ClockTimerId = 495;
    static constexpr int ClockInterval = 150; // milliseconds
    static constexpr int MinimumWidth = 620;
    static constexpr int MinimumHeight = 300;

    // The background as the window paints it over a client area of this size; region, when given,
    // is the part of it to paint (a paint event's).
    static void drawBackground(class DeviceContext &dc, const QRect &client, Background background,
                               const CPicture &picture, const QRegion &region = QRegion());
    // The gradient's brush for row y of a client area h rows high: y * 63 / h, of blue 255 - 4 * i.
    static int gradientBrushIndex(int y, int h) { return y * 63 / h; }

  public slots:
    void accept() override; // the OK command does nothing
    void reject() override; // the Cancel command: asks before ending

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    void initDialog();
    void applyAppearance();
    void layoutControls();
    void applyDetailedMode();
    void placeAtFirstPaint();
    void noteNormalFrame();

    void refreshRecord();
    void fieldChanged(int editId);
    void nameTooLong(NameField field);
    void showUpdate(const FieldUpdate &update);
    void writeBackFields();
    bool refuse(Command command);

    void closeRequest();
    void cancelCommand();
    void openAddress(const std::string &address);

    // The commands.
    void nameDiagram();
    void maleFemaleDiagram();
    void nameFinderWindow();
    void nameVariantsWindow();
    void nameNumberWindow();
    void psycheNumberWindow();
    void destinyNumberWindow();
    void markMissingMonthAndYear();
    void htmlPage();
    void webSite();
    void settingsCommand();
    void aboutCommand();
    void toggleDetailedMode();

    QLineEdit *edit(int id) const;
    ColourLabel *label(int id) const;

    RegistryBackend &mRegistry;
    PersonRecord mRecord;
    AppSettings mSettings;
    // The window's outer rectangle when it was last neither maximised nor minimised: a window manager
    // may draw a maximised window with other borders, so its frame then says nothing of the normal one.
    QRect mNormalFrame;
    bool mRereadBackground = false; // the first paint reads the background again
    int mPaintCounter = -1;
    int mColumnUnit = 0;
    int mRowUnit = 0;
    CPicture mBackgroundPicture;
    QObject *mAutomationProxy = nullptr;
    std::function<void()> mAutomationWindowGone;
    QBasicTimer mClockTimer;
    bool mWritingBack = false; // the fields are being written back: their changes are not new input
};

// The window titles and texts the number commands hand to their windows (Windows-1250).
namespace main_window_texts {
// fullName followed by " ((", the name number and "))".
std::string nameNumberTitle(const std::string &fullName, int nameNumber);
// "Číslo psychiky {p} pro narození v <day>. dni v měsíci"
std::string psycheTitle(const std::string &dayText, int psycheNumber);
// day "." month "." year, each missing part as "X" (the day is always there for this command).
std::string psycheDateText(const PersonRecord &record);
// "Číslo osudu [t] pro osobu narozenou <date>"
std::string destinyTitle(int destinyNumber, const std::string &dateText);
} // namespace main_window_texts

} // namespace zv
