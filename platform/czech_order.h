#pragma once
// The Czech alphabetical order in which the program lists names: "ch" after "h", "č" after "c", the
// accents weighed only where the letters are the same, case not at all (ICU's Czech collation at
// secondary strength, as Qt's QCollator for Czech without regard to case). The web site's list of
// people and the name finder sort by it.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Below, equal to or above 0, as a comes before b, with b or after it.
int czechCompare(const QString &a, const QString &b);

// The order of Windows-1250 texts: the indexes of texts, sorted. Texts that the order holds equal
// (they differ in case only) keep the order of their bytes, then their places. A long list is sorted
// on up to threads threads.
std::vector<std::size_t> czechOrder(const std::vector<std::string> &texts, int threads = 1);
std::vector<std::size_t> czechOrder(const std::vector<std::string_view> &texts, int threads = 1);

// Whether text's sort key is made without asking ICU for it (a text of the letters, digits and marks of
// names): from its letters' weights, the same bytes as ICU's.
bool czechOrderWithoutIcu(std::string_view text);

} // namespace zv
