#include "platform/czech_order.h"

#include "core/cp1250.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cstdint>
#include <cstring>
#include <latch>
#include <memory>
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

// Left unset when made (store sets every field), so that a long list's keys are not cleared first on
// one thread and then written on several.
struct Key {
    std::uint64_t prefix; // the first eight bytes of the sort key, most significant first
    // The rest of the key: while the keys are made its offset in their arena, then its address.
    std::uintptr_t rest;
    std::uint32_t length;
    std::uint32_t index;
};

} // namespace

// ICU's key of a text at secondary strength, made here without ICU for a text of the letters of names.
// The key holds the primary weights of the characters one after the other (each character's are the
// bytes before the level separator 01 of its own key), 01, their secondary weights, and 00. The
// letters of Czech names each have one primary weight and the common secondary weight, an accented
// letter one more secondary weight for its accent ("á" is 2A 01 45 88 00: "a", the separator, the
// accent after one common weight). ICU writes a run of common secondary weights as one byte, counted
// down from 45 before a higher weight and up from 05 at the end ("Novák" is ... 01 42 88 05 00), and so
// does this. The letters' weights are read from ICU's keys of each of them once; a letter whose key
// of two of it is not the two keys joined (a lead byte that ICU compresses) is left to ICU, and so is
// any character whose key reads otherwise. "ch", the contraction of Czech, weighs as one letter; the
// other contraction among the code page's characters (l with a middle dot) is left to ICU: the test
// of this order checks that ICU knows no others. The keys of a few texts are compared with ICU's
// own when the weights are read: if one differs, every key comes from ICU.
class LetterKeys {
  public:
    // The most bytes a key of a text of n characters takes.
    static constexpr std::size_t keySize(std::size_t n) { return 3 * Weights::Most * n + 4; }

    LetterKeys()
    {
        for (int byte = 1; byte < 256; ++byte)
            mLetters[static_cast<std::size_t>(byte)] = weigh(std::string(1, static_cast<char>(byte)));
        // ICU's order joins l and L with a middle dot that follows them (as Catalan writes "l·l").
        mLetters[0xB7] = {};
        for (int c = 0; c < 2; ++c)
            for (int h = 0; h < 2; ++h) {
                const std::string pair = {"cC"[c], "hH"[h]};
                mCh[static_cast<std::size_t>(2 * c + h)] = weigh(pair);
            }
        for (int byte = 1; byte < 256; ++byte) {
            const std::string twice(2, static_cast<char>(byte));
            if (mLetters[static_cast<std::size_t>(byte)].known && !sameAsIcu(twice))
                mLetters[static_cast<std::size_t>(byte)] = {};
        }
        mUsable = agreesWithIcu();
    }

    bool usable() const { return mUsable; }

