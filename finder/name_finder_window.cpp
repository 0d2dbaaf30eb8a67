#include "finder/name_finder_window.h"

#include "app/message_box_dialog.h"
#include "controls/colour_label.h"
#include "core/cp1250.h"
#include "diagram/diagram_window.h"
#include "finder/name_list.h"
#include "finder/name_rows.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "res/finder_templates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace zv {

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The fields the user types into and the marks of the choices are black on white, on the family's
// colour, as the main window's fields.
void whiteField(QWidget *field)
{
    QPalette colours = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, QColor(255, 255, 255));
        colours.setColor(group, QPalette::Text, QColor(0, 0, 0));
        colours.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));
    }
    field->setPalette(colours);
}

} // namespace

using namespace finder_ids;

NameFinderWindow::NameFinderWindow(const PersonRecord &person, PutFirstName putFirstName, QWidget *owner)
    : DescriptionDialog(nameFinderTemplate(), {SurnameCaption, MiddleCaption, NumberCaption, GenderCaption},
                        NoId, Blue, White, owner),
      mPerson(person), mPutFirstName(std::move(putFirstName)), mCandidates(calendarCandidates())
{
    mOrder = alphabeticalOrder(mCandidates);
}

QTreeWidget *NameFinderWindow::list() const
{
    return control<QTreeWidget>(List);
}

std::string NameFinderWindow::firstNameAt(int row) const
{
    const QTreeWidgetItem *item = list()->topLevelItem(row);
    return item ? fromQString(item->text(0)) : std::string();
}

void NameFinderWindow::initDialog()
{
    styleLabels({SurnameCaption, MiddleCaption, NumberCaption, GenderCaption}, Red);
    for (int id : {Surname, Middle, Number, Female, Male, All, FillMissing})
        whiteField(control(id));

    auto *surname = control<QLineEdit>(Surname);
    auto *middle = control<QLineEdit>(Middle);
    surname->setText(toQString(mPerson.surname));
    middle->setText(toQString(mPerson.middleName));
    surname->setAccessibleName(utf8("Příjmení"));
    middle->setAccessibleName(utf8("Druhé jméno"));
    connect(surname, &QLineEdit::textChanged, this, &NameFinderWindow::refresh);
    connect(middle, &QLineEdit::textChanged, this, &NameFinderWindow::refresh);
    // The 21st character is refused as in the main window, with its message.
    connect(surname, &QLineEdit::inputRejected, this, [this] { nameTooLong(NameField::Surname); });
    connect(middle, &QLineEdit::inputRejected, this, [this] { nameTooLong(NameField::Middle); });

    auto *number = control<QComboBox>(Number);
    number->addItem(utf8("libovolné"), 0);
    for (int n = 1; n <= 9; ++n)
        number->addItem(QString::number(n), n);
    number->setAccessibleName(utf8("Číslo jména"));
    connect(number, &QComboBox::currentIndexChanged, this, &NameFinderWindow::refresh);

    // A screen reader reads each field with the caption before it, as in the main window.
    control<QLabel>(SurnameCaption)->setBuddy(surname);
    control<QLabel>(MiddleCaption)->setBuddy(middle);
    control<QLabel>(NumberCaption)->setBuddy(number);

    control<QRadioButton>(All)->setChecked(true);
    for (int id : {Female, Male, All, FillMissing})
        connect(control<QAbstractButton>(id), &QAbstractButton::toggled, this, &NameFinderWindow::refresh);

    QTreeWidget *names = list();
    names->setHeaderHidden(false);
    names->setRootIsDecorated(false);
    names->setUniformRowHeights(true);
    names->setColumnCount(4);
    names->setHeaderLabels({utf8("Jméno"), utf8("Svátek"), utf8("Číslo jména"), utf8("Doplní čísla")});
    names->header()->setSectionResizeMode(QHeaderView::Fixed);
    names->header()->setStretchLastSection(true);
    const int widths[] = {150, 70, 80};
    for (int i = 0; i < 3; ++i)
        names->setColumnWidth(i, widths[i]);
    names->setAccessibleName(utf8("Nalezená jména"));
    connect(names, &QTreeWidget::itemDoubleClicked, this, [this] { putCurrent(); });
    connect(names, &QTreeWidget::currentItemChanged, this,
            [this] { control<QWidget>(Diagram)->setEnabled(list()->currentItem() != nullptr); });

    control<QLabel>(Count)->setAccessibleName(utf8("Počet nalezených jmen"));
    control<QLabel>(Refused)->setAccessibleName(utf8("Vynechaná jména ze souboru"));
    connect(control<QAbstractButton>(LoadNames), &QAbstractButton::clicked, this,
            &NameFinderWindow::loadNamesCommand);
    connect(control<QAbstractButton>(Diagram), &QAbstractButton::clicked, this,
            &NameFinderWindow::openDiagram);
    control<QWidget>(Diagram)->setEnabled(false);
    refresh();
}

