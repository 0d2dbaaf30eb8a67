#pragma once
// A small RFC 4180 reader: commas, double-quoted fields with "" inside. A line ends with LF, CR LF or a
// bare CR, wherever lines are counted or skipped.
//
// The reader takes its input in pieces of any size and yields rows as soon as they are complete, so a
// file of any length is read in constant memory:
//
//     CsvReader reader;
//     while (read a chunk) { reader.feed(chunk); while (reader.next(row)) use(row); }
//     reader.finish();
//     while (reader.next(row)) use(row);
//
// What one row may keep is bounded: fields past the first maxFields are counted but not kept, and a
// field keeps at most maxFieldBytes bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::cli {

struct CsvRow {
    std::int64_t line = 0;           // the line the row starts on, from 1
    std::vector<std::string> fields; // UTF-8 as read; the first maxFields fields only
    std::size_t fieldCount = 0;      // how many fields the row has, kept or not
    bool cut = false;                // a kept field was longer than maxFieldBytes and lost its tail
    std::string error;               // non-empty for a row that cannot be read; it keeps no fields
};

struct CsvLimits {
    std::size_t maxFields = 64;
    std::size_t maxFieldBytes = 64 * 1024;
    // A quoted field that runs over line ends is read again from its second line when its quote is
    // never closed. This many bytes after the row's first line end are kept for that; a quote still
    // open beyond them counts as never closed.
    std::size_t maxReplayBytes = 1024 * 1024;
};

class CsvReader {
  public:
    explicit CsvReader(CsvLimits limits = {});
    // All the data at once: fed and finished.
    explicit CsvReader(std::string_view data, CsvLimits limits = {});

    // Appends the next piece of input.
    void feed(std::string_view bytes);
    // There is no more input: the last row may end without a line end.
    void finish();
    // The next row that is not blank. False when the input fed so far holds no further complete row
    // (more may follow a feed) or, after finish(), at the end of the data.
    bool next(CsvRow &row);

    // Reading goes on afresh at a row's start on line line (no byte order mark can come any more);
    // afterCr: the byte before was a CR, so that an LF now ends no line of its own.
    void restartAt(std::int64_t line, bool afterCr);
    // All input fed so far is read, and it ended between rows.
    bool atRowBoundary() const
    {
        return mState == State::BetweenRows && mPos == mBuffer.size() && mReplayFrom == std::string::npos;
    }
    std::int64_t line() const { return mLine; }
    bool afterCr() const { return mAfterCr; }

  private:
    enum class State {
        BetweenRows, // before a row: blank lines are passed over
        Field,       // in an unquoted field (or at the start of any field)
        Quoted,      // inside a quoted field
        QuoteSeen,   // a quote inside a quoted field: the next byte tells "" from the closing quote
        SkipLine,    // the row has an error: the rest of its line is passed over
    };

    bool parse();     // true when a row is complete in mRow
    bool endOfData(); // after finish(): the row the data ends in; true when one is complete
    void startRow();
    void endField();
    void append(const char *bytes, std::size_t n);
    void fail(const char *message);
    void lineEnd(char c); // counts a line end seen at mPos - 1
    void compact();

    CsvLimits mLimits;
    std::string mBuffer;
    std::size_t mPos = 0;
    bool mFinished = false;
    bool mAtStart = true;  // a byte order mark may still come
    bool mAfterCr = false; // the last byte was a CR: an LF now belongs to the same line end
    std::int64_t mLine = 1;

    State mState = State::BetweenRows;
    CsvRow mRow;
    bool mFieldStarted = false;                  // the current field has a byte or an opening quote
    bool mQuotedField = false;                   // the current field was quoted and its quote closed
    std::size_t mReplayFrom = std::string::npos; // after the row's first line end inside quotes
    bool mReplayAfterCr = false;
};

} // namespace zv::cli
