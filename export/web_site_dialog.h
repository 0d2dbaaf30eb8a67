#pragma once
// The web site of a list of people (template 164): people are added to a sorted list with their
// checks, a folder is chosen in the folder tree, and "Vytvoř web" writes the site below it with one
// page per person and opens its index in the browser.
#include "export/site_writer.h"
#include "platform/dialog_template.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace zv {

class FolderTreeCtrl;
class HoverButton;
class TextProgressCtrl;

class WebSiteDialog : public TemplateDialog {
    Q_OBJECT

  public:
    explicit WebSiteDialog(QWidget *parent = nullptr);
    ~WebSiteDialog() override;

    // The list's lines in their order, Windows-1250.
    std::vector<std::string> listLines() const;

    QLineEdit *edit(int id) const;
    QListWidget *list() const;
    FolderTreeCtrl *folderTree() const;
    TextProgressCtrl *progressBar() const;
    HoverButton *createButton() const;

    // The diagram step of every page; the temporary diagram window unless replaced.
    void setDiagramStep(DiagramStep step) { mDiagram = std::move(step); }
    // What the last "Vytvoř web" wrote.
    const SiteResult &result() const { return mResult; }

  private:
    void addPerson();
    void removePerson();
    void showDetails();
    void createSite();
    void showMessage(const SiteMessage &message);

    DiagramStep mDiagram;
    SiteResult mResult;
};

} // namespace zv
