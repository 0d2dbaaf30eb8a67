#pragma once
// A user's own list of first names: UTF-8, one name a line. Each line is trimmed; blank lines and
// names already listed are passed over; a name the first-name field would not take (more than 20
// characters, a character outside Windows-1250) is left out and reported with its line.
#include "core/name_finder.h"

#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace zv {

struct RefusedName {
    std::int64_t line = 0; // from 1
    std::string text;      // UTF-8, trimmed
    NameRefusal reason = NameRefusal::None;
};

struct NameList {
    std::vector<NameCandidate> names; // in the order of the file; no day, no gender
    std::vector<RefusedName> refused;
    std::size_t repeats = 0; // names passed over because they were listed already
};

// Reads the whole text of a list (a byte order mark at its start is passed over). A line ends with LF,
// CR LF or a bare CR. Names in known (Windows-1250) count as listed already. Without skipRepeats every
// name is kept, for a caller that passes over repeats itself once the names are sorted (repeats then
// stand side by side).
NameList readNameList(QByteArrayView data, const std::unordered_set<std::string> &known = {},
                      bool skipRepeats = true);

// The candidates' first names, as a set for readNameList.
std::unordered_set<std::string> firstNamesOf(const std::vector<NameCandidate> &candidates);

} // namespace zv
