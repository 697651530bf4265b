/*
 * Stores report definitions as text files with one value to a line, and the list of their names in
 * a file of its own. VisitLines alone fixes the order of a definition's lines; LineWriter and
 * LineReader are both driven by it, so that saving and loading agree. Loading first completes a
 * short file with the lines of the previous definition, because the reader takes a line for each
 * value without checking that one is left.
 */
#include "core/settings/definition_files.h"

#include "core/files/files.h"
#include "core/stats/stat_table.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <array>

namespace volley {
namespace {

constexpr auto NamesFile = "reports.dat";

/// Files from before the matches-played stat end two lines early.
constexpr int OlderLineCount = 85;

/// Of the sections by their order. A stat in none has the letter that its file gave it.
constexpr std::array<QStringView, 4> Letters{u"A", u"B", u"S", u""};

// The section's value is the index into Letters, so that array must keep the order of the
// enumeration.
QString LetterOf(Section section, const QString& other)
{
    return section == Section::None ? other : Letters[static_cast<std::size_t>(section)].toString();
}

/// Calls `visit` with what each line of a definition file holds, in their order.
template <typename Definition, typename Visitor>
void VisitLines(Definition& definition, Visitor visit)
{
    for (auto& option : definition.options)
        visit.Option(option);
    visit.Text(definition.fromDate);
    visit.Text(definition.toDate);
    visit.Width(definition.nameColumnWidth);
    // The letter of the matches stat is held back and comes last, which leaves the lines of older
    // files in their places.
    for (const Stat stat : AssignableStats) {
        if (stat != Stat::Matches)
            visit.Letter(definition.sections[stat], definition.otherLetters[stat]);
    }
    for (const Stat stat : AllStats)
        visit.Tick(definition.chosen[stat]);
    visit.Letter(definition.sections[Stat::Matches], definition.otherLetters[Stat::Matches]);
}

// Holds a reference, so the copy passed to VisitLines still fills the caller's list.
struct LineWriter {
    QStringList& lines;

    void Option(bool on) { lines << FlagText(on); }
    void Text(const QString& text) { lines << text; }
    void Width(int twips) { lines << ShortNumber(twips); }
    void Letter(Section section, const QString& other) { lines << LetterOf(section, other); }
    // The blank before the zero belongs to the format. The reader compares with "-1" exactly and
    // takes anything else as not chosen.
    void Tick(bool chosen) { lines << (chosen ? "-1" : " 0"); }
};

struct LineReader {
    QStringList lines;

    void Option(bool& on) { on = ParseFlag(lines.takeFirst()); }
    void Text(QString& text) { text = lines.takeFirst(); }
    void Width(int& twips) { twips = WholeNumber(lines.takeFirst()); }
    void Letter(Section& section, QString& other)
    {
        // An empty line matches the last entry of Letters and so names a section, not None. A text
        // that matches no entry, such as "X", is kept in `other` and written back unchanged on
        // saving.
        other = lines.takeFirst();
        const auto named = std::ranges::find(Letters, other);
        section = named == Letters.end() ? Section::None : static_cast<Section>(named - Letters.begin());
        if (section != Section::None)
            other.clear();
    }
    void Tick(bool& chosen) { chosen = lines.takeFirst() == u"-1"; }
};

QStringList LinesOf(const ReportDefinition& definition)
{
    QStringList lines;
    VisitLines(definition, LineWriter{lines});
    return lines;
}

} // namespace

QString DefinitionFileName(int position, const QString& name)
{
    // File numbers run one behind the default names: the second place, position 1, is called
    // "Report2" by default but is stored in Report1.INF.
    return position == 0 || name == u"Report1" ? QString("PRINTOUT.INF") : "Report" + ShortNumber(position) + ".INF";
}

ReportDefinition FirstDefinition()
{
    ReportDefinition definition;
    definition.chosen.values.fill(true);
    return definition;
}

LoadedDefinition LoadReportOptions(const QString& fileName, const ReportDefinition& previous)
{
    return ParseReportOptions(ReadLinesIfPresent(fileName).value_or(QStringList()), previous);
}

LoadedDefinition ParseReportOptions(QStringList lines, const ReportDefinition& previous)
{
    // Has to be settled before the list is padded, as its length then no longer shows what the
    // file held.
    LoadedDefinition loaded{.isNew = lines.size() < OlderLineCount};
    if (lines.size() == OlderLineCount)
        lines << lines.last();
    // The padding starts where the file stops: one of 40 lines is continued with the previous
    // definition's 41st. Lines beyond those visited are ignored.
    VisitLines(loaded.definition, LineReader{lines + LinesOf(previous).mid(lines.size())});

    // These four options are switched on whatever `previous` or the short file says.
    if (loaded.isNew) {
        using enum ReportOption;
        for (const ReportOption option : {Offense, Defense, ServingPassing, SeparateReports})
            loaded.definition.Set(option, true);
    }
    return loaded;
}

void SaveReportOptions(const QString& fileName, const ReportDefinition& definition)
{
    WriteLines(fileName, LinesOf(definition));
}

QString SectionLetter(const ReportDefinition& definition, Stat stat)
{
    return LetterOf(definition.sections[stat], definition.otherLetters[stat]);
}

QStringList ReadReportNames()
{
    return CompleteReportNames(ReadLinesIfPresent(NamesFile).value_or(QStringList()));
}

QStringList CompleteReportNames(const QStringList& lines)
{
    // Names past the tenth are dropped. A list of three is continued with "Report4", since the
    // size before adding is the new name's index.
    QStringList names = lines.mid(0, DefinitionCount);
    while (names.size() < DefinitionCount)
        names << "Report" + QString::number(names.size() + 1);
    return names;
}

void WriteReportNames(const QStringList& names)
{
    WriteLines(NamesFile, names);
}

} // namespace volley
