#include "core/name_finder.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/letter_values.h"
#include "core/reduction.h"

#include <algorithm>

namespace zv {

const std::vector<NameCandidate> &calendarCandidates()
{
    static const std::vector<NameCandidate> candidates = [] {
        std::vector<NameCandidate> list;
        list.reserve(nameDayCalendar().size());
        for (const NameDay &entry : nameDayCalendar()) {
            // A name with two days (Petr) is offered once, with the first of them.
            std::string name = cp1250::fromUtf8(entry.name);
            const bool listed = std::any_of(list.begin(), list.end(),
                                            [&](const NameCandidate &c) { return c.firstName == name; });
            if (!listed) list.push_back({std::move(name), entry.day, entry.month, entry.gender});
        }
        return list;
    }();
    return candidates;
}

NameRefusal firstNameRefusal(std::u32string_view name)
{
    for (char32_t c : name)
        if (c != U'?' && cp1250::fromCodePoint(c) == '?') return NameRefusal::OutsideCodePage;
    if (name.size() > static_cast<std::size_t>(MaxNameLength)) return NameRefusal::TooLong;
    return NameRefusal::None;
}

NameFinder::NameFinder(FinderQuery query) : mQuery(std::move(query))
{
    nameChanged(mRecord, NameField::Middle, mQuery.middleName);
    nameChanged(mRecord, NameField::Surname, mQuery.surname);
    // The fields hold what the record kept (a name past the limit is cut as the field cuts it).
    mQuery.middleName = mRecord.middleName;
    mQuery.surname = mRecord.surname;
    mBase = countDiagramLetters(fullName("", mRecord.middleName, mRecord.surname));
    for (std::size_t n = 1; n <= 9; ++n)
        if (mBase.counts[n] == 0) mMissing = static_cast<std::uint16_t>(mMissing | (1u << n));
    if (mQuery.nameNumber >= 1 && mQuery.nameNumber <= 9)
        mWanted = static_cast<char>('0' + mQuery.nameNumber);
}

bool NameFinder::evaluate(const NameCandidate &candidate, FinderRow &row)
{
    FinderMatch match;
    if (!evaluate(candidate.firstName, candidate.gender, match)) return false;
    row.nameNumberText.assign(1, match.nameNumber);
    row.adds = addedNumbers(match.adds);
    return true;
}

bool NameFinder::evaluate(std::string_view firstName, NameGender gender, FinderMatch &match)
{
    if (gender != NameGender::Unknown) {
        if (mQuery.genders == GenderFilter::Female && gender != NameGender::Female) return false;
        if (mQuery.genders == GenderFilter::Male && gender != NameGender::Male) return false;
    }
    if (firstName.empty() || firstName.size() > static_cast<std::size_t>(MaxNameLength)) {
        // Typed into the record as it stands: the field cuts a long name, and an empty one may leave
        // the label at "X".
        const FieldUpdate update = nameChanged(mRecord, NameField::First, firstName);
        match.nameNumber = update[Label::NameNumber]->front();
        if (mWanted && match.nameNumber != mWanted) return false;
        const AddedNumbers adds = addedNumbers(mBase, countDiagramLetters(mRecord.fullName()));
        match.adds = 0;
        for (std::size_t n = 1; n <= 9; ++n)
            if (adds[n]) match.adds = static_cast<std::uint16_t>(match.adds | (1u << n));
    } else {
        // A name the field takes as it stands changes the label only through the sum of its letters:
        // the record types one name of each sum, and the label stays for every other name of it.
        // The whole name's counts are those of the middle name and surname and those of the first
        // name: it adds the numbers of its letters that the others miss. (The sum is nameSum's.)
        int sum = 0;
        unsigned present = 0;
        for (char c : firstName) {
            const int value = letterValue(c);
            sum += value;
            present |= 1u << value;
        }
        char &label = mLabelBySum[static_cast<std::size_t>(sum)];
        if (!label) label = nameChanged(mRecord, NameField::First, firstName)[Label::NameNumber]->front();
        match.nameNumber = label;
        if (mWanted && match.nameNumber != mWanted) return false;
        match.adds = static_cast<std::uint16_t>(present & mMissing);
    }
    return !mQuery.fillMissing || match.adds != 0;
}

AddedNumbers addedNumbers(const DiagramStats &base, const DiagramStats &whole)
{
    AddedNumbers adds{};
    for (std::size_t n = 1; n <= 9; ++n)
        adds[n] = base.counts[n] == 0 && whole.counts[n] > 0;
    return adds;
}

AddedNumbers addedNumbers(std::uint16_t bits)
{
    AddedNumbers adds{};
    for (std::size_t n = 1; n <= 9; ++n)
        adds[n] = (bits >> n) & 1u;
    return adds;
}

std::string addedNumbersText(const AddedNumbers &adds)
{
    std::string text;
    for (std::size_t n = 1; n <= 9; ++n) {
        if (!adds[n]) continue;
        if (!text.empty()) text += ", ";
        text += static_cast<char>('0' + n);
    }
    return text;
}

} // namespace zv
