#include "platform/czech_order.h"

#include "core/cp1250.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <barrier>
#include <cstdint>
#include <cstring>
#include <latch>
#include <mutex>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>

namespace zv {
namespace {

// One collator for the run.
const UCollator *collator()
{
    static UCollator *const czech = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *c = ucol_open("cs_CZ", &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            c = ucol_open("", &status); // the root order, should the Czech data be missing
        }
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        return c;
    }();
    return czech;
}

struct Key {
    std::uint64_t prefix = 0; // the first eight bytes of the sort key, most significant first
    // The rest of the key: while the keys are made its offset in their arena, then its address.
    std::uintptr_t rest = 0;
    std::uint32_t length = 0;
    std::uint32_t index = 0;
};

} // namespace

int czechCompare(const QString &a, const QString &b)
{
    const UCollationResult result =
        ucol_strcoll(collator(), reinterpret_cast<const UChar *>(a.utf16()), static_cast<int32_t>(a.size()),
                     reinterpret_cast<const UChar *>(b.utf16()), static_cast<int32_t>(b.size()));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::vector<std::size_t> czechOrder(const std::vector<std::string> &texts, int threads)
{
    return czechOrder(std::vector<std::string_view>(texts.begin(), texts.end()), threads);
}

namespace {

// The keys of texts[from, to) into keys[from, to): each key's first eight bytes in place, the rest in
// the arena.
void makeKeys(const UCollator *collator, const std::vector<std::string_view> &texts, std::size_t from,
              std::size_t to, std::vector<Key> &keys, std::string &arena)
{
    arena.reserve((to - from) * 16);
    std::vector<std::uint8_t> buffer(256);
    std::u16string text;
    for (std::size_t i = from; i < to; ++i) {
        // Every Windows-1250 character is one UTF-16 unit.
        text.clear();
        for (char c : texts[i])
            text += static_cast<char16_t>(cp1250::toCodePoint(static_cast<unsigned char>(c)));
        const auto *chars = reinterpret_cast<const UChar *>(text.data());
        const auto length = static_cast<int32_t>(text.size());
        int32_t size =
            ucol_getSortKey(collator, chars, length, buffer.data(), static_cast<int32_t>(buffer.size()));
        if (size > static_cast<int32_t>(buffer.size())) {
            buffer.resize(static_cast<std::size_t>(size));
            size = ucol_getSortKey(collator, chars, length, buffer.data(), size);
        }
        Key &key = keys[i];
        key.index = static_cast<std::uint32_t>(i);
        const auto n = static_cast<std::size_t>(std::max(size, 0));
        for (std::size_t b = 0; b < 8; ++b)
            key.prefix = (key.prefix << 8) | (b < n ? buffer[b] : 0);
        key.rest = arena.size();
        if (n > 8) {
            key.length = static_cast<std::uint32_t>(n - 8);
            arena.append(reinterpret_cast<const char *>(buffer.data()) + 8, n - 8);
        }
    }
    // The arena grows no more: the offsets become addresses.
    const auto base = reinterpret_cast<std::uintptr_t>(arena.data());
    for (std::size_t i = from; i < to; ++i)
        keys[i].rest += base;
}

// The keys in the order of the texts: by key, then (texts the order holds equal) by their bytes, then
// by their places.
void sortKeys(const std::vector<std::string_view> &texts, std::vector<Key>::iterator first,
              std::vector<Key>::iterator last)
{
    // Most comparisons are decided by the first bytes at hand; those that read the rest read it in one
    // place.
    std::sort(first, last, [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        const int c = std::memcmp(reinterpret_cast<const char *>(a.rest),
                                  reinterpret_cast<const char *>(b.rest), std::min(a.length, b.length));
        if (c != 0) return c < 0;
        if (a.length != b.length) return a.length < b.length;
        const int t = texts[a.index].compare(texts[b.index]);
        if (t != 0) return t < 0;
        return a.index < b.index;
    });
}

// Fewer texts than this for each thread are sorted on fewer threads: a thread's start would cost more
// than it saves.
constexpr std::size_t TextsPerThread = 4096;

std::vector<std::size_t> orderOnThreads(const std::vector<std::string_view> &texts, std::size_t wanted)
{
    const std::size_t n = texts.size();
    std::vector<Key> keys(n);
    // The threads wait until it is known how many of them started (count).
    std::latch go(1);
    std::size_t count = wanted;
    std::vector<std::string> arenas(wanted);
    std::vector<std::vector<Key>> buckets(wanted);
    // Bucket t takes the keys whose first bytes lie from splitters[t - 1] up to below splitters[t]:
    // the keys of a bucket all sort before those of the next, and equal texts share a bucket.
    std::vector<std::uint64_t> splitters;
    const auto chooseSplitters = [&]() noexcept {
        constexpr std::size_t PerBucket = 32;
        std::vector<std::uint64_t> sample;
        sample.reserve(PerBucket * count);
        for (std::size_t i = 0; i < PerBucket * count; ++i)
            sample.push_back(keys[i * n / (PerBucket * count)].prefix);
        std::sort(sample.begin(), sample.end());
        for (std::size_t t = 1; t < count; ++t)
            splitters.push_back(sample[t * PerBucket]);
    };
    std::optional<std::barrier<decltype(chooseSplitters)>> keysMade;
    std::mutex sharedCollator;
    const auto work = [&](std::size_t t) {
        go.wait();
        // A collator of the thread's own: ICU promises nothing of one used by several threads at once.
        UErrorCode status = U_ZERO_ERROR;
        UCollator *own = ucol_clone(collator(), &status);
        if (own && U_SUCCESS(status)) {
            makeKeys(own, texts, t * n / count, (t + 1) * n / count, keys, arenas[t]);
        } else {
            const std::lock_guard lock(sharedCollator);
            makeKeys(collator(), texts, t * n / count, (t + 1) * n / count, keys, arenas[t]);
        }
        ucol_close(own);
        keysMade->arrive_and_wait();
        const std::uint64_t low = t ? splitters[t - 1] : 0;
        const bool last = t + 1 == count;
        std::vector<Key> &bucket = buckets[t];
        bucket.reserve(2 * n / count);
        for (const Key &key : keys)
            if (key.prefix >= low && (last || key.prefix < splitters[t])) bucket.push_back(key);
        sortKeys(texts, bucket.begin(), bucket.end());
    };
    std::vector<std::thread> helpers;
    helpers.reserve(wanted - 1);
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(work, t);
        } catch (const std::system_error &) {
            break; // no more threads to be had: fewer do the work
        }
    }
    count = helpers.size() + 1;
    keysMade.emplace(static_cast<std::ptrdiff_t>(count), chooseSplitters);
    go.count_down();
    work(0);
    for (std::thread &helper : helpers)
        helper.join();

    std::vector<std::size_t> order;
    order.reserve(n);
    for (const std::vector<Key> &bucket : buckets)
        for (const Key &key : bucket)
            order.push_back(key.index);
    return order;
}

} // namespace

std::vector<std::size_t> czechOrder(const std::vector<std::string_view> &texts, int threads)
{
    const std::size_t wanted =
        std::min(static_cast<std::size_t>(std::max(threads, 1)), texts.size() / TextsPerThread);
    if (wanted > 1) return orderOnThreads(texts, wanted);
    std::vector<Key> keys(texts.size());
    std::string arena;
    makeKeys(collator(), texts, 0, texts.size(), keys, arena);
    sortKeys(texts, keys.begin(), keys.end());
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace zv
