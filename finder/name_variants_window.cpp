#include "finder/name_variants_window.h"

#include "app/message_box_dialog.h"
#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/diagram_window.h"
#include "finder/small_diagram.h"
#include "platform/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace zv {

namespace {

using namespace variants_ids;

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

int offsetOf(NameField field)
{
    switch (field) {
    case NameField::First:
        return FirstOffset;
    case NameField::Middle:
        return MiddleOffset;
    case NameField::Surname:
        break;
    }
    return SurnameOffset;
}

// The fields the user types into are black on white, as the main window's, on the family's colour.
void whiteField(QWidget *field)
{
    QPalette colours = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, QColor(255, 255, 255));
        colours.setColor(group, QPalette::Text, QColor(0, 0, 0));
    }
    field->setPalette(colours);
}

QString numbersText(const std::vector<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(", ");
}

} // namespace

NameVariantsWindow::NameVariantsWindow(const PersonRecord &person, PutNames putNames, QWidget *owner)
    : DescriptionDialog(nameVariantsTemplate(),
                        {DateCaption, FirstCaption, MiddleCaption, SurnameCaption, NumberCaption,
                         LettersCaption, DiagramCaption},
                        NoId, Navy, White, owner),
      mPerson(person), mPutNames(std::move(putNames))
{
    // The template's frames become the small diagrams.
    for (int r = 0; r < RowCount; ++r) {
        QWidget *frame = control(rowControl(r, DiagramOffset));
        auto *small = new SmallDiagram(this);
        small->setGeometry(frame->geometry());
        small->setObjectName(frame->objectName());
        small->setProperty("zvSmallDiagramRow", r);
        frame->hide();
        mDiagrams[static_cast<std::size_t>(r)] = small;
    }
}

QLineEdit *NameVariantsWindow::nameEdit(int row, NameField field) const
{
    return control<QLineEdit>(rowControl(row, offsetOf(field)));
}

SmallDiagram *NameVariantsWindow::diagram(int row) const
{
    return mDiagrams[static_cast<std::size_t>(row)];
}

void NameVariantsWindow::initDialog()
{
    styleLabels({DateCaption, FirstCaption, MiddleCaption, SurnameCaption, NumberCaption, LettersCaption,
                 DiagramCaption},
                Red);
    setStaticText(Date, mPerson.birthDateText());
    control<QLabel>(Date)->setAccessibleName(utf8("Datum narození"));
    control<QLabel>(Differences)->setAccessibleName(utf8("Rozdíly proti prvnímu řádku"));

    const std::pair<NameField, const char *> fields[] = {
        {NameField::First, "Jméno"}, {NameField::Middle, "Druhé jméno"}, {NameField::Surname, "Příjmení"}};
    for (int r = 0; r < RowCount; ++r) {
        for (const auto &[field, caption] : fields)
            whiteField(nameEdit(r, field));
        const QString rowName = QString(", %1. řádek").arg(r + 1);
        for (const auto &[field, caption] : fields) {
            QLineEdit *e = nameEdit(r, field);
            e->setAccessibleName(utf8(caption) + rowName);
            connect(e, &QLineEdit::textChanged, this, [this, r, f = field] { nameTyped(r, f); });
            connect(e, &QLineEdit::inputRejected, this,
                    [f = field] { MessageBoxDialog::run(messageText(nameTooLongMessage(f))); });
        }
        control<QLabel>(rowControl(r, NumberOffset))->setAccessibleName(utf8("Číslo jména") + rowName);
        control<QLabel>(rowControl(r, LettersOffset))->setAccessibleName(utf8("Počet písmen") + rowName);
        diagram(r)->setAccessibleName(utf8("Diagram") + rowName);
        auto *diagramButton = control<QAbstractButton>(rowControl(r, DiagramButtonOffset));
        auto *mainButton = control<QAbstractButton>(rowControl(r, MainWindowOffset));
        diagramButton->setAccessibleName(utf8("Diagram") + rowName);
        mainButton->setAccessibleName(utf8("Do hlavního okna") + rowName);
        connect(diagramButton, &QAbstractButton::clicked, this, [this, r] { openDiagram(r); });
        connect(mainButton, &QAbstractButton::clicked, this, [this, r] { putRow(r); });
        showRow(r);
    }
    // The access keys of "&Diagram" and "Do &hlavního okna" belong to the row being typed in: only its
    // buttons carry them, so that Alt+D opens the diagram of the name under the caret.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (int r = 0; r < RowCount; ++r)
            if (now && (now == nameEdit(r, NameField::First) || now == nameEdit(r, NameField::Middle) ||
                        now == nameEdit(r, NameField::Surname)))
                giveAccessKeys(r);
    });
    giveAccessKeys(0);
    // The first row is the main window's person, typed as the main window typed it.
    mWritingBack = true;
    nameEdit(0, NameField::First)->setText(toQString(mPerson.firstName));
    nameEdit(0, NameField::Middle)->setText(toQString(mPerson.middleName));
    nameEdit(0, NameField::Surname)->setText(toQString(mPerson.surname));
    mWritingBack = false;
    Row &first = mRows[0];
    nameChanged(first.record, NameField::First, mPerson.firstName).applyTo(first.labels);
    nameChanged(first.record, NameField::Middle, mPerson.middleName).applyTo(first.labels);
    nameChanged(first.record, NameField::Surname, mPerson.surname).applyTo(first.labels);
    for (int r = 0; r < RowCount; ++r)
        showRow(r);
    showDifferences();
}

