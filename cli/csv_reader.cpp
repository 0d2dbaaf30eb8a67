#include "cli/csv_reader.h"

namespace zv::cli {

CsvReader::CsvReader(std::string_view data) : mData(data)
{
    if (mData.substr(0, 3) == "\xEF\xBB\xBF") mPos = 3;
}

bool CsvReader::next(CsvRow &row)
{
    const std::size_t n = mData.size();
    // Blank lines separate nothing and are passed over.
    while (mPos < n && (mData[mPos] == '\n' || mData[mPos] == '\r')) {
        if (mData[mPos] == '\n') ++mLine;
        ++mPos;
    }
    if (mPos >= n) return false;

    row.line = mLine;
    const std::size_t rowStart = mPos;
    row.fields.clear();
    row.error.clear();
    std::string field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the current field was a quoted one and has closed
    while (mPos < n) {
        const char c = mData[mPos++];
        if (quoted) {
            if (c == '"') {
                if (mPos < n && mData[mPos] == '"') {
                    field += '"';
                    ++mPos;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                if (c == '\n') ++mLine;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            row.fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && mPos < n && mData[mPos] == '\n') ++mPos;
            ++mLine;
            row.fields.push_back(std::move(field));
            return true;
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = true;
        } else if (c == '"' || wasQuoted) {
            row.error = wasQuoted ? "Za uzavírací uvozovkou smí být jen čárka nebo konec řádku."
                                  : "Uvozovka uprostřed pole, které nezačíná uvozovkou.";
            // Skip the rest of the line so that the next row starts cleanly.
            while (mPos < n && mData[mPos] != '\n')
                ++mPos;
            if (mPos < n) {
                ++mPos;
                ++mLine;
            }
            return true;
        } else {
            field += c;
        }
    }
    if (quoted) {
        // An unclosed quote would swallow the rest of the file; report it and go on with the next line.
        row.error = "Uvozovky pole nejsou uzavřeny.";
        const std::size_t end = mData.find('\n', rowStart);
        mPos = end == std::string_view::npos ? n : end + 1;
        mLine = row.line + 1;
        return true;
    }
    row.fields.push_back(std::move(field));
    return true;
}

} // namespace zv::cli
