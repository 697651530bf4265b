// The outside scoring program that shows a match: import.inf in the current directory.
#pragma once

#include <QString>

#include <optional>

namespace volley {

/// The program's path, which may be empty. Nothing when the file cannot be read or ends before it.
std::optional<QString> ReadOutsideProgram();

/// Keeps the file's first line.
void WriteOutsideProgram(const QString& path);

} // namespace volley
