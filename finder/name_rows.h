#pragma once
// The name finder's list: the candidates the query keeps, in Czech alphabetical order of their first
// names, as the finder window shows them and zorvandel-cli find prints them.
#include "core/name_finder.h"

#include <cstdint>
#include <vector>

namespace zv {

struct FinderRows {
    struct Row {
        std::size_t candidate = 0; // index into the candidates
        FinderRow row;
    };
    std::vector<Row> rows;
};

// The candidates' order by first name (czechOrder of their names).
std::vector<std::size_t> alphabeticalOrder(const std::vector<NameCandidate> &candidates);

// The rows the query keeps. With order (from alphabeticalOrder, for a list that is searched again and
// again) the candidates are taken in it; without, the rows are sorted once they are found.
FinderRows findRows(const std::vector<NameCandidate> &candidates, const FinderQuery &query);
FinderRows findRows(const std::vector<NameCandidate> &candidates, const std::vector<std::size_t> &order,
                    const FinderQuery &query);

class PackedNameList;

// The rows the query keeps of a long list, in the same order, short: each its name's place in the
// list and what the finder says of it. The names are sorted on up to threads threads.
struct PackedRow {
    std::uint32_t name = 0;
    FinderMatch match;
};
std::vector<PackedRow> findRows(const PackedNameList &names, const FinderQuery &query, int threads);

} // namespace zv
