#pragma once
// The Czech alphabetical order in which the program lists names: "ch" after "h", "č" after "c",
// without regard to case. The web site's list of people and the name finder sort by it.
#include <QCollator>

#include <string>
#include <vector>

namespace zv {

const QCollator &czechCollator();

// The order of Windows-1250 texts: the indexes of texts, sorted. Texts that the order holds equal
// (they differ in case only) keep the order of their bytes.
std::vector<std::size_t> czechOrder(const std::vector<std::string> &texts);

} // namespace zv
