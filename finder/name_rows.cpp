#include "finder/name_rows.h"

#include "platform/czech_order.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace zv {
namespace {

// Runs task(0) ... task(count - 1), each once, on this thread and up to threads - 1 more, and returns
// when all are done. Each thread takes the next piece not yet taken, so that a thread the system
// starts late (or not at all) leaves its pieces to the others.
template <typename Task>
void runTasks(std::size_t count, int threads, Task task)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            task(i);
    };
    const std::size_t wanted = std::min(count, static_cast<std::size_t>(std::max(threads, 1)));
    std::vector<std::thread> helpers;
    helpers.reserve(wanted);
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // no more threads to be had
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace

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

ListSearch searchList(QByteArrayView text, const FinderQuery &query, int threads)
{
    ListSearch search;
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    // Pieces of at least this many bytes (a thread's start would cost more than it saves), each
    // ending after a line feed, which always ends a line (with a carriage return before it or not).
    constexpr qsizetype PieceBytes = 1 << 16;
    const auto pieces = static_cast<std::size_t>(
        std::clamp<qsizetype>(text.size() / PieceBytes, 1, 4 * static_cast<qsizetype>(std::max(threads, 1))));
    std::vector<qsizetype> ends(pieces + 1, 0);
    for (std::size_t k = 1; k < pieces; ++k) {
        qsizetype at =
            std::max(ends[k - 1], static_cast<qsizetype>(k) * text.size() / static_cast<qsizetype>(pieces));
        while (at < text.size() && text[at] != '\n')
            ++at;
        ends[k] = std::min(at + 1, text.size());
    }
    ends[pieces] = text.size();

    // Each piece read and judged on its own (a finder for each: it remembers labels).
    search.pieces.resize(pieces);
    std::vector<std::vector<ListSearch::Row>> kept(pieces);
    runTasks(pieces, threads, [&](std::size_t k) {
        PackedNameList &names = search.pieces[k];
        names = readPackedNameList(text.sliced(ends[k], ends[k + 1] - ends[k]), false);
        NameFinder finder(query);
        ListSearch::Row row;
        row.piece = static_cast<std::uint32_t>(k);
        kept[k].reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!finder.evaluate(names.name(i), NameGender::Unknown, row.match)) continue;
            row.name = static_cast<std::uint32_t>(i);
            kept[k].push_back(row);
        }
    });

    std::int64_t lines = 0;
    std::size_t count = 0;
    for (const PackedNameList &piece : search.pieces) {
        for (const RefusedName &name : piece.refused)
            search.refused.push_back({lines + name.line, name.text, name.reason});
        lines += piece.lines;
    }
    for (const std::vector<ListSearch::Row> &rows : kept)
        count += rows.size();
    std::vector<ListSearch::Row> found;
    std::vector<std::string_view> texts;
    found.reserve(count);
    texts.reserve(count);
    for (const std::vector<ListSearch::Row> &rows : kept)
        for (const ListSearch::Row &row : rows) {
            found.push_back(row);
            texts.push_back(search.pieces[row.piece].name(row.name));
        }
    kept = {};
    const std::vector<std::size_t> order = czechOrder(texts, threads);
    search.rows.reserve(order.size());
    for (std::size_t k : order)
        search.rows.push_back(found[k]);
    return search;
}

} // namespace zv
