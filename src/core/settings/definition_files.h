// The ten report definitions, PRINTOUT.INF and Report1.INF to Report9.INF, and their names, reports.dat.
#pragma once

#include "core/stats/report_definition.h"

#include <QStringList>

namespace volley {

constexpr int DefinitionCount = 10;

/// A file belongs to a place in the list, 0 to 9, save that the name "Report1" always means the first file.
QString DefinitionFileName(int position, const QString& name);

/// What the program holds before it has read any definition: the factory options, and every stat chosen.
ReportDefinition FirstDefinition();

struct LoadedDefinition {
    ReportDefinition definition;
    bool isNew = false; ///< The file is missing or short.
};

/// What the file lacks is taken from `previous`, so that a new definition starts as a copy of the one before it. These
/// readers throw FileError for a file that is there but cannot be read.
LoadedDefinition LoadReportOptions(const QString& fileName, const ReportDefinition& previous);
LoadedDefinition ParseReportOptions(QStringList lines, const ReportDefinition& previous);
void SaveReportOptions(const QString& fileName, const ReportDefinition& definition);

/// "A", "B", "S", nothing for a stat that is on every page, or what the file had for a stat in no section.
QString SectionLetter(const ReportDefinition& definition, Stat stat);

/// Always ten; those that the file lacks are "Report1" to "Report10".
QStringList ReadReportNames();
QStringList CompleteReportNames(const QStringList& lines);
void WriteReportNames(const QStringList& names);

} // namespace volley
