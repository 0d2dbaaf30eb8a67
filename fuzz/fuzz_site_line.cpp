// The web site's list line: six fields as a user types them into the site dialog are refused or
// become one line; the line gives back the person's page name, date and numbers; the page name is
// always a name inside the site folder. Lines from anywhere else never crash the reader, and their
// file name never holds a separator.
#include "core/letter_values.h"
#include "core/reduction.h"
#include "export/page_writer.h"
#include "export/site_writer.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>

using namespace zv;

namespace {

bool tableLetters(const std::string &name)
{
    for (char c : name)
        if (letterValue(c) == 0) return false;
    return true;
}

// "X", or 1..maximum in decimal without leading zeros.
bool validPart(const std::string &part, int maximum)
{
    if (part == "X") return true;
    if (part.empty() || part.size() > 5 || part[0] == '0') return false;
    int n = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n <= maximum;
}

int partValue(const std::string &part)
{
    return part == "X" ? 0 : std::stoi(part);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Six fields, each a length byte and its bytes; the rest of the input is a line of its own.
    std::string fields[6];
    std::size_t pos = 0;
    for (std::string &field : fields) {
        const std::size_t length = pos < size ? data[pos++] % 24 : 0;
        const std::size_t n = std::min(length, size - pos);
        field.assign(reinterpret_cast<const char *>(data + pos), n);
        pos += n;
    }
    const std::string other(reinterpret_cast<const char *>(data + pos), size - pos);

    SiteFields typed{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    SiteFields checked = typed;
    const SiteAddResult added = checkSitePerson(checked);

    const bool noName = typed.firstName.empty() && typed.surname.empty() && typed.middleName.empty();
    const bool wrongLetters =
        !tableLetters(typed.firstName) || !tableLetters(typed.surname) || !tableLetters(typed.middleName);
    std::string day = typed.day.empty() ? "X" : typed.day;
    std::string month = typed.month.empty() ? "X" : typed.month;
    std::string year = typed.year.empty() ? "X" : typed.year;
    const bool wrongDate = !validPart(day, 31) || !validPart(month, 12) || !validPart(year, 10000);

    std::vector<SiteMessage> expected;
    if (noName) expected.push_back(site_messages::NoName);
    if (wrongLetters) expected.push_back(site_messages::WrongLetters);
    if (wrongDate) expected.push_back(site_messages::WrongDate);
    ZV_FUZZ_CHECK(added.messages == expected);
    ZV_FUZZ_CHECK(added.entry.has_value() == expected.empty());
    for (auto [before, after] :
         {std::pair{&typed.firstName, &checked.firstName}, std::pair{&typed.middleName, &checked.middleName},
          std::pair{&typed.surname, &checked.surname}})
        ZV_FUZZ_CHECK(*after == (tableLetters(*before) ? *before : std::string()));

    if (added.entry) {
        const std::string &first = typed.firstName;
        const std::string &middle = typed.middleName;
        const std::string &surname = typed.surname;
        const std::string names = !first.empty()    ? first + ' ' + middle + ' ' + surname
                                  : !middle.empty() ? middle + ' ' + surname
                                                    : surname;
        ZV_FUZZ_CHECK(*added.entry == names + ", " + day + '.' + month + '.' + year);

        const SitePerson person = sitePersonOf(*added.entry);
        ZV_FUZZ_CHECK(person.dateText == day + '.' + month + '.' + year);
        ZV_FUZZ_CHECK(person.day == partValue(day));
        ZV_FUZZ_CHECK(person.month == partValue(month));
        ZV_FUZZ_CHECK(person.year == partValue(year));
        ZV_FUZZ_CHECK(person.psycheNumber == reduceNumber(person.day));
        ZV_FUZZ_CHECK(person.nameNumber >= 0 && person.nameNumber <= 9);
        ZV_FUZZ_CHECK(person.destinyNumber >= 0 && person.destinyNumber <= 9);

        // The words take the places of the line: a missing first name lets the middle name go first.
        const std::string w1 = !first.empty() ? first : !middle.empty() ? middle : surname;
        const std::string w2 = !first.empty() ? middle : "";
        const std::string w3 = !first.empty() || !middle.empty() ? surname : "";
        std::string page = w1 + ' ' + w2 + ' ' + w3;
        if (w2.empty() && w3.empty()) page = w1;
        ZV_FUZZ_CHECK(person.pageName == page);

        // A name inside the site folder, whatever was typed.
        ZV_FUZZ_CHECK(!person.pageName.empty() && person.pageName != "." && person.pageName != "..");
        ZV_FUZZ_CHECK(person.pageName.find_first_of("/\\,") == std::string::npos);
        ZV_FUZZ_CHECK(fileNameOf(person.pageName) == person.pageName);
        indexRow(person);
    }

    // Any line, as a hand-edited list might hold it.
    const SitePerson any = sitePersonOf(other);
    ZV_FUZZ_CHECK(fileNameOf(any.pageName).find_first_of("/\\") == std::string::npos);
    ZV_FUZZ_CHECK(any.nameNumber >= 0 && any.nameNumber <= 9);
    indexRow(any);
    return 0;
}
