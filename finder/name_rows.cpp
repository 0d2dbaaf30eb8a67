#include "finder/name_rows.h"

#include "finder/name_list.h"
#include "platform/czech_order.h"

namespace zv {

std::vector<std::size_t> alphabeticalOrder(const std::vector<NameCandidate> &candidates)
{
    std::vector<std::string_view> names;
    names.reserve(candidates.size());
    for (const NameCandidate &c : candidates)
        names.push_back(c.firstName);
    return czechOrder(names);
}

FinderRows findRows(const std::vector<NameCandidate> &candidates, const FinderQuery &query)
{
    NameFinder finder(query);
    FinderRows found;
    FinderRow row;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (finder.evaluate(candidates[i], row)) found.rows.push_back({i, row});

    std::vector<std::string_view> names;
    names.reserve(found.rows.size());
    for (const FinderRows::Row &r : found.rows)
        names.push_back(candidates[r.candidate].firstName);
    FinderRows sorted;
    sorted.rows.reserve(found.rows.size());
    // Gathered in the new order, each row fetched a few rows ahead (see zorvandel-cli find).
    const std::vector<std::size_t> order = czechOrder(names);
    constexpr std::size_t Ahead = 8;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + Ahead < order.size()) __builtin_prefetch(&found.rows[order[k + Ahead]]);
        sorted.rows.push_back(std::move(found.rows[order[k]]));
    }
    return sorted;
}

FinderRows findRows(const std::vector<NameCandidate> &candidates, const std::vector<std::size_t> &order,
                    const FinderQuery &query)
{
    NameFinder finder(query);
    FinderRows found;
    FinderRow row;
    for (std::size_t i : order)
        if (finder.evaluate(candidates[i], row)) found.rows.push_back({i, row});
    return found;
}

std::vector<PackedRow> findRows(const PackedNameList &names, const FinderQuery &query, int threads)
{
    NameFinder finder(query);
    std::vector<PackedRow> found;
    std::vector<std::string_view> texts;
    found.reserve(names.size());
    texts.reserve(names.size());
    PackedRow row;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names.name(i);
        if (!finder.evaluate(name, NameGender::Unknown, row.match)) continue;
        row.name = static_cast<std::uint32_t>(i);
        found.push_back(row);
        texts.push_back(name);
    }
    const std::vector<std::size_t> order = czechOrder(texts, threads);
    std::vector<PackedRow> sorted;
    sorted.reserve(order.size());
    for (std::size_t k : order)
        sorted.push_back(found[k]);
    return sorted;
}

} // namespace zv
