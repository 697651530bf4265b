/*
 * Keeps a program's path on the second line of a small file.
 */
#include "core/settings/outside_program.h"

#include "core/files/files.h"

namespace volley {
namespace {

constexpr auto FileName = "import.inf";

} // namespace

std::optional<QString> ReadOutsideProgram()
{
    const QStringList lines = ReadLinesIfPresent(FileName).value_or(QStringList());
    return lines.size() < 2 ? std::nullopt : std::optional(lines[1]);
}

void WriteOutsideProgram(const QString& path)
{
    // Without an earlier file the first line is written empty, so that the path still stands
    // second.
    WriteLines(FileName, {ReadLinesIfPresent(FileName).value_or(QStringList()).value(0), path});
}

} // namespace volley
