#pragma once
// The line that `numbers` prints for one person, written straight into the output: the Windows-1250
// texts escaped into UTF-8 JSON through a table, the constant keys as literals, the diagram's angles
// and percentages looked up. The tests hold it against a line built piece by piece with
// JsonLineWriter and read back with QJsonDocument.
#include "cli/checked_output.h"
#include "cli/person_input.h"

#include <array>
#include <cstdint>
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
        std::uint64_t letterCounts = 0;
        unsigned char sum = 0;     // at most 9 for each of 20 characters
        unsigned char letters = 0; // characters of a value 1..9
        unsigned char size = 0;    // bytes of UTF-8; 0 for a free place
        char text[53];             // the UTF-8, and room to copy it in steps of 16
    };
    static constexpr std::size_t MaxSize = 48; // longer names are not kept

    // The entry of a name that holds text, made at the first meeting; null for a name not kept. A new
    // entry takes the place of neither of the entries in keep.
    const Entry *find(std::string_view utf8, const std::array<const Entry *, 2> &keep = {});

  private:
    static constexpr std::size_t Places = 4096;
    static constexpr std::size_t Probes = 4;

    std::unique_ptr<Entry[]> mEntries; // made at the first look-up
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
