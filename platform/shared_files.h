#pragma once
// The files an installation shares between all its users, found from the program's own path: the
// programs live in PREFIX/bin and their shared files in PREFIX/share, wherever PREFIX is (/usr for the
// package, the folder scripts/install chose, or a package tree unpacked anywhere).
#include <QString>

namespace zv {

// PREFIX/share for the running program: the folder of its executable, then "../share".
QString sharedFolder();
// The pictures the installation leaves in every user's data folder: PREFIX/share/zorvandel/data.
QString sharedPicturesFolder();

} // namespace zv
