#include "platform/czech_order.h"

#include "core/cp1250.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cstdint>
#include <cstring>
#include <latch>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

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

// Keys made without ICU for texts of the letters of names. ICU's key of a text at secondary strength
// holds the primary weights of its characters one after the other (each character's are the bytes
// before the level separator 01 of its own key), then, after 01, their secondary weights (compressed:
// a run of common weights 05 is one byte), then 00. The letters of Czech names each have one primary
// weight and the common secondary weight, an accented letter one more secondary weight of its accent
// ("á" is 2A 01 45 88 00: "a", the separator, one common weight, the acute accent). Their weights are
// read from ICU's keys of each character once, and a text of such characters gets the key of its
// primary weights, 01, its secondary weights uncompressed, 00: not ICU's bytes, but keys that sort
// the texts as ICU's would. "ch", the contraction of Czech, weighs as one letter. A text with any
// other character (or a list with any such text) takes ICU's keys. (The test of this order checks that
// these are the only joined characters of the code page that ICU knows.)
class LetterKeys {
  public:
    // The most bytes a key of a text of n characters takes.
    static constexpr std::size_t keySize(std::size_t n) { return 2 * Weights::Most * n + 2; }

    LetterKeys()
    {
        for (int byte = 1; byte < 256; ++byte)
            mLetters[static_cast<std::size_t>(byte)] = weigh(std::string(1, static_cast<char>(byte)));
        // ICU's order also joins l and L with a middle dot that follows them (as Catalan writes "l·l"):
        // a text with the dot takes ICU's keys.
        mLetters[0xB7] = {};
        for (int c = 0; c < 2; ++c)
            for (int h = 0; h < 2; ++h) {
                const std::string pair = {"cC"[c], "hH"[h]};
                Weights &weights = mCh[static_cast<std::size_t>(2 * c + h)];
                weights = weigh(pair);
                mContraction = mContraction || !(weights == join(pair));
            }
        mUsable = agreesWithIcu();
    }

    bool usable() const { return mUsable; }

