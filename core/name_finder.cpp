#include "core/name_finder.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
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
    if (mQuery.nameNumber >= 1 && mQuery.nameNumber <= 9) mWanted = std::to_string(mQuery.nameNumber);
}

bool NameFinder::evaluate(const NameCandidate &candidate, FinderRow &row)
{
    if (candidate.gender != NameGender::Unknown) {
        if (mQuery.genders == GenderFilter::Female && candidate.gender != NameGender::Female) return false;
        if (mQuery.genders == GenderFilter::Male && candidate.gender != NameGender::Male) return false;
    }
    const FieldUpdate update = nameChanged(mRecord, NameField::First, candidate.firstName);
    const std::string &label = *update[Label::NameNumber];
    if (!mWanted.empty() && label != mWanted) return false;
    const AddedNumbers adds = addedNumbers(mBase, countDiagramLetters(mRecord.fullName()));
    if (mQuery.fillMissing) {
        bool any = false;
        for (int n = 1; n <= 9; ++n)
            any = any || adds[static_cast<std::size_t>(n)];
        if (!any) return false;
    }
    row.nameNumberText = label;
    row.adds = adds;
    return true;
}

AddedNumbers addedNumbers(const DiagramStats &base, const DiagramStats &whole)
{
    AddedNumbers adds{};
    for (std::size_t n = 1; n <= 9; ++n)
        adds[n] = base.counts[n] == 0 && whole.counts[n] > 0;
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
