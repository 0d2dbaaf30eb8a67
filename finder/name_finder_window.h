#pragma once
// "Hledání jména": which first names give the wanted name number with a surname (and a middle name).
// A modeless window of the description windows' family (blue, white text, red captions) that lists,
// at every change of its fields, the calendar's names (and those of a user's own list) that the
// query keeps, each with its name day, the name number and the numbers it adds to the diagram.
// Enter or a double click on a name puts it into the main window's first-name field; "&Diagram"
// opens the diagram of that person.
//     auto *finder = new NameFinderWindow(record, [&](const std::string &name) { ... }, owner);
//     finder->create();
//     finder->show();
#include "core/name_finder.h"
#include "core/person_record.h"
#include "descriptions/description_dialog.h"

#include <functional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace zv {

class NameFinderWindow : public DescriptionDialog {
    Q_OBJECT

  public:
    // Puts a first name (Windows-1250) into the main window's first-name field.
    using PutFirstName = std::function<void(const std::string &firstName)>;

    // person: the main window's person when the window is opened (its surname, middle name and date).
    NameFinderWindow(const PersonRecord &person, PutFirstName putFirstName, QWidget *owner = nullptr);

    QTreeWidget *list() const;
    // The first name of the list's row (Windows-1250).
    std::string firstNameAt(int row) const;
    // Adds the names of a UTF-8 file of one name a line; false when it cannot be read.
    bool loadNames(const QString &path);
    const std::vector<NameCandidate> &candidates() const { return mCandidates; }
    // How many times the list was filled (each change of a field fills it once).
    int refreshCount() const { return mRefreshCount; }

  protected:
    void initDialog() override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void refresh();
    FinderQuery query() const;
    void putCurrent();
    void openDiagram();
    void loadNamesCommand();
    void nameTooLong(NameField field);

    PersonRecord mPerson;
    PutFirstName mPutFirstName;
    std::vector<NameCandidate> mCandidates;
    std::vector<std::size_t> mOrder;
    std::size_t mRefusedCount = 0;
    int mRefreshCount = 0;
};

} // namespace zv
