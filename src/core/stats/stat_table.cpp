/*
 * Holds the built-in section and headings of every stat and combines them with a report definition
 * and the coach's stat names. BuildStatHeadings is the main path: it fills in the headings and
 * then marks the stats to show, for which IsSelected consults SectionOf and OptionOf.
 */
#include "core/stats/stat_table.h"

#include "core/text/fields.h"

namespace volley {
namespace {

// The defaults matter: an entry written as {} or with a section alone has empty headings, not null
// ones.
struct StatEntry {
    Section section = Section::GameUserDefined;
    const char* brief = "";
    const char* full = "";
};

/// By stat number. An entry without headings takes them from a user stat's name.
constexpr PerStat<StatEntry> StatTable = [] {
    using enum Section;
    // An entry belongs to a stat by its place alone, so moving or inserting one gives the stats
    // after it the wrong headings and sections.
    return PerStat<StatEntry>{{{
        {Offense, "K", "Kills"},
        {Offense, "TA", "Total Attacks"},
        {Offense, "E", "Attack Errors"},
        {Offense, "A", "Assists"},
        {Offense, "AA", "Sets"},
        {Offense, "AE", "Assist Errors"},
        {Offense},
        {Offense},
        {Serving, "SA", "Service Ace"},
        {Serving, "S", "Serves"},
        {Serving, "SE", "Service Errors"},
        {Serving},
        {Serving},
        {Serving},
        {Serving, "RA", "Receiving Attempts"},
        {Serving, "RE", "Receving Errors"},
        {Serving},
        {Defense, "BS", "Block Solo"},
        {Defense, "BA", "Block Assisted"},
        {Defense, "BE", "Block Error"},
        {Defense},
        {Defense, "D", "Digs"},
        {Serving},
        {GameUserDefined, "G", "Games"},
        {GameUserDefined, "CV", "Centerline Violation"},
        {GameUserDefined, "BHE", "Ball Handling Error"},
        {GameUserDefined},
        {Serving, "P Rat", "Passing Rating"},
        {Serving, "S Rat", "Serve Rating"},
        {GameUserDefined},
        {GameUserDefined},
        {GameUserDefined},
        {GameUserDefined},
        {GameUserDefined},
        {GameUserDefined},
        {Offense, "K%", "Kill Efficiency"},
        {Offense, "K/G", "Kills/Game"},
        {Offense, "A%", "Assist Efficiency"},
        {Offense, "A/G", "Assists/Game"},
        {Offense, "TA/G", "Total Attacks/Game"},
        {Defense, "D/G", "Digs/Game"},
        {Serving, "S%", "Serve Efficiency"},
        {Serving, "R%", "Receiving Efficiency"},
        {Defense, "B/G", "Blocks/Game"},
        {Defense, "B%", "Block Efficiency"},
        {Offense},
        {Serving, "S/G", "Serves/Game"},
        {Defense, "TB", "Total Blocks"},
        {Serving, "SA/G", "Service Ace/Game"},
        {Serving, "SA%", "Service Ace%"},
        {Serving, "SA/SE", "Ace/Error"},
        {GameUserDefined, "M", "Matches"},
    }}};
}();

// The fixed short forms apply only while the name still has its expected wording. A renamed stat
// gets the start of its name: "Transition Digs" becomes "Transition", and a two-point pass stat
// keeps 5 characters.
QString Abbreviation(Stat stat, const QString& name)
{
    if (stat == Stat::GoodAttacks && name.startsWith(u"GOOD A", Qt::CaseInsensitive))
        return "GA";
    if (stat == Stat::Points && SameText(name, u"POINTS"))
        return "PT";
    if (stat == Stat::BlockAttempts && name.startsWith(u"BLOCK AT", Qt::CaseInsensitive))
        return "BAtt";
    return name.left(stat == Stat::TwoPointPasses ? 5 : 10);
}

bool IsSelected(Stat stat, const ReportDefinition& definition)
{
    const Section section = SectionOf(stat, definition);
    // A stat moved to another section needs two options: Games assigned to Offense shows only with
    // both Offense and GameUserDefined on. For a stat with a fixed section the two tests are the
    // same. None has to be ruled out separately, because OptionOf turns it into GameUserDefined.
    return definition.chosen[stat] && section != Section::None && definition.Has(OptionOf(section)) &&
           definition.Has(OptionOf(StatTable[stat].section));
}

} // namespace

Section SectionOf(Stat stat, const ReportDefinition& definition)
{
    const Section own = StatTable[stat].section;
    // The definition's choice counts only for stats that the table puts under GameUserDefined; for
    // the others it is ignored.
    return own == Section::GameUserDefined ? definition.sections[stat] : own;
}

ReportOption OptionOf(Section section)
{
    switch (section) {
    case Section::Offense: return ReportOption::Offense;
    case Section::Defense: return ReportOption::Defense;
    case Section::Serving: return ReportOption::ServingPassing;
    default: return ReportOption::GameUserDefined;
    }
}

StatHeadings BuildStatHeadings(const ReportDefinition& definition, const UserStatNames& names)
{
    StatHeadings headings;
    for (const Stat stat : AllStats)
        headings[stat] = {StatTable[stat].brief, StatTable[stat].full};
    // Overwrites the table's headings for the user stats, so it has to follow the loop above.
    for (const Stat stat : UserStats)
        headings[stat] = {Abbreviation(stat, names.Name(stat)), names.Name(stat)};
    const QString points = names.Name(Stat::Points);
    // Follows the name given to Points: "Score" yields "Score/G" and "Score/Game".
    headings[Stat::PointsPerGame] = {SameText(points, u"POINTS") ? "PT/G" : points + "/G", points + "/Game"};

    // Comes last, because each assignment above replaces the whole heading and sets `selected`
    // back to false.
    for (const Stat stat : AllStats)
        headings[stat].selected = IsSelected(stat, definition);
    return headings;
}

} // namespace volley