    // The key of text into key (at least keySize(text.size()) bytes, as is secondary, the room for
    // its second part): its size, or 0 when a character of text has no weights known here.
    std::size_t make(std::string_view text, std::uint8_t *key, std::uint8_t *secondary) const
    {
        std::uint8_t *at = key;
        std::uint8_t *second = secondary;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Weights *weights = &mLetters[static_cast<unsigned char>(text[i])];
            if (mContraction && (text[i] == 'c' || text[i] == 'C') && i + 1 < text.size() &&
                (text[i + 1] == 'h' || text[i + 1] == 'H')) {
                weights = &mCh[static_cast<std::size_t>(2 * (text[i] == 'C') + (text[i + 1] == 'H'))];
                ++i;
            }
            if (!weights->known) return 0;
            std::memcpy(at, weights->primary.data(), Weights::Most);
            at += weights->primaryLength;
            std::memcpy(second, weights->secondary.data(), Weights::Most);
            second += weights->secondaryLength;
        }
        *at++ = 1;
        const auto secondaries = static_cast<std::size_t>(second - secondary);
        std::memcpy(at, secondary, secondaries);
        at += secondaries;
        *at++ = 0;
        return static_cast<std::size_t>(at - key);
    }

  private:
    struct Weights {
        static constexpr std::size_t Most = 8; // bytes of each level
        bool known = false;
        std::uint8_t primaryLength = 0;
        std::uint8_t secondaryLength = 0;
        std::array<std::uint8_t, Most> primary{};
        std::array<std::uint8_t, Most> secondary{}; // uncompressed

        bool operator==(const Weights &) const = default;
    };

    static Weights weigh(const std::string &text)
    {
        Weights weights;
        const std::u16string chars = cp1250::toUnicode(text);
        std::uint8_t key[64];
        const int32_t size = ucol_getSortKey(collator(), reinterpret_cast<const UChar *>(chars.data()),
                                             static_cast<int32_t>(chars.size()), key, sizeof key);
        if (size < 2 || size > static_cast<int32_t>(sizeof key) || key[size - 1] != 0) return weights;
        const std::uint8_t *const begin = key;
        const std::uint8_t *const end = key + size - 1;
        const std::uint8_t *const separator = std::find(begin, end, std::uint8_t(1));
        if (separator == end || separator - key > static_cast<std::ptrdiff_t>(Weights::Most)) return weights;
        weights.primaryLength = static_cast<std::uint8_t>(separator - key);
        std::copy(begin, separator, weights.primary.begin());
        const std::uint8_t *const secondary = separator + 1;
        const std::ptrdiff_t secondaries = end - secondary;
        if (secondaries == 0) {
            weights.known = weights.primaryLength == 0; // a character the order passes over
        } else if (secondaries == 1 && secondary[0] >= 0x05 && secondary[0] <= 0x0C) {
            // a run of common weights at the end
            weights.secondaryLength = static_cast<std::uint8_t>(secondary[0] - 0x04);
            std::fill_n(weights.secondary.begin(), weights.secondaryLength, std::uint8_t(0x05));
            weights.known = weights.primaryLength > 0;
        } else if (secondaries == 2 && secondary[0] == 0x45 && secondary[1] > 0x45) {
            // one common weight before a higher one
            weights.secondaryLength = 2;
            weights.secondary[0] = 0x05;
            weights.secondary[1] = secondary[1];
            weights.known = weights.primaryLength > 0;
        }
        return weights;
    }

    // The weights of two characters one after the other, as if they were one.
    Weights join(const std::string &pair) const
    {
        const Weights &a = mLetters[static_cast<unsigned char>(pair[0])];
        const Weights &b = mLetters[static_cast<unsigned char>(pair[1])];
        Weights joined;
        if (!a.known || !b.known || a.primaryLength + b.primaryLength > Weights::Most ||
            a.secondaryLength + b.secondaryLength > Weights::Most)
            return joined;
        joined.known = true;
        joined.primaryLength = static_cast<std::uint8_t>(a.primaryLength + b.primaryLength);
        joined.secondaryLength = static_cast<std::uint8_t>(a.secondaryLength + b.secondaryLength);
        std::copy_n(a.primary.begin(), a.primaryLength, joined.primary.begin());
        std::copy_n(b.primary.begin(), b.primaryLength, joined.primary.begin() + a.primaryLength);
        std::copy_n(a.secondary.begin(), a.secondaryLength, joined.secondary.begin());
        std::copy_n(b.secondary.begin(), b.secondaryLength, joined.secondary.begin() + a.secondaryLength);
        return joined;
    }

    // Texts whose order shows whether the weights were read as this ICU writes its keys: the keys
    // made here must sort them as ICU's own keys do, or ICU's keys are used throughout.
    bool agreesWithIcu() const
    {
        const char *probes[] = {"a",
                                "\xE1",
                                "aa",
                                "a\xE1",
                                "\xE1"
                                "a",
                                "A",
                                "\xC1",
                                "ab",
                                "a b",
                                "a-b",
                                "c",
                                "\xE8",
                                "ch",
                                "Ch",
                                "CH",
                                "cH",
                                "cch",
                                "chh",
                                "h",
                                "i",
                                "hz",
                                "\xE8\xE8",
                                "n",
                                "\xF2",
                                "u",
                                "\xFA",
                                "\xF9",
                                "e",
                                "\xEC",
                                "\xE9",
                                "ee",
                                "e\xEC",
                                "\xEC"
                                "e",
                                "Nov\xE1k",
                                "Nov\xE1kov\xE1",
                                "r",
                                "\xF8",
                                "s",
                                "\x9A",
                                "z",
                                "\x9E",
                                "\xAD"
                                "a",
                                "a\x01"
                                "b",
                                "y",
                                "\xFD",
                                "\xFDy",
                                "yy",
                                "d",
                                "\xEF",
                                "t",
                                "\x9D"};
        std::vector<std::pair<std::string, std::string>> keys; // ours, ICU's
        std::uint8_t ours[keySize(16)];
        std::uint8_t secondary[keySize(16)];
        for (const char *probe : probes) {
            const std::size_t size = make(probe, ours, secondary);
            if (size == 0) return false;
            const std::u16string chars = cp1250::toUnicode(probe);
            std::uint8_t icu[128];
            const int32_t icuSize = ucol_getSortKey(collator(), reinterpret_cast<const UChar *>(chars.data()),
                                                    static_cast<int32_t>(chars.size()), icu, sizeof icu);
            if (icuSize <= 0 || icuSize > static_cast<int32_t>(sizeof icu)) return false;
            keys.emplace_back(std::string(ours, ours + size), std::string(icu, icu + icuSize));
        }
        for (const auto &a : keys)
            for (const auto &b : keys)
                if ((a.first < b.first) != (a.second < b.second) ||
                    (a.first == b.first) != (a.second == b.second))
                    return false;
        return true;
    }

    std::array<Weights, 256> mLetters;
    std::array<Weights, 4> mCh; // ch, cH, Ch, CH
    bool mContraction = false;
    bool mUsable = false;
};

const LetterKeys &letterKeys()
{
    static const LetterKeys keys;
    return keys;
}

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

