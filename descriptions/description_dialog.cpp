#include "descriptions/description_dialog.h"

#include "controls/colour_label.h"
#include "descriptions/description_texts.h"
#include "platform/device_context.h"
#include "platform/qt_text.h"
#include "res/description_templates.h"

#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPlainTextEdit>

namespace zv {

namespace {

ControlFactories colourLabels(std::initializer_list<int> ids)
{
    ControlFactories factories;
    for (int id : ids)
        factories[id] = [](const ControlTemplate &, QWidget *parent) -> QWidget * {
            return new ColourLabel(parent);
        };
    return factories;
}

const QColor Blue(0, 0, 255);
const QColor Navy(0, 0, 128);
const QColor Magenta(255, 0, 255);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

} // namespace

DescriptionDialog::DescriptionDialog(const DialogTemplate &dialogTemplate,
                                     std::initializer_list<int> captionIds, int characteristicId,
                                     QColor background, QColor controlText, QWidget *owner)
    : TemplateDialog(dialogTemplate, owner, colourLabels(captionIds)), mCharacteristicId(characteristicId),
      mBackground(background), mControlText(controlText)
{
    // A modeless window of its own, above its owner, not a child inside it.
    setWindowFlag(Qt::Window);
    setModal(false);
    // Every control that asks for its colours gets the dialog's: the background behind its text and
    // the text colour. The colour labels paint with their own.
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Window, mBackground);
        colours.setColor(group, QPalette::Base, mBackground);
        colours.setColor(group, QPalette::WindowText, mControlText);
        colours.setColor(group, QPalette::Text, mControlText);
    }
    setPalette(colours);
}

void DescriptionDialog::create()
{
    if (mCreated) return;
    mCreated = true;
    setAttribute(Qt::WA_DeleteOnClose);
    initDialog();
}

QPlainTextEdit *DescriptionDialog::characteristicEdit() const
{
    return control<QPlainTextEdit>(mCharacteristicId);
}

QLabel *DescriptionDialog::valueStatic(int id) const
{
    return control<QLabel>(id);
}

ColourLabel *DescriptionDialog::colourLabel(int id) const
{
    return control<ColourLabel>(id);
}

void DescriptionDialog::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    dc.fillRect(rect(), mBackground);
}

void DescriptionDialog::styleLabels(std::initializer_list<int> ids, QColor text)
{
    for (int id : ids)
        if (ColourLabel *label = colourLabel(id))
            label->setTextColour(text).setFontBold(true).setBackgroundColour(mBackground);
}

void DescriptionDialog::setStaticText(int id, std::string_view text)
{
    if (QLabel *label = valueStatic(id)) label->setText(toQString(text));
}

void DescriptionDialog::nameForScreenReaders(int numberCaptionId, int textCaptionId)
{
    QLabel *numberCaption = valueStatic(numberCaptionId);
    QLabel *textCaption = valueStatic(textCaptionId);
    QPlainTextEdit *edit = characteristicEdit();
    if (!numberCaption || !textCaption || !edit) return;
    textCaption->setBuddy(edit);
    const auto withoutColon = [](QString caption) {
        if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
        return caption;
    };
    for (QGroupBox *panel : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        panel->setAccessibleName(withoutColon(
            panel->geometry().contains(edit->geometry()) ? textCaption->text() : numberCaption->text()));
}

void DescriptionDialog::setCharacteristic(const std::string &text)
{
    QPlainTextEdit *edit = characteristicEdit();
    if (!edit) return;
    // Putting the same text in again would take the reader back to its first line.
    const QString shown = toQString(text);
    if (edit->toPlainText() != shown) edit->setPlainText(shown);
}

// The name number: blue, white text, red captions.

NameNumberDialog::NameNumberDialog(QWidget *owner)
    : DescriptionDialog(nameNumberTemplate(),
                        {name_number_ids::FullNameCaption, name_number_ids::NumberCaption,
                         name_number_ids::PlanetCaption, name_number_ids::TextCaption},
                        name_number_ids::Text, Blue, White, owner),
      mNameNumberTexts(zv::nameNumberTexts())
{
}

void NameNumberDialog::setNameNumber(int number)
{
    mNameNumber = number;
    update();
}

void NameNumberDialog::initDialog()
{
    using namespace name_number_ids;
    styleLabels({FullNameCaption, PlanetCaption, TextCaption, NumberCaption}, Red);
    nameForScreenReaders(NumberCaption, TextCaption);
    setStaticText(FullName, mFullName);
}

void NameNumberDialog::paintEvent(QPaintEvent *event)
{
    DescriptionDialog::paintEvent(event);
    // The number arrives after the window is made, so every paint shows what it is now.
    using namespace name_number_ids;
    setCharacteristic(nameNumberText(mNameNumber));
    setStaticText(Number, std::to_string(mNameNumber));
    setStaticText(Planet, planetName(mNameNumber));
}

// The psyche number: navy, white text, red captions.

PsycheNumberDialog::PsycheNumberDialog(QWidget *owner)
    : DescriptionDialog(
          psycheNumberTemplate(),
          {psyche_number_ids::DateCaption, psyche_number_ids::NumberCaption, psyche_number_ids::TextCaption},
          psyche_number_ids::Text, Navy, White, owner),
      mPsycheTexts(zv::psycheTexts())
{
}

void PsycheNumberDialog::setNumberText(std::string_view text)
{
    setStaticText(psyche_number_ids::Number, text);
}

void PsycheNumberDialog::initDialog()
{
    using namespace psyche_number_ids;
    setStaticText(Date, mDateText);
    styleLabels({TextCaption, DateCaption, NumberCaption}, Red);
    nameForScreenReaders(NumberCaption, TextCaption);
    setCharacteristic(psycheText(mDay));
}

// The destiny number: magenta, black text, blue captions.

DestinyNumberDialog::DestinyNumberDialog(QWidget *owner)
    : DescriptionDialog(destinyNumberTemplate(),
                        {destiny_number_ids::DateCaption, destiny_number_ids::NumberCaption,
                         destiny_number_ids::TextCaption},
                        destiny_number_ids::Text, Magenta, Black, owner),
      mDestinyTexts(zv::destinyTexts())
{
}

void DestinyNumberDialog::initDialog()
{
    using namespace destiny_number_ids;
    styleLabels({NumberCaption, TextCaption, DateCaption}, Blue);
    nameForScreenReaders(NumberCaption, TextCaption);
    setCharacteristic(destinyText(mDestinyNumber));
    setStaticText(Number, mNumberText);
    setStaticText(Date, mDateText);
}

} // namespace zv
