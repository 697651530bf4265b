// The outside scoring program that shows a match: import.inf in the current directory.
#pragma once

#include <QString>

#include <optional>

namespace volley {

/// The program's path, which may be empty. Nothing when the file is missing or ends before it. Both throw FileError for
/// a file that is there but cannot be read, so that its first line is never lost.
std::optional<QString> ReadOutsideProgram();

/// Keeps the file's first line.
void WriteOutsideProgram(const QString& path);

} // namespace volley
