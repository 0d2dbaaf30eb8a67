#include "cli/csv_reader.h"

#include <algorithm>
#include <array>

namespace zv::cli {
namespace {

enum ByteClass : unsigned char { Plain, Comma, Quote, Lf, Cr };

constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> classes{};
    classes[static_cast<unsigned char>(',')] = Comma;
    classes[static_cast<unsigned char>('"')] = Quote;
    classes[static_cast<unsigned char>('\n')] = Lf;
    classes[static_cast<unsigned char>('\r')] = Cr;
    return classes;
}

constexpr std::array<unsigned char, 256> Classes = makeClasses();

unsigned char classOf(char c)
{
    return Classes[static_cast<unsigned char>(c)];
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const char *const MidFieldQuote = "Uvozovka uprostřed pole, které nezačíná uvozovkou.";
const char *const AfterClosingQuote = "Za uzavírací uvozovkou smí být jen čárka nebo konec řádku.";
const char *const UnclosedQuote = "Uvozovky pole nejsou uzavřeny.";

} // namespace

CsvReader::CsvReader(CsvLimits limits) : mLimits(limits) {}

CsvReader::CsvReader(std::string_view data, CsvLimits limits) : mLimits(limits)
{
    feed(data);
    finish();
}

void CsvReader::feed(std::string_view bytes)
{
    mBuffer.append(bytes);
}

void CsvReader::finish()
{
    mFinished = true;
}

bool CsvReader::next(CsvRow &row)
{
    if (mAtStart) {
        const std::size_t have = std::min<std::size_t>(mBuffer.size() - mPos, ByteOrderMark.size());
        if (std::string_view(mBuffer).substr(mPos, have) == ByteOrderMark.substr(0, have)) {
            if (have < ByteOrderMark.size() && !mFinished) return false; // not yet known
            if (have == ByteOrderMark.size()) mPos += have;
        }
        mAtStart = false;
    }
    if (!parse()) {
        if (!mFinished) {
            compact();
            return false;
        }
        if (!endOfData()) return false;
    }
    mReplayFrom = std::string::npos;
    std::swap(row, mRow);
    return true;
}

void CsvReader::restartAt(std::int64_t line, bool afterCr)
{
    mBuffer.clear();
    mPos = 0;
    mFinished = false;
    mAtStart = false;
    mAfterCr = afterCr;
    mLine = line;
    mState = State::BetweenRows;
    mReplayFrom = std::string::npos;
}

void CsvReader::startRow()
{
    mRow.line = mLine;
    mRow.fields.clear();
    mRow.fieldCount = 0;
    mRow.cut = false;
    mRow.error.clear();
    mFieldStarted = false;
    mReplayFrom = std::string::npos;
    mState = State::Field;
}

void CsvReader::append(const char *bytes, std::size_t n)
{
    const std::size_t index = mRow.fieldCount;
    if (index >= mLimits.maxFields) return;
    if (index == mRow.fields.size()) mRow.fields.emplace_back();
    std::string &field = mRow.fields[index];
    const std::size_t room = mLimits.maxFieldBytes - field.size();
    if (n > room) {
        n = room;
        mRow.cut = true;
    }
    field.append(bytes, n);
}

void CsvReader::endField()
{
    if (mRow.fieldCount < mLimits.maxFields && mRow.fieldCount == mRow.fields.size())
        mRow.fields.emplace_back();
    ++mRow.fieldCount;
    mFieldStarted = false;
}

void CsvReader::fail(const char *message)
{
    mRow.error = message;
    mRow.fields.clear();
    mRow.cut = false;
    mReplayFrom = std::string::npos;
    mState = State::SkipLine;
}

void CsvReader::lineEnd(char c)
{
    // CR LF is one line end; a bare CR or a bare LF is one too.
    if (c == '\r') {
        ++mLine;
        mAfterCr = true;
    } else {
        if (!mAfterCr) ++mLine;
        mAfterCr = false;
    }
}

bool CsvReader::parse()
{
    const char *const data = mBuffer.data();
    const std::size_t n = mBuffer.size();
    while (mPos < n) {
        switch (mState) {
        case State::BetweenRows: {
            const char c = data[mPos];
            if (isLineEnd(c)) {
                ++mPos;
                lineEnd(c);
            } else {
                mAfterCr = false;
                startRow();
            }
            break;
        }
        case State::Field: {
            std::size_t end = mPos;
            while (end < n && classOf(data[end]) == Plain)
                ++end;
            if (end > mPos) {
                append(data + mPos, end - mPos);
                mFieldStarted = true;
                mPos = end;
                // A long line after a quoted line end: an unclosed quote later in it starts afresh.
                if (mReplayFrom != std::string::npos && mPos - mReplayFrom > mLimits.maxReplayBytes)
                    mReplayFrom = std::string::npos;
                break;
            }
            const char c = data[mPos++];
            switch (classOf(c)) {
            case Comma:
                endField();
                break;
            case Quote:
                if (mFieldStarted) {
                    fail(MidFieldQuote);
                } else {
                    mFieldStarted = true;
                    mState = State::Quoted;
                }
                break;
            default: // a line end ends the row
                endField();
                lineEnd(c);
                mState = State::BetweenRows;
                return true;
            }
            break;
        }
        case State::Quoted: {
            std::size_t end = mPos;
            while (end < n && classOf(data[end]) != Quote && !isLineEnd(data[end]))
                ++end;
            if (end > mPos) {
                append(data + mPos, end - mPos);
                mAfterCr = false;
                mPos = end;
            } else {
                const char c = data[mPos++];
                if (c == '"') {
                    mAfterCr = false;
                    mState = State::QuoteSeen;
                    break;
                }
                append(&c, 1);
                const bool afterCr = mAfterCr;
                lineEnd(c);
                if (mReplayFrom == std::string::npos && !(c == '\n' && afterCr)) {
                    mReplayFrom = mPos;
                    mReplayAfterCr = c == '\r';
                }
            }
            if (mReplayFrom != std::string::npos && mPos - mReplayFrom > mLimits.maxReplayBytes) {
                // Too far for a field: the quote is taken as never closed.
                endOfData();
                return true;
            }
            break;
        }
        case State::QuoteSeen: {
            const char c = data[mPos++];
            if (c == '"') { // "" stands for one quote
                append(&c, 1);
                mState = State::Quoted;
                break;
            }
            mState = State::Field;
            switch (classOf(c)) {
            case Comma:
                endField();
                break;
            case Lf:
            case Cr:
                endField();
                lineEnd(c);
                mState = State::BetweenRows;
                return true;
            default:
                fail(AfterClosingQuote);
            }
            break;
        }
        case State::SkipLine: {
            while (mPos < n && !isLineEnd(data[mPos]))
                ++mPos;
            if (mPos < n) {
                lineEnd(data[mPos++]);
                mState = State::BetweenRows;
                return true;
            }
            break;
        }
        }
    }
    return false;
}

bool CsvReader::endOfData()
{
    switch (mState) {
    case State::BetweenRows:
        return false;
    case State::Field:
    case State::QuoteSeen:
        endField();
        break;
    case State::SkipLine:
        break;
    case State::Quoted:
        // An unclosed quote would swallow the rest of the file: only its own row is lost, and reading
        // goes on after the row's first line.
        mRow.error = UnclosedQuote;
        mRow.fields.clear();
        mRow.cut = false;
        if (mReplayFrom != std::string::npos) {
            mPos = mReplayFrom;
            mAfterCr = mReplayAfterCr;
            mLine = mRow.line + 1;
            mReplayFrom = std::string::npos;
        } else {
            mPos = mBuffer.size();
        }
        break;
    }
    mState = State::BetweenRows;
    return true;
}

void CsvReader::compact()
{
    const std::size_t keep = std::min(mPos, mReplayFrom);
    if (keep == 0) return;
    mBuffer.erase(0, keep);
    mPos -= keep;
    if (mReplayFrom != std::string::npos) mReplayFrom -= keep;
}

} // namespace zv::cli
