// The CSV reader of zorvandel-cli numbers --csv: rows and their line numbers do not depend on how
// the input is cut into pieces; a line ends with LF, CR LF or a bare CR alike; without quotes, the
// rows are exactly the lines that are not empty, split at their commas; what a row keeps stays
// within its bounds.
#include "cli/csv_reader.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using zv::cli::CsvLimits;
using zv::cli::CsvReader;
using zv::cli::CsvRow;

namespace {

bool sameRow(const CsvRow &a, const CsvRow &b)
{
    return a.line == b.line && a.fields == b.fields && a.fieldCount == b.fieldCount && a.cut == b.cut &&
           a.error == b.error;
}

std::vector<CsvRow> readAll(CsvReader &reader)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    while (reader.next(row))
        rows.push_back(row);
    return rows;
}

// The input fed in pieces of 1 to 16 bytes, their sizes taken from `sizes` over and over.
std::vector<CsvRow> readInPieces(std::string_view data, std::string_view sizes, const CsvLimits &limits)
{
    CsvReader reader(limits);
    std::vector<CsvRow> rows;
    std::size_t k = 0;
    while (!data.empty()) {
        const std::size_t size =
            sizes.empty() ? 1 : 1 + static_cast<unsigned char>(sizes[k++ % sizes.size()]) % 16;
        const std::size_t piece = std::min(data.size(), size);
        reader.feed(data.substr(0, piece));
        data.remove_prefix(piece);
        for (CsvRow &row : readAll(reader))
            rows.push_back(std::move(row));
    }
    reader.finish();
    for (CsvRow &row : readAll(reader))
        rows.push_back(std::move(row));
    return rows;
}

void checkBounds(const std::vector<CsvRow> &rows, const CsvLimits &limits, std::int64_t lines)
{
    std::int64_t previous = 0;
    for (const CsvRow &row : rows) {
        ZV_FUZZ_CHECK(row.line > previous);
        ZV_FUZZ_CHECK(row.line <= lines);
        previous = row.line;
        ZV_FUZZ_CHECK(row.fields.size() <= limits.maxFields);
        ZV_FUZZ_CHECK(row.fieldCount >= row.fields.size());
        for (const std::string &field : row.fields)
            ZV_FUZZ_CHECK(field.size() <= limits.maxFieldBytes);
        if (!row.error.empty()) ZV_FUZZ_CHECK(row.fields.empty() && !row.cut);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    // The first bytes choose the pieces and the bounds; the rest is the file.
    if (size < 4) return 0;
    const std::string_view all(reinterpret_cast<const char *>(bytes), size);
    const std::string_view sizes = all.substr(1, bytes[0] % 8);
    std::string_view data = all.substr(1 + sizes.size());
    const bool tight = bytes[0] & 0x80;
    CsvLimits limits;
    if (tight) limits = CsvLimits{3, 5, 16};

    // The file's lines, by the one definition of a line end.
    std::int64_t lines = 1;
    for (std::size_t k = 0; k < data.size(); ++k) {
        if (data[k] == '\n' || data[k] == '\r') ++lines;
        if (data[k] == '\r' && k + 1 < data.size() && data[k + 1] == '\n') ++k;
    }

    CsvReader whole(data, limits);
    const std::vector<CsvRow> rows = readAll(whole);
    checkBounds(rows, limits, lines);
    const std::vector<CsvRow> pieces = readInPieces(data, sizes, limits);
    ZV_FUZZ_CHECK(pieces.size() == rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        ZV_FUZZ_CHECK(sameRow(pieces[k], rows[k]));

    // Without quotes every line that is not empty is a row of its comma-separated fields.
    std::string_view plain = data;
    if (plain.substr(0, 3) == "\xEF\xBB\xBF") plain.remove_prefix(3);
    if (plain.find('"') == std::string_view::npos) {
        std::vector<CsvRow> expected;
        std::int64_t line = 1;
        std::size_t start = 0;
        for (std::size_t k = 0; k <= plain.size(); ++k) {
            const bool end = k == plain.size() || plain[k] == '\n' || plain[k] == '\r';
            if (!end) continue;
            if (k > start) {
                CsvRow row;
                row.line = line;
                const std::string_view text = plain.substr(start, k - start);
                for (std::size_t from = 0;;) {
                    const std::size_t comma = text.find(',', from);
                    row.fields.emplace_back(text.substr(from, comma - from));
                    if (comma == std::string_view::npos) break;
                    from = comma + 1;
                }
                // Past the bounds, fields are counted but not kept, and a kept field loses its tail.
                row.fieldCount = row.fields.size();
                if (row.fields.size() > limits.maxFields) row.fields.resize(limits.maxFields);
                for (std::string &field : row.fields) {
                    if (field.size() <= limits.maxFieldBytes) continue;
                    field.resize(limits.maxFieldBytes);
                    row.cut = true;
                }
                expected.push_back(row);
            }
            if (k < plain.size() && plain[k] == '\r' && k + 1 < plain.size() && plain[k + 1] == '\n') ++k;
            ++line;
            start = k + 1;
        }
        if (expected.size() <= 1000) {
            ZV_FUZZ_CHECK(rows.size() == expected.size());
            for (std::size_t k = 0; k < rows.size(); ++k)
                ZV_FUZZ_CHECK(sameRow(rows[k], expected[k]));
        }
    }
    return 0;
}