FinderQuery NameFinderWindow::query() const
{
    FinderQuery q;
    q.surname = fromQString(control<QLineEdit>(Surname)->text());
    q.middleName = fromQString(control<QLineEdit>(Middle)->text());
    q.nameNumber = control<QComboBox>(Number)->currentData().toInt();
    q.genders = control<QRadioButton>(Female)->isChecked() ? GenderFilter::Female
                : control<QRadioButton>(Male)->isChecked() ? GenderFilter::Male
                                                           : GenderFilter::All;
    q.fillMissing = control<QCheckBox>(FillMissing)->isChecked();
    return q;
}

void NameFinderWindow::refresh()
{
    ++mRefreshCount;
    const FinderRows rows = findRows(mCandidates, mOrder, query());
    QTreeWidget *names = list();
    const std::string current =
        names->currentItem() ? fromQString(names->currentItem()->text(0)) : std::string();
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(rows.rows.size()));
    QTreeWidgetItem *keep = nullptr;
    for (const FinderRows::Row &row : rows.rows) {
        const NameCandidate &c = mCandidates[row.candidate];
        auto *item = new QTreeWidgetItem(
            QStringList{toQString(c.firstName), toQString(nameDayText(c.day, c.month)),
                        toQString(row.row.nameNumberText), toQString(addedNumbersText(row.row.adds))});
        if (!current.empty() && c.firstName == current) keep = item;
        items << item;
    }
    names->setUpdatesEnabled(false);
    names->clear();
    names->addTopLevelItems(items);
    if (keep) names->setCurrentItem(keep);
    names->setUpdatesEnabled(true);
    control<QWidget>(Diagram)->setEnabled(names->currentItem() != nullptr);
    control<QLabel>(Count)->setText(utf8("Nalezeno jmen: ") + QString::number(items.size()));
}

void NameFinderWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter puts the chosen name into the main window; the window stays open for the next one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        putCurrent();
        return;
    }
    DescriptionDialog::keyPressEvent(event);
}

void NameFinderWindow::putCurrent()
{
    const QTreeWidgetItem *item = list()->currentItem();
    if (item && mPutFirstName) mPutFirstName(fromQString(item->text(0)));
}

void NameFinderWindow::openDiagram()
{
    const QTreeWidgetItem *item = list()->currentItem();
    if (!item) return;
    const FinderQuery q = query();
    PersonRecord person = mPerson;
    nameChanged(person, NameField::First, fromQString(item->text(0)));
    nameChanged(person, NameField::Middle, q.middleName);
    nameChanged(person, NameField::Surname, q.surname);
    openDiagramWindow(person, DiagramMode::Full, parentWidget() ? parentWidget() : this);
}

void NameFinderWindow::nameTooLong(NameField field)
{
    MessageBoxDialog::run(messageText(nameTooLongMessage(field)));
}

bool NameFinderWindow::loadNames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = file.readAll();
    const NameList added = readNameList(text, firstNamesOf(mCandidates));
    mCandidates.insert(mCandidates.end(), added.names.begin(), added.names.end());
    mRefusedCount += added.refused.size();
    mOrder = alphabeticalOrder(mCandidates);
    if (mRefusedCount > 0)
        control<QLabel>(Refused)->setText(
            utf8("Vynecháno ze souboru: ") + QString::number(mRefusedCount) +
            utf8(" (delší než 20 znaků nebo se znakem, který pole Jméno nepřijme)"));
    refresh();
    return true;
}

void NameFinderWindow::loadNamesCommand()
{
    const QString path = openFileName(this, utf8("Načíst jména ze souboru"));
    if (path.isEmpty()) return;
    // A file problem is told in the standard message box, as every other of the program.
    if (!loadNames(path))
        messageBox(this, utf8("Soubor ") + QDir::toNativeSeparators(path) + utf8(" nelze přečíst."),
                   QString(), mb::Ok | mb::IconExclamation);
}

} // namespace zv
