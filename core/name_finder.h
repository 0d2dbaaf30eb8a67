#pragma once
// The rule of the name finder: which first names, put before a middle name and a surname, give the
// wanted name number, and which numbers of the name diagram each of them brings in. The number is the
// text of the main window's name-number label, typed into a person record (once for each sum of a
// first name's letters, on which alone it depends); the counts are the diagram's, the first name's
// letters added to those of the middle name and surname. No rule of the record or the diagram is
// copied here.
#include "core/name_days.h"
#include "core/person_record.h"
#include "diagram/model/diagram_stats.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One first name the finder may offer.
struct NameCandidate {
    std::string firstName; // Windows-1250
    int day = 0;           // its name day; 0 for a name that is not in the calendar
    int month = 0;
    NameGender gender = NameGender::Unknown;
};

// The calendar's names as candidates, in calendar order; a name of two days is there once, with the
// first.
const std::vector<NameCandidate> &calendarCandidates();

// Why the first-name field would not take a name as it stands (the text as Unicode code points,
// composed): more than 20 characters, or a character that Windows-1250 lacks.
enum class NameRefusal { None, TooLong, OutsideCodePage };
NameRefusal firstNameRefusal(std::u32string_view name);

enum class GenderFilter { All, Female, Male };

struct FinderQuery {
    std::string middleName; // Windows-1250, as the main window's fields hold them
    std::string surname;
    int nameNumber = 0; // 1..9, or 0 for any
    GenderFilter genders = GenderFilter::All;
    bool fillMissing = false; // only names that bring at least one missing number into the diagram
};

// The numbers 1..9 that a first name adds to the diagram: counted 0 in the diagram of the middle name
// and surname, and above 0 in the diagram of the whole name.
using AddedNumbers = std::array<bool, 10>; // [n] for n = 1..9; [0] is never set

struct FinderRow {
    std::string nameNumberText; // what the main window's name-number label shows for the whole name
    AddedNumbers adds{};
};

// The same, short, for a long list: the label is always one character ("X" or a digit), the added
// numbers are bits (bit n for number n).
struct FinderMatch {
    char nameNumber = 'X';
    std::uint16_t adds = 0;
};

class NameFinder {
  public:
    explicit NameFinder(FinderQuery query);

    const FinderQuery &query() const { return mQuery; }
    // The counts of the middle name and surname alone.
    const DiagramStats &baseStats() const { return mBase; }

    // Fills row and returns true when the query keeps the candidate. A name of unknown gender (from a
    // user's own list) passes either gender.
    bool evaluate(const NameCandidate &candidate, FinderRow &row);
    bool evaluate(std::string_view firstName, NameGender gender, FinderMatch &match);

  private:
    FinderQuery mQuery;
    PersonRecord mRecord; // the middle name and surname typed; the first name changes per candidate
    DiagramStats mBase;
    std::uint16_t mMissing = 0; // bit n for each number n that the middle name and surname miss
    char mWanted = 0;           // the label text of the wanted number, or 0 for any
    // The name-number label for each sum of a first name's letters, once a name of that sum was typed
    // (0 until then).
    std::array<char, MaxNameLength * 9 + 1> mLabelBySum{};
};

AddedNumbers addedNumbers(const DiagramStats &base, const DiagramStats &whole);
AddedNumbers addedNumbers(std::uint16_t bits);
// "1, 4, 7"; empty when nothing is added.
std::string addedNumbersText(const AddedNumbers &adds);

} // namespace zv
