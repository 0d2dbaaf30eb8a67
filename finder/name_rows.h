#pragma once
// The name finder's list: the candidates the query keeps, in Czech alphabetical order of their first
// names, as the finder window shows them and zorvandel-cli find prints them.
#include "core/name_finder.h"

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

} // namespace zv
