#pragma once
// "Varianty jména": four names of one person side by side (with the husband's surname, with her own,
// with the middle name...). Each row is a first name, a middle name and a surname typed under the
// main window's rules and messages; it shows the name number with its planet, the letters that count
// and its diagram in small, the cells framed where the counts differ from the first row's. A line under the
// rows says which numbers each variant gains or loses against the first. "&Diagram" opens a row's
// diagram window, "Do &hlavního okna" puts the row into the main window.
#include "core/person_record.h"
#include "descriptions/description_dialog.h"
#include "diagram/model/diagram_stats.h"
#include "res/finder_templates.h"

#include <array>
#include <functional>
#include <string>

class QLineEdit;

namespace zv {

class SmallDiagram;

class NameVariantsWindow : public DescriptionDialog {
    Q_OBJECT

  public:
    // Puts the three names (Windows-1250) into the main window's fields.
    using PutNames =
        std::function<void(const std::string &first, const std::string &middle, const std::string &surname)>;

    // person: the main window's person when the window is opened; its names fill the first row.
    NameVariantsWindow(const PersonRecord &person, PutNames putNames, QWidget *owner = nullptr);

    static constexpr int RowCount = variants_ids::RowCount;
    QLineEdit *nameEdit(int row, NameField field) const;
    SmallDiagram *diagram(int row) const;
    const PersonRecord &rowRecord(int row) const { return mRows[static_cast<std::size_t>(row)].record; }
    const DiagramStats &rowStats(int row) const { return mRows[static_cast<std::size_t>(row)].stats; }
    // The row whose buttons carry the access keys: the row last typed in.
    int accessKeysRow() const { return mKeysRow; }
    // The line under the rows (UTF-8 as shown).
    QString differencesText() const;

  protected:
    void initDialog() override;

  private:
    struct Row {
        PersonRecord record;
        LabelTexts labels;
        DiagramStats stats;
    };

    void giveAccessKeys(int row);
    void nameTyped(int row, NameField field);
    void showRow(int row);
    void showDifferences();
    void openDiagram(int row);
    void putRow(int row);

    PersonRecord mPerson;
    PutNames mPutNames;
    std::array<Row, RowCount> mRows;
    std::array<SmallDiagram *, RowCount> mDiagrams{};
    bool mWritingBack = false;
    int mKeysRow = 0;
};

} // namespace zv
