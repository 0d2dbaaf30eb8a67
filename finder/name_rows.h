#pragma once
// The name finder's list: the candidates the query keeps, in Czech alphabetical order of their first
// names, as the finder window shows them and zorvandel-cli find prints them.
#include "core/name_finder.h"
#include "finder/name_list.h"

#include <QByteArrayView>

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

// A user's list (its whole text) read and searched at once, as zorvandel-cli find --names does: read
// and judged in pieces on up to threads threads, the rows kept then sorted as findRows sorts them.
struct ListSearch {
    struct Row {
        std::uint32_t piece = 0;
        std::uint32_t name = 0; // its place in the piece
        FinderMatch match;
    };
    std::vector<PackedNameList> pieces; // in the order of the text
    std::vector<RefusedName> refused;   // of all pieces, the lines counted from the text's first
    std::vector<Row> rows;              // in Czech order

    std::string_view utf8(const Row &row) const { return pieces[row.piece].utf8(row.name); }
};
ListSearch searchList(QByteArrayView text, const FinderQuery &query, int threads);

} // namespace zv