// The sort key bytes[0, n) of the i-th text as its Key: the first eight bytes in place, the rest in the
// arena (at first its offset there, see settle).
void store(Key &key, std::size_t i, const std::uint8_t *bytes, std::size_t n, std::string &arena)
{
    key.index = static_cast<std::uint32_t>(i);
    key.prefix = 0;
    for (std::size_t b = 0; b < 8; ++b)
        key.prefix = (key.prefix << 8) | (b < n ? bytes[b] : 0);
    key.rest = arena.size();
    key.length = 0;
    if (n > 8) {
        key.length = static_cast<std::uint32_t>(n - 8);
        arena.append(reinterpret_cast<const char *>(bytes) + 8, n - 8);
    }
}

// The arena grows no more: the offsets of keys[from, to) become addresses.
void settle(std::vector<Key> &keys, std::size_t from, std::size_t to, const std::string &arena)
{
    const auto base = reinterpret_cast<std::uintptr_t>(arena.data());
    for (std::size_t i = from; i < to; ++i)
        keys[i].rest += base;
}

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
        store(keys[i], i, buffer.data(), static_cast<std::size_t>(std::max(size, 0)), arena);
    }
    settle(keys, from, to, arena);
}

// The keys of all texts made without ICU (LetterKeys), or false when a text has a character they do
// not know.
bool makeLetterKeys(const std::vector<std::string_view> &texts, std::vector<Key> &keys, std::string &arena)
{
    const LetterKeys &letters = letterKeys();
    if (!letters.usable()) return false;
    arena.reserve(texts.size() * 8);
    std::vector<std::uint8_t> key(LetterKeys::keySize(32));
    std::vector<std::uint8_t> secondary(key.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (LetterKeys::keySize(texts[i].size()) > key.size()) {
            key.resize(LetterKeys::keySize(texts[i].size()));
            secondary.resize(key.size());
        }
        const std::size_t size = letters.make(texts[i], key.data(), secondary.data());
        if (size == 0) return false;
        store(keys[i], i, key.data(), size, arena);
    }
    settle(keys, 0, texts.size(), arena);
    return true;
}

// The keys in the order of the texts: by key, then (texts the order holds equal) by their bytes, then
// by their places.
void sortKeys(const std::vector<std::string_view> &texts, std::vector<Key>::iterator first,
              std::vector<Key>::iterator last)
{
    // Most comparisons are decided by the first bytes at hand; those that read the rest read it in one
    // place.
    const auto less = [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        const int c = std::memcmp(reinterpret_cast<const char *>(a.rest),
                                  reinterpret_cast<const char *>(b.rest), std::min(a.length, b.length));
        if (c != 0) return c < 0;
        if (a.length != b.length) return a.length < b.length;
        const int t = texts[a.index].compare(texts[b.index]);
        if (t != 0) return t < 0;
        return a.index < b.index;
    };
    const auto n = static_cast<std::size_t>(last - first);
    constexpr std::size_t Buckets = std::size_t(1) << 16;
    if (n < 8 * Buckets / 16) {
        std::sort(first, last, less);
        return;
    }
    // A long list is first put into buckets by the first two bytes of its keys, each then sorted on
    // its own: a few comparisons for each key instead of some twenty.
    std::vector<std::uint32_t> ends(Buckets + 1);
    for (auto key = first; key != last; ++key)
        ++ends[(key->prefix >> 48) + 1];
    for (std::size_t b = 1; b <= Buckets; ++b)
        ends[b] += ends[b - 1];
    std::vector<Key> bucketed(n);
    for (auto key = first; key != last; ++key)
        bucketed[ends[key->prefix >> 48]++] = *key;
    std::size_t from = 0;
    for (std::size_t b = 0; b < Buckets; ++b) {
        if (ends[b] - from > 1) std::sort(bucketed.begin() + from, bucketed.begin() + ends[b], less);
        from = ends[b];
    }
    std::copy(bucketed.begin(), bucketed.end(), first);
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

bool czechOrderWithoutIcu(std::string_view text)
{
    std::vector<std::uint8_t> key(LetterKeys::keySize(text.size()));
    std::vector<std::uint8_t> secondary(key.size());
    return letterKeys().usable() && letterKeys().make(text, key.data(), secondary.data()) != 0;
}

std::vector<std::size_t> czechOrder(const std::vector<std::string_view> &texts, int threads)
{
    std::vector<Key> keys(texts.size());
    std::string arena;
    if (!makeLetterKeys(texts, keys, arena)) {
        const std::size_t wanted =
            std::min(static_cast<std::size_t>(std::max(threads, 1)), texts.size() / TextsPerThread);
        if (wanted > 1) return orderOnThreads(texts, wanted);
        arena.clear();
        makeKeys(collator(), texts, 0, texts.size(), keys, arena);
    }
    sortKeys(texts, keys.begin(), keys.end());
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace zv