void NameVariantsWindow::giveAccessKeys(int row)
{
    for (int r = 0; r < RowCount; ++r) {
        const bool keys = r == row;
        control<QAbstractButton>(rowControl(r, DiagramButtonOffset))
            ->setText(keys ? utf8("&Diagram") : utf8("Diagram"));
        control<QAbstractButton>(rowControl(r, MainWindowOffset))
            ->setText(keys ? utf8("Do &hlavního okna") : utf8("Do hlavního okna"));
    }
    mKeysRow = row;
}

void NameVariantsWindow::nameTyped(int row, NameField field)
{
    if (mWritingBack) return;
    Row &r = mRows[static_cast<std::size_t>(row)];
    const FieldUpdate update = nameChanged(r.record, field, fromQString(nameEdit(row, field)->text()));
    update.applyTo(r.labels);
    if (update.message) MessageBoxDialog::run(messageText(*update.message));
    if (update.writeBackFields) {
        mWritingBack = true;
        nameEdit(row, NameField::First)->setText(toQString(r.record.firstName));
        nameEdit(row, NameField::Middle)->setText(toQString(r.record.middleName));
        nameEdit(row, NameField::Surname)->setText(toQString(r.record.surname));
        mWritingBack = false;
    }
    // A change of the first row changes what every other row is compared with.
    if (row == 0)
        for (int i = 0; i < RowCount; ++i)
            showRow(i);
    else
        showRow(row);
    showDifferences();
}

void NameVariantsWindow::showRow(int row)
{
    Row &r = mRows[static_cast<std::size_t>(row)];
    r.stats = countDiagramLetters(r.record.fullName());
    const std::string &number = r.labels[Label::NameNumber];
    std::string shown = number;
    const int value = textToInt(number);
    if (value >= 1 && value <= 9) shown += " (" + planetName(value) + ")";
    setStaticText(rowControl(row, NumberOffset), shown);
    setStaticText(rowControl(row, LettersOffset), std::to_string(r.stats.total));
    // An empty row is not compared: it would stand out everywhere the first row has a letter.
    std::optional<DiagramStats> reference;
    const bool named =
        !r.record.firstName.empty() || !r.record.middleName.empty() || !r.record.surname.empty();
    if (row > 0 && named) reference = mRows[0].stats;
    diagram(row)->setStats(r.stats, reference);
}

QString NameVariantsWindow::differencesText() const
{
    return control<QLabel>(Differences)->text();
}

void NameVariantsWindow::showDifferences()
{
    const DiagramStats &first = mRows[0].stats;
    QStringList lines;
    for (int row = 1; row < RowCount; ++row) {
        const Row &r = mRows[static_cast<std::size_t>(row)];
        if (r.record.firstName.empty() && r.record.middleName.empty() && r.record.surname.empty()) continue;
        std::vector<int> gains;
        std::vector<int> losses;
        for (std::size_t n = 1; n <= 9; ++n) {
            if (first.counts[n] == 0 && r.stats.counts[n] > 0) gains.push_back(static_cast<int>(n));
            if (first.counts[n] > 0 && r.stats.counts[n] == 0) losses.push_back(static_cast<int>(n));
        }
        QString line = QString("%1. varianta: ").arg(row + 1);
        if (gains.empty() && losses.empty()) {
            line += utf8("žádné číslo nezíská ani neztratí");
        } else {
            QStringList parts;
            if (!gains.empty()) parts << utf8("získá ") + numbersText(gains);
            if (!losses.empty()) parts << utf8("ztratí ") + numbersText(losses);
            line += parts.join(", ");
        }
        lines << line + ".";
    }
    control<QLabel>(Differences)->setText(lines.join('\n'));
}

void NameVariantsWindow::openDiagram(int row)
{
    PersonRecord person = mRows[static_cast<std::size_t>(row)].record;
    person.dayText = mPerson.dayText;
    person.monthText = mPerson.monthText;
    person.yearText = mPerson.yearText;
    openDiagramWindow(person, DiagramMode::Full, parentWidget() ? parentWidget() : this);
}

void NameVariantsWindow::putRow(int row)
{
    const PersonRecord &r = mRows[static_cast<std::size_t>(row)].record;
    if (mPutNames) mPutNames(r.firstName, r.middleName, r.surname);
}

} // namespace zv
