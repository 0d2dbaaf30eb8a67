#pragma once
// A small RFC 4180 reader: commas, double-quoted fields with "" inside, LF or CR LF line ends.
#include <string>
#include <string_view>
#include <vector>

namespace zv::cli {

struct CsvRow {
    int line = 0;                    // the line the row starts on, from 1
    std::vector<std::string> fields; // UTF-8 as read
    std::string error;               // non-empty for a row that cannot be read
};

class CsvReader {
  public:
    explicit CsvReader(std::string_view data);
    // The next row that is not blank; false at the end of the data.
    bool next(CsvRow &row);

  private:
    std::string_view mData;
    std::size_t mPos = 0;
    int mLine = 1;
};

} // namespace zv::cli
