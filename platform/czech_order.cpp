#include "platform/czech_order.h"

#include "core/cp1250.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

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
    std::size_t offset = 0;   // the rest of the key in the arena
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

std::vector<std::size_t> czechOrder(const std::vector<std::string> &texts)
{
    return czechOrder(std::vector<std::string_view>(texts.begin(), texts.end()));
}

namespace {

// The keys of the texts: each key's first eight bytes in place, the rest in the arena.
void makeKeys(const std::vector<std::string_view> &texts, std::vector<Key> &keys, std::string &arena)
{
    arena.reserve(texts.size() * 16);
    std::vector<std::uint8_t> buffer(256);
    std::u16string text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Every Windows-1250 character is one UTF-16 unit.
        text.clear();
        for (char c : texts[i])
            text += static_cast<char16_t>(cp1250::toCodePoint(static_cast<unsigned char>(c)));
        const auto *chars = reinterpret_cast<const UChar *>(text.data());
        const auto length = static_cast<int32_t>(text.size());
        int32_t size =
            ucol_getSortKey(collator(), chars, length, buffer.data(), static_cast<int32_t>(buffer.size()));
        if (size > static_cast<int32_t>(buffer.size())) {
            buffer.resize(static_cast<std::size_t>(size));
            size = ucol_getSortKey(collator(), chars, length, buffer.data(), size);
        }
        Key &key = keys[i];
        key.index = static_cast<std::uint32_t>(i);
        const auto n = static_cast<std::size_t>(std::max(size, 0));
        for (std::size_t b = 0; b < 8; ++b)
            key.prefix = (key.prefix << 8) | (b < n ? buffer[b] : 0);
        if (n > 8) {
            key.offset = arena.size();
            key.length = static_cast<std::uint32_t>(n - 8);
            arena.append(reinterpret_cast<const char *>(buffer.data()) + 8, n - 8);
        }
    }
}

} // namespace

std::vector<std::size_t> czechOrder(const std::vector<std::string_view> &texts)
{
    // The sort keys side by side in an arena, each with its first bytes at hand: most comparisons are
    // decided without reading the arena at all, and those that read it read it in one place.
    std::vector<Key> keys(texts.size());
    std::string arena;
    makeKeys(texts, keys, arena);
    const auto rest = [&](const Key &key) { return arena.data() + key.offset; };
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        const int c = std::memcmp(rest(a), rest(b), std::min(a.length, b.length));
        if (c != 0) return c < 0;
        if (a.length != b.length) return a.length < b.length;
        const int t = texts[a.index].compare(texts[b.index]);
        if (t != 0) return t < 0;
        return a.index < b.index;
    });
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace zv