    // ICU's key of text into key (at least keySize(text.size()) bytes, as is secondary, the room for
    // its secondary weights): its size, or 0 when a character of text has no weights known here.
    std::size_t make(std::string_view text, std::uint8_t *key, std::uint8_t *secondary) const
    {
        std::uint8_t *at = key;
        std::uint8_t *second = secondary;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Weights *weights = &mLetters[static_cast<unsigned char>(text[i])];
            if ((text[i] == 'c' || text[i] == 'C') && i + 1 < text.size() &&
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
        // The secondary weights, a run of common ones written as one byte.
        std::size_t common = 0;
        for (const std::uint8_t *weight = secondary; weight != second; ++weight) {
            if (*weight == Common) {
                ++common;
                continue;
            }
            if (common) at = writeCommon(at, common - 1, *weight < Common ? CommonLow : 0);
            common = 0;
            *at++ = *weight;
        }
        if (common) at = writeCommon(at, common - 1, CommonLow);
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
        std::array<std::uint8_t, Most> secondary{}; // each weight one byte, the common ones too
    };

    // How ICU writes runs of common secondary weights.
    static constexpr std::uint8_t Common = 0x05;
    static constexpr std::uint8_t CommonLow = 0x05;
    static constexpr std::uint8_t CommonMiddle = 0x25;
    static constexpr std::uint8_t CommonHigh = 0x45;
    static constexpr std::size_t CommonMostInOneByte = 0x21;

    // A run of count + 1 common weights: before a lower weight or at the end counted up from low, before
    // a higher one (low 0) counted down from CommonHigh; a long run takes a CommonMiddle for every
    // CommonMostInOneByte of it first.
    static std::uint8_t *writeCommon(std::uint8_t *at, std::size_t count, std::uint8_t low)
    {
        for (; count >= CommonMostInOneByte; count -= CommonMostInOneByte)
            *at++ = CommonMiddle;
        *at++ = low ? static_cast<std::uint8_t>(low + count) : static_cast<std::uint8_t>(CommonHigh - count);
        return at;
    }

    static std::string icuKey(const std::string &text)
    {
        const std::u16string chars = cp1250::toUnicode(text);
        std::uint8_t key[256];
        const int32_t size = ucol_getSortKey(collator(), reinterpret_cast<const UChar *>(chars.data()),
                                             static_cast<int32_t>(chars.size()), key, sizeof key);
        if (size <= 0 || size > static_cast<int32_t>(sizeof key)) return {};
        return std::string(key, key + size);
    }

    bool sameAsIcu(const std::string &text) const
    {
        std::uint8_t key[keySize(16)];
        std::uint8_t secondary[keySize(16)];
        const std::size_t size = make(text, key, secondary);
        return size != 0 && std::string(key, key + size) == icuKey(text);
    }

    // The weights of a character (or of "ch") as ICU's key of it alone shows them.
    static Weights weigh(const std::string &text)
    {
        Weights weights;
        const std::string key = icuKey(text);
        if (key.size() < 2 || key.back() != 0) return weights;
        const std::size_t separator = key.find('\x01');
        if (separator == std::string::npos || separator > Weights::Most) return weights;
        weights.primaryLength = static_cast<std::uint8_t>(separator);
        std::copy_n(key.begin(), separator, weights.primary.begin());
        const std::string_view secondary =
            std::string_view(key).substr(separator + 1, key.size() - separator - 2);
        const unsigned first = secondary.empty() ? 0u : static_cast<unsigned char>(secondary[0]);
        if (secondary.empty()) {
            weights.known = weights.primaryLength == 0; // a character the order passes over
        } else if (secondary.size() == 1 && first >= CommonLow &&
                   first < CommonLow + static_cast<unsigned>(Weights::Most)) {
            // common weights only
            weights.secondaryLength = static_cast<std::uint8_t>(first - CommonLow + 1);
            std::fill_n(weights.secondary.begin(), weights.secondaryLength, Common);
            weights.known = weights.primaryLength > 0;
        } else if (secondary.size() == 2 && first == CommonHigh &&
                   static_cast<unsigned char>(secondary[1]) > CommonHigh) {
            // one common weight before a higher one
            weights.secondaryLength = 2;
            weights.secondary[0] = Common;
            weights.secondary[1] = static_cast<std::uint8_t>(secondary[1]);
            weights.known = weights.primaryLength > 0;
        }
        return weights;
    }

    // Texts whose keys are made here as ICU makes them, or ICU's keys are used throughout.
    bool agreesWithIcu() const
    {
        const char *probes[] = {
            "a",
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
            "hz",
            "\xE8\xE8",
            "\xF2",
            "\xFA",
            "\xF9",
            "\xEC",
            "\xE9",
            "e\xEC",
            "\xEC"
            "e",
            "Nov\xE1k",
            "Nov\xE1kov\xE1",
            "\xF8",
            "\x9A",
            "\x9E",
            "\xAD"
            "a",
            "a\x01"
            "b",
            "\xFDy",
            "\xEF",
            "\x9D",
            "Chrudo\x9A",
            "Abcdefghijklmnopqrst",
            "\xC1\xC9\xCD\xD3\xDA\xDD\xC8\xCF\xCC\xD2\xD8\x8A\x8D\xD9\x8E",
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xE1",
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
        for (const char *probe : probes) {
            const std::string text = probe;
            std::vector<std::uint8_t> key(keySize(text.size()));
            std::vector<std::uint8_t> secondary(key.size());
            const std::size_t size = make(text, key.data(), secondary.data());
            if (size == 0 ||
                std::string(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(size)) != icuKey(text))
                return false;
        }
        return true;
    }

    std::array<Weights, 256> mLetters;
    // ch, cH, Ch, CH: ICU's key of each, taken as one letter (which it is wherever ICU joins them, and
    // which gives the same key where it does not).
    std::array<Weights, 4> mCh;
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
void settle(Key *keys, std::size_t from, std::size_t to, const std::string &arena)
{
    const auto base = reinterpret_cast<std::uintptr_t>(arena.data());
    for (std::size_t i = from; i < to; ++i)
        keys[i].rest += base;
}

// The keys of texts[from, to) into keys[from, to), the rest of them in arena: each made here
// (LetterKeys) where it can be, by ICU (through collator) where not.
void makeKeys(const UCollator *collator, const std::vector<std::string_view> &texts, std::size_t from,
              std::size_t to, Key *keys, std::string &arena)
{
    const LetterKeys &letters = letterKeys();
    const bool quick = letters.usable();
    arena.reserve((to - from) * 16);
    std::vector<std::uint8_t> buffer(LetterKeys::keySize(32));
    std::vector<std::uint8_t> secondary(buffer.size());
    std::u16string text;
    for (std::size_t i = from; i < to; ++i) {
        if (quick) {
            if (LetterKeys::keySize(texts[i].size()) > buffer.size()) {
                buffer.resize(LetterKeys::keySize(texts[i].size()));
                secondary.resize(buffer.size());
            }
            if (const std::size_t size = letters.make(texts[i], buffer.data(), secondary.data())) {
                store(keys[i], i, buffer.data(), size, arena);
                continue;
            }
        }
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
            secondary.resize(buffer.size());
            size = ucol_getSortKey(collator, chars, length, buffer.data(), size);
        }
        store(keys[i], i, buffer.data(), static_cast<std::size_t>(std::max(size, 0)), arena);
    }
    settle(keys, from, to, arena);
}

// The keys in the order of the texts: by key, then (texts the order holds equal) by their bytes, then
// by their places.
void sortKeys(const std::vector<std::string_view> &texts, Key *first, Key *last)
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
    const std::unique_ptr<Key[]> bucketed = std::make_unique_for_overwrite<Key[]>(n);
    for (auto key = first; key != last; ++key)
        bucketed[ends[key->prefix >> 48]++] = *key;
    std::size_t from = 0;
    for (std::size_t b = 0; b < Buckets; ++b) {
        if (ends[b] - from > 1) std::sort(bucketed.get() + from, bucketed.get() + ends[b], less);
        from = ends[b];
    }
    std::copy(bucketed.get(), bucketed.get() + n, first);
}

// Fewer texts than this for each thread are sorted on fewer threads: a thread's start would cost more
// than it saves.
constexpr std::size_t TextsPerThread = 4096;

std::vector<std::size_t> orderOnThreads(const std::vector<std::string_view> &texts, std::size_t wanted)
{
    const std::size_t n = texts.size();
    const std::unique_ptr<Key[]> keys = std::make_unique_for_overwrite<Key[]>(n);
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
            makeKeys(own, texts, t * n / count, (t + 1) * n / count, keys.get(), arenas[t]);
        } else {
            const std::lock_guard lock(sharedCollator);
            makeKeys(collator(), texts, t * n / count, (t + 1) * n / count, keys.get(), arenas[t]);
        }
        ucol_close(own);
        keysMade->arrive_and_wait();
        const std::uint64_t low = t ? splitters[t - 1] : 0;
        const bool last = t + 1 == count;
        std::vector<Key> &bucket = buckets[t];
        bucket.reserve(2 * n / count);
        for (const Key *key = keys.get(); key != keys.get() + n; ++key)
            if (key->prefix >= low && (last || key->prefix < splitters[t])) bucket.push_back(*key);
        sortKeys(texts, bucket.data(), bucket.data() + bucket.size());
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
    const std::size_t wanted =
        std::min(static_cast<std::size_t>(std::max(threads, 1)), texts.size() / TextsPerThread);
    if (wanted > 1) return orderOnThreads(texts, wanted);
    const std::size_t n = texts.size();
    const std::unique_ptr<Key[]> keys = std::make_unique_for_overwrite<Key[]>(n);
    std::string arena;
    makeKeys(collator(), texts, 0, n, keys.get(), arena);
    sortKeys(texts, keys.get(), keys.get() + n);
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace zv
