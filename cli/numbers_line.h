#pragma once
// The line that `numbers` prints for one person, written straight into the output: the Windows-1250
// texts escaped into UTF-8 JSON through a table, the constant keys as literals, the diagram's angles
// and percentages looked up. The tests hold it against a line built piece by piece with
// JsonLineWriter and read back with QJsonDocument.
#include "cli/checked_output.h"
#include "cli/person_input.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zv::cli {

// Lines gathered in memory, in room that is not filled before it is written.
class OutputBytes {
  public:
    char *room(std::size_t n)
    {
        if (mCapacity - mSize < n) grow(n);
        return mData.get() + mSize;
    }
    void commit(const char *end) { mSize = static_cast<std::size_t>(end - mData.get()); }
    // Room for n bytes in all, made at once rather than by doubling and copying.
    void reserve(std::size_t n)
    {
        if (mCapacity < n) grow(n - mSize);
    }
    void append(std::string_view bytes);
    std::string_view view() const { return {mData.get(), mSize}; }
    void clear() { mSize = 0; }

  private:
    void grow(std::size_t n);

    std::unique_ptr<char[]> mData;
    std::size_t mSize = 0;
    std::size_t mCapacity = 0;
};

// The names a batch meets again and again, each kept with what the record's rules make of it
// (typeName), so that a name met before costs a look-up. Only a name that came through as itself and
// that JSON takes as it is (no quote, backslash or control character) is kept: its UTF-8 is then also
// the text its line shows. Bounded: a new name may take the place of an old one.
class NameCache {
  public:
    struct alignas(64) Entry {
        // TypedName's letter counts, six bits each (value v at bit 6 v): the three names of a line
        // add up at once, and no count of a line's letters reaches 64.
        // All zero is a free place.
        std::uint64_t letterCounts;
        unsigned char sum;     // at most 9 for each of 20 characters
        unsigned char letters; // characters of a value 1..9
        unsigned char size;    // bytes of UTF-8; 0 for a free place
        char text[53];         // the UTF-8, and room to copy it in steps of 16
    };
    static constexpr std::size_t MaxSize = 48; // longer names are not kept
    // Where a name is looked for first (firstPlace), and the places after it.
    static constexpr int PlaceBits = 13;
    static constexpr std::size_t Places = std::size_t(1)
                                          << PlaceBits; // a few thousand names fill it a little
    static constexpr std::size_t Probes = 4;

    // The entry of a name that holds text, made at the first meeting; null for a name not kept. A new
    // entry takes the place of neither keep0 nor keep1.
    const Entry *find(std::string_view utf8, const Entry *keep0 = nullptr, const Entry *keep1 = nullptr)
    {
        // Inline, the usual case: a name kept in its first place.
        if (mEntries && utf8.size() <= MaxSize) {
            const Entry &home = mEntries[firstPlace(nameHash(utf8))];
            if (home.size == utf8.size() && !utf8.empty() && sameBytes(home.text, utf8.data(), utf8.size()))
                return &home;
        }
        return findFurther(utf8, keep0, keep1);
    }

    // A hash of a short text from its first and last eight bytes (or fewer) and its size.
    static std::uint64_t nameHash(std::string_view text)
    {
        const char *p = text.data();
        const std::size_t n = text.size();
        std::uint64_t a = 0, b = 0;
        if (n >= 8) {
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
        } else if (n >= 4) {
            std::uint32_t a4 = 0, b4 = 0;
            std::memcpy(&a4, p, 4);
            std::memcpy(&b4, p + n - 4, 4);
            a = a4;
            b = b4;
        } else if (n > 0) {
            a = static_cast<unsigned char>(p[0]) |
                static_cast<unsigned>(static_cast<unsigned char>(p[n / 2])) << 8 |
                static_cast<unsigned>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
        // A product's high bits depend on every bit of what was multiplied: firstPlace takes those.
        return ((a * 0x9E3779B97F4A7C15ull) ^ (b + n)) * 0xC2B2AE3D27D4EB4Full;
    }
    static std::size_t firstPlace(std::uint64_t hash)
    {
        return static_cast<std::size_t>(hash >> (64 - PlaceBits));
    }

    // Whether a and b hold the same n bytes (at most 48), compared eight (or four) at a time without
    // reading past either.
    static bool sameBytes(const char *a, const char *b, std::size_t n)
    {
        const auto word = [](const char *p) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            return w;
        };
        const auto half = [](const char *p) {
            std::uint32_t w;
            std::memcpy(&w, p, 4);
            return w;
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8)
                if (word(a + i) != word(b + i)) return false;
            return word(a + n - 8) == word(b + n - 8);
        }
        if (n >= 4) return half(a) == half(b) && half(a + n - 4) == half(b + n - 4);
        return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
    }

  private:
    // The other places, and a name met for the first time.
    const Entry *findFurther(std::string_view utf8, const Entry *keep0, const Entry *keep1);

    std::unique_ptr<Entry[]> mRoom; // made at the first look-up
    Entry *mEntries = nullptr;      // mRoom's entries
    std::string mScratch;
};

class NumbersLineWriter {
  public:
    NumbersLineWriter();

    // The line of a person typed without a refusal whose names the cache keeps; false, with nothing
    // written, for any other (the record refuses it, or a name is not kept), which the caller types in
    // full. The same bytes as typeAtOnce and write() give.
    bool writeQuickly(OutputBytes &out, const PersonTexts &fields);

    // The person's line; with the fields it was typed from, a name that came through as itself is
    // copied from them.
    void write(StdoutBuffer &out, const TypedPerson &person, const PersonTexts *source = nullptr);
    void write(OutputBytes &out, const TypedPerson &person, const PersonTexts *source = nullptr);
    // {"line":N,"error":"..."} for a row that was refused; the words are UTF-8.
    void writeError(StdoutBuffer &out, std::int64_t line, std::string_view words);
    void writeError(OutputBytes &out, std::int64_t line, std::string_view words);

    // The same lines as text, newline included.
    std::string line(const TypedPerson &person);
    std::string errorLine(std::int64_t line, std::string_view words);

    // The person's line into out, which has room for roomFor(person) bytes; returns its end.
    std::size_t roomFor(const TypedPerson &person) const;
    char *writeLine(char *out, const TypedPerson &person, const PersonTexts *source = nullptr);

  private:
    struct Piece {
        char bytes[8];
        unsigned char size;
    };
    static constexpr int MaxTotal = 62; // letters of three names of 20 bytes, and room to spare

    // The line of writeQuickly: names the cache keeps, dates that the record took, into room of
    // QuickRoom bytes.
    static constexpr std::size_t QuickRoom = 1024;
    char *writeLine(char *out, const NameCache::Entry *const (&names)[3], const PersonTexts &fields,
                    const PersonNumbers &numbers) const;
    char *writeText(char *out, std::string_view cp1250Text) const;
    char *writeName(char *out, const TypedPerson &person, std::size_t index, std::string_view utf8) const;

    // Made once and shared by every writer (each worker of the batch has one).
    struct Tables;
    static const Tables &tables();

    const Tables *mTables;
    NameCache mNames;
};

} // namespace zv::cli
