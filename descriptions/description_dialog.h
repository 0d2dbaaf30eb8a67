#pragma once
// The three windows that explain a person's numbers: the name number (template 154), the psyche
// number (155) and the destiny number (156). One family: each shows the data its number comes from,
// the number and its characteristic in a read-only box, on a background of its own colour.
//
// Used as the main window uses them: construct, hand over the values, create(), set the title, show.
// create() fills the controls as the window's initialisation does; from then on the window is
// modeless and deletes itself when it is closed. An object that is never created only holds its
// text table.
#include "platform/dialog_template.h"

#include <QColor>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

class QLabel;
class QPlainTextEdit;

namespace zv {

class ColourLabel;

class DescriptionDialog : public TemplateDialog {
    Q_OBJECT

  public:
    // Runs the initialisation once and makes the window one that goes when it is closed.
    void create();
    bool isCreated() const { return mCreated; }

    // The dialog's colours: its background and the text of its plain controls.
    QColor backgroundColour() const { return mBackground; }
    QColor controlTextColour() const { return mControlText; }

    QPlainTextEdit *characteristicEdit() const;
    QLabel *valueStatic(int id) const;
    ColourLabel *colourLabel(int id) const;

  protected:
    // captionIds: the template's slots that are colour labels; characteristicId: the text's edit.
    DescriptionDialog(const DialogTemplate &dialogTemplate, std::initializer_list<int> captionIds,
                      int characteristicId, QColor background, QColor controlText, QWidget *owner);

    virtual void initDialog() = 0;
    void paintEvent(QPaintEvent *event) override;

    // Red or blue bold captions on a solid background, as every member of the family has them.
    void styleLabels(std::initializer_list<int> ids, QColor text);
    void setStaticText(int id, std::string_view text); // Windows-1250
    void setCharacteristic(const std::string &text);   // Windows-1250; the same text is left alone
    // What a screen reader says: the characteristic labelled by its caption ("Charakteristika:"), the
    // panel around it named so, the other panel named by the number's caption ("Číslo jména").
    void nameForScreenReaders(int numberCaptionId, int textCaptionId);

  private:
    int mCharacteristicId;
    QColor mBackground;
    QColor mControlText;
    bool mCreated = false;
};

class NameNumberDialog : public DescriptionDialog {
    Q_OBJECT

  public:
    explicit NameNumberDialog(QWidget *owner = nullptr);

    const std::array<std::string, 10> &nameNumberTexts() const { return mNameNumberTexts; }
    // The number comes after the window exists: it is shown at the next paint.
    void setNameNumber(int number);
    int nameNumber() const { return mNameNumber; }
    void setFullName(std::string fullName) { mFullName = std::move(fullName); }
    const std::string &fullName() const { return mFullName; }

  protected:
    void initDialog() override;
    void paintEvent(QPaintEvent *event) override;

  private:
    const std::array<std::string, 10> &mNameNumberTexts;
    int mNameNumber = 0;
    std::string mFullName;
};

class PsycheNumberDialog : public DescriptionDialog {
    Q_OBJECT

  public:
    explicit PsycheNumberDialog(QWidget *owner = nullptr);

    const std::array<std::string, 32> &psycheTexts() const { return mPsycheTexts; }
    void setDay(int day) { mDay = day; } // the key of the text
    int day() const { return mDay; }
    void setDateText(std::string text) { mDateText = std::move(text); }
    const std::string &dateText() const { return mDateText; }
    void setCaptionText(std::string text) { mCaptionText = std::move(text); }
    const std::string &captionText() const { return mCaptionText; }
    // The opener puts the psyche number into its static after creating the window.
    void setNumberText(std::string_view text);

  protected:
    void initDialog() override;

  private:
    const std::array<std::string, 32> &mPsycheTexts;
    int mDay = 0;
    std::string mDateText;
    std::string mCaptionText;
};

class DestinyNumberDialog : public DescriptionDialog {
    Q_OBJECT

  public:
    explicit DestinyNumberDialog(QWidget *owner = nullptr);

    const std::array<std::string, 10> &destinyTexts() const { return mDestinyTexts; }
    void setDateText(std::string text) { mDateText = std::move(text); }
    const std::string &dateText() const { return mDateText; }
    void setNumberText(std::string text) { mNumberText = std::move(text); }
    const std::string &numberText() const { return mNumberText; }
    void setDestinyNumber(int number) { mDestinyNumber = number; } // the key of the text
    int destinyNumber() const { return mDestinyNumber; }
    void setCaptionText(std::string text) { mCaptionText = std::move(text); }
    const std::string &captionText() const { return mCaptionText; }

  protected:
    void initDialog() override;

  private:
    const std::array<std::string, 10> &mDestinyTexts;
    std::string mDateText;
    std::string mNumberText;
    int mDestinyNumber = 0;
    std::string mCaptionText;
};

} // namespace zv
