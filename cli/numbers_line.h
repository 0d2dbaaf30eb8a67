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

class NumbersLineWriter {
  public:
    NumbersLineWriter();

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

    char *writeText(char *out, std::string_view cp1250Text) const;
    char *writeName(char *out, const TypedPerson &person, std::size_t index, std::string_view utf8) const;

    // Made once and shared by every writer (each worker of the batch has one).
    struct Tables;
    static const Tables &tables();

    const Tables *mTables;
};

} // namespace zv::cli
