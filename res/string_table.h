#pragma once
// The program's string table: texts addressed by their resource numbers.
#include <string>

namespace zv {

// The string with that number in Windows-1250; empty for a number the table does not have.
std::string loadString(int id);

} // namespace zv
