#pragma once
#include <QStringList>

namespace zv::cli {

// Exit statuses of zorvandel-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitWriteFailed = 1;
inline constexpr int ExitRefused = 2;
inline constexpr int ExitUsage = 64;

// Each command gets its own arguments, the program name first and the command name removed.
int runNumbers(const QStringList &arguments);
int runTexts(const QStringList &arguments);
int runDiagram(const QStringList &arguments);
int runPage(const QStringList &arguments);
int runSite(const QStringList &arguments);
int runPrint(const QStringList &arguments);
int runFind(const QStringList &arguments);

} // namespace zv::cli
