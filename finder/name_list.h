#pragma once
// A user's own list of first names: UTF-8, one name a line. Each line is trimmed; blank lines and
// names already listed are passed over; a name the first-name field would not take (more than 20
// characters, a character outside Windows-1250) is left out and reported with its line.
#include "core/name_finder.h"

#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <string_view>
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

// A long list read for one search, every name kept (repeats too), the names side by side in one
// buffer rather than in a string each.
class PackedNameList {
  public:
    std::size_t size() const { return mEnds.size(); }
    // The i-th name in Windows-1250, and as UTF-8 (as the field holds it).
    std::string_view name(std::size_t i) const
    {
        const std::size_t from = i ? mEnds[i - 1].name : 0;
        return std::string_view(mNames).substr(from, mEnds[i].name - from);
    }
    std::string_view utf8(std::size_t i) const
    {
        const std::size_t from = i ? mEnds[i - 1].utf8 : 0;
        return std::string_view(mUtf8).substr(from, mEnds[i].utf8 - from);
    }

    // Asks the processor for where the i-th name lies, and (once that is at hand) for its UTF-8, ahead
    // of a use of it.
    void prefetchPlace(std::size_t i) const { __builtin_prefetch(&mEnds[i ? i - 1 : 0]); }
    void prefetchUtf8(std::size_t i) const { __builtin_prefetch(mUtf8.data() + (i ? mEnds[i - 1].utf8 : 0)); }

    std::vector<RefusedName> refused;
    std::int64_t lines = 0; // the lines read, blank ones and refused ones too

  private:
    friend PackedNameList readPackedNameList(QByteArrayView data, bool atStart);
    struct Ends {
        std::size_t name = 0; // where the name ends in mNames
        std::size_t utf8 = 0; // and its UTF-8 in mUtf8
    };
    std::string mNames;
    std::string mUtf8;
    std::vector<Ends> mEnds;
};

// Reads a list as readNameList does without passing over repeats. A piece of a list after its start
// (atStart false; its first byte the first of a line) has no byte order mark, and its lines are
// counted from its own first.
PackedNameList readPackedNameList(QByteArrayView data, bool atStart = true);

// The candidates' first names, as a set for readNameList.
std::unordered_set<std::string> firstNamesOf(const std::vector<NameCandidate> &candidates);

} // namespace zv
