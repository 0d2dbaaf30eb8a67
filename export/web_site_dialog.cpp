#include "export/web_site_dialog.h"

#include "controls/hover_button.h"
#include "controls/text_progress_ctrl.h"
#include "core/product.h"
#include "export/folder_tree_ctrl.h"
#include "export/html_page_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "res/export_templates.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv {

namespace {

constexpr int LineRole = Qt::UserRole; // the line's Windows-1250 bytes

// A list line that sorts as the list box sorts: alphabetically, without regard to case.
class ListLine : public QListWidgetItem {
  public:
    explicit ListLine(const std::string &line) : QListWidgetItem(toQString(line)), mLine(line)
    {
        setData(LineRole, QByteArray::fromStdString(line));
    }
    bool operator<(const QListWidgetItem &other) const override
    {
        return listEntryLess(mLine, other.data(LineRole).toByteArray().toStdString());
    }

  private:
    std::string mLine;
};

class DialogSiteProgress : public SiteProgress {
  public:
    DialogSiteProgress(WebSiteDialog *dialog, TextProgressCtrl *bar, const DiagramStep &diagram)
        : mDialog(dialog), mBar(bar), mDiagram(diagram)
    {
    }
    void progress(int value) override
    {
        mBar->setValue(value);
        mBar->repaint();
    }
    void pause(int milliseconds) override { exportPause(milliseconds); }
    void repaint() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->repaint();
    }
    PageResult runPage(const PageJob &job) override
    {
        HtmlPageDialog page(mDialog);
        page.setJob(job);
        if (mDiagram) page.setDiagramStep(mDiagram);
        page.exec();
        return page.result();
    }

  private:
    WebSiteDialog *mDialog;
    TextProgressCtrl *mBar;
    const DiagramStep &mDiagram;
};

ControlFactories webSiteControls()
{
    return {
        {IdOk, [](const ControlTemplate &, QWidget *parent) -> QWidget * { return new HoverButton(parent); }},
        {export_ids::SiteProgress,
         [](const ControlTemplate &, QWidget *parent) -> QWidget * { return new TextProgressCtrl(parent); }},
        {export_ids::FolderTree,
         [](const ControlTemplate &, QWidget *parent) -> QWidget * { return new FolderTreeCtrl(parent); }},
    };
}

} // namespace

WebSiteDialog::WebSiteDialog(QWidget *parent) : TemplateDialog(webSiteTemplate(), parent, webSiteControls())
{
    folderTree()->displayTree(QString(), false);

    HoverButton *create = createButton();
    create->setHoverBackground(QColor(255, 255, 255));
    create->setNormalBackground(QColor(255, 0, 0));
    // "Vytvoř web" writes the site; the dialog ends only when that is done.
    disconnect(create, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(create, &QAbstractButton::clicked, this, &WebSiteDialog::createSite);

    TextProgressCtrl *bar = progressBar();
    bar->setBackgroundColour(QColor(255, 255, 255));
    bar->setTextColours(QColor(255, 255, 255), QColor(0, 0, 127));
    bar->setGradientColours(QColor(0, 0, 127), QColor(0, 0, 0));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setBackgroundColour(QColor(255, 255, 0));
    bar->setShowPercent(true);
    bar->setBorder(true);

    connect(control<QPushButton>(export_ids::Add), &QPushButton::clicked, this, &WebSiteDialog::addPerson);
    connect(control<QPushButton>(export_ids::Remove), &QPushButton::clicked, this,
            &WebSiteDialog::removePerson);
    connect(control<QPushButton>(export_ids::Details), &QPushButton::clicked, this,
            &WebSiteDialog::showDetails);
}

WebSiteDialog::~WebSiteDialog() = default;

QLineEdit *WebSiteDialog::edit(int id) const
{
    return control<QLineEdit>(id);
}

QListWidget *WebSiteDialog::list() const
{
    return control<QListWidget>(export_ids::List);
}

FolderTreeCtrl *WebSiteDialog::folderTree() const
{
    return control<FolderTreeCtrl>(export_ids::FolderTree);
}

TextProgressCtrl *WebSiteDialog::progressBar() const
{
    return control<TextProgressCtrl>(export_ids::SiteProgress);
}

HoverButton *WebSiteDialog::createButton() const
{
    return control<HoverButton>(IdOk);
}

std::vector<std::string> WebSiteDialog::listLines() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < list()->count(); ++i)
        lines.push_back(list()->item(i)->data(LineRole).toByteArray().toStdString());
    return lines;
}

void WebSiteDialog::showMessage(const SiteMessage &message)
{
    messageBox(this, message.text, message.caption);
}

void WebSiteDialog::addPerson()
{
    using namespace export_ids;
    SiteFields fields{fromQString(edit(FirstName)->text()),  fromQString(edit(Surname)->text()),
                      fromQString(edit(MiddleName)->text()), fromQString(edit(Day)->text()),
                      fromQString(edit(Month)->text()),      fromQString(edit(Year)->text())};
    const SiteAddResult added = checkSitePerson(fields);
    // A field with wrong characters is emptied before its message shows.
    edit(FirstName)->setText(toQString(fields.firstName));
    edit(Surname)->setText(toQString(fields.surname));
    edit(MiddleName)->setText(toQString(fields.middleName));
    for (const SiteMessage &message : added.messages)
        showMessage(message);
    if (added.entry) {
        list()->addItem(new ListLine(*added.entry));
        list()->sortItems();
    }
    for (int id : {FirstName, Surname, MiddleName, Day, Month, Year})
        edit(id)->clear();
}

void WebSiteDialog::removePerson()
{
    QListWidgetItem *line = list()->currentItem();
    if (!line || !line->isSelected()) return;
    delete list()->takeItem(list()->row(line));
    // The list box leaves no line selected after a removal; Qt would select the next one, and a
    // second click would remove a person nobody chose.
    list()->clearSelection();
}

void WebSiteDialog::showDetails()
{
    showMessage(site_messages::NotImplemented);
}

void WebSiteDialog::createSite()
{
    const std::vector<std::string> lines = listLines();
    if (lines.empty()) {
        showMessage(site_messages::EmptyList);
        return;
    }
    QTreeWidgetItem *folder = folderTree()->currentItem();
    if (!folder || !folder->isSelected()) {
        showMessage(site_messages::NoFolder);
        return;
    }
    if (!sitePicturesPresent()) {
        showMessage(site_messages::Reinstall);
        return;
    }
    DialogSiteProgress progress(this, progressBar(), mDiagram);
    mResult = writeSite(folderTree()->fullPathOf(folder), lines, product::WebAddress, progress);
    if (!mResult.error.ok()) {
        messageBox(this, fileErrorMessage(mResult.error));
        return;
    }
    openInBrowser(this, mResult.indexPath);
    close();
}

} // namespace zv
