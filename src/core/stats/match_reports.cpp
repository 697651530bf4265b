/*
 * Compiles three reports: the stats of one match by player, a summary with a row for each match
 * played, and a schedule that also lists matches not yet played. Each page's first row holds the
 * column headings and must agree cell for cell with the rows below, which is why optional columns
 * go through shared helpers such as VenueAndType. The progress callback can stop the work at each
 * call; the match report then returns nothing, and the two lists return just the number of the
 * match they had reached. Scores are text, turned into numbers where they are compared or added.
 */
#include "core/stats/match_reports.h"

#include "core/matches/box_values.h"
#include "core/stats/derived_stats.h"
#include "core/stats/report_layout.h"
#include "core/stats/stat_rows.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {
namespace {

using enum ReportOption;

// A blank score and 0 to 0 both count as no points. Also applied to games won, which have the same
// type.
bool HasPoints(const Score& score)
{
    return LeadingNumber(score.own) + LeadingNumber(score.opponent) > 0;
}

QStringList TextLines(const QString& text)
{
    return ReplaceBreaks(text, "\n").split(u'\n');
}

// Works on its own copy, so the request keeps its choice. In the summary the column would show 1
// in each match's row, since RunningTotals::Add sets it.
StatLayout WithoutMatchCount(StatLayout layout)
{
    layout.headings[Stat::Matches].selected = false;
    return layout;
}

/// The line that names the game, rotation and attack type; none when the report covers all of them.
QStringList SelectionLine(const MatchFilter& filter, const ReportDefinition& definition)
{
    QString line;
    if (filter.slot != MatchSlot)
        line += "Game:" + SignedNumber(filter.slot) + u' ';
    if (filter.cell.rotation != 0)
        line += "Rotation:" + ShortNumber(filter.cell.rotation) + u' ';
    if (filter.cell.attackType != 0 && definition.Has(Offense))
        line += "Attack:" + filter.attackTypeName + u' ';
    return line.isEmpty() ? QStringList() : QStringList{line};
}

// The report of one match.

QString InfoLine(const MatchHeader& match, const QString& officialLabel)
{
    const char* venue = match.venue == Venue::Home ? "(Home)     " : match.venue == Venue::Away ? "(Away)     " : "";
    return QString(venue) + "Type: " + TrimRight(match.type) + "  Location: " + TrimRight(match.location) + "     " +
           TrimBlanks(officialLabel) + ": " + TrimRight(match.official);
}

// Gives three lines with cells joined by TABs, the opponent's above the team's own. Games without
// points are left out of all three, so the columns stay aligned; with no points in any game there
// are no lines at all.
QStringList ScoreLines(const MatchHeader& match, const QString& teamName)
{
    constexpr std::array<const char*, GameCount> Ordinals{"1st", "2nd", "3rd", "4th", "5th"};
    if (std::ranges::none_of(match.points, HasPoints))
        return {};

    QStringList games{"Score by Games      "};
    QStringList opponent{match.opponent + u' '};
    QStringList own{teamName + u' '};
    for (int game = 0; game < GameCount; ++game) {
        if (const Score& score = match.points[game]; HasPoints(score)) {
            games << Ordinals[game];
            opponent << TrimRight(score.opponent);
            own << TrimRight(score.own);
        }
    }
    return {games.join(u'\t'), opponent.join(u'\t'), own.join(u'\t')};
}

ReportPage NewMatchPage(const SeasonRequest& request, const Match& match, const SectionPage& section)
{
    constexpr int RuleLength = 53;
    const MatchHeader& header = match.header;

    ReportPage page{.title = section.title, .subject = header.opponent, .key = KeyLine(section.layout)};
    // Appending a list adds its lines one by one, and an empty list adds none, so a match without
    // scores leaves no hole here.
    page.heading << TrimRight(request.team.name) + " vs " + header.opponent + " played on " + header.date +
                        "  Match: " + TrimBlanks(header.gamesWon.own) + " - " + header.gamesWon.opponent
                 << SelectionLine(request.filter, section.definition) << InfoLine(header, request.officialLabel)
                 << QString() << ScoreLines(header, request.team.name) << QString(RuleLength, u'-')
                 << "Game Notes:" << TextLines(match.notes) << QString();
    page.rows.push_back(PlayerHeadings(section.definition) + ColumnHeadings(section.layout, true));
    return page;
}

StatValues CountsOf(const ReportedEntry& entry, const MatchFilter& filter)
{
    // Loads the player's stats anew on each call, so CompileMatchReport calls this just once for
    // each player.
    if (const std::optional<MatchStats> stats = entry.load())
        return BoxValues((*stats)[filter.slot], filter.cell);
    // As on the form, where the boxes of a player without stats are empty but for one game played.
    StatValues counts;
    counts[Stat::Games] = 1;
    return counts;
}

// The counts must match the lineup entry for entry, since both are walked in step. The opponents'
// row is kept out of the totals and, if shown, stands between two blank rows.
void AddLineupRows(Table& rows, const SectionPage& section, const std::vector<ReportedEntry>& lineup,
                   const std::vector<StatValues>& counts)
{
    const ReportDefinition& definition = section.definition;
    const auto row = [&](const QStringList& label, const StatValues& values, AssistedBlock assisted) {
        const int factor = definition.PercentFactor();
        return StatRow(label, ComputeDerivedStats(values, factor, assisted), section.layout, factor);
    };

    StatValues totals;
    int games = 0;
    for (auto next = counts.begin(); const ReportedEntry& entry : lineup) {
        const StatValues& own = *next++;
        const QStringList cells = row(PlayerCells(definition, entry.label, entry.player), own, AssistedBlock::Whole);
        // Players share their games, so these are not added up: players with 3, 3 and 2 games make
        // a total of 3, by which the averages of the total row are divided.
        games = std::max(games, WholeNumber(own[Stat::Games]));
        if (!entry.player.IsOpponents()) {
            totals += own;
            rows.push_back(cells);
        } else if (definition.Has(OpponentsStats)) {
            rows.insert(rows.end(), {QStringList(), cells, QStringList()});
        }
    }
    totals[Stat::Games] = Single(games);
    // The derived stats come from the summed counts, not from the rows above. With Half, 2 solo
    // and 4 assisted blocks total 4.
    if (!lineup.empty())
        rows.push_back(row(PlayerCells(definition, "Total for Game"), totals, AssistedBlock::Half));
}

// The two lists of matches.

/// With neither venue chosen, as with both, no match is left out for where it was played.
bool IsListed(const MatchHeader& match, const MatchFilter& filter)
{
    // Only one of the two venues is refused, so a match that was neither at home nor away is
    // listed under either choice.
    const Venue unwanted = filter.home ? Venue::Away : Venue::Home;
    return !match.IsDeleted() && filter.AdmitsType(match.type) &&
           (filter.home == filter.away || match.venue != unwanted);
}

bool WasPlayed(const MatchHeader& match)
{
    // A blank for the opponent with 0 or a blank for the team means not played. A 0 entered for
    // the opponent is enough to count as played.
    return LeadingNumber(match.gamesWon.own) != 0 || !TrimBlanks(match.gamesWon.opponent).isEmpty();
}

enum class Result { None, Won, Lost, Tied };

/// A match in which no game was won is a tie only when its stats show that there was play.
Result ResultOf(const Score& gamesWon, bool showsPlay)
{
    const double own = LeadingNumber(gamesWon.own);
    const double opponent = LeadingNumber(gamesWon.opponent);
    if (own != opponent)
        return own > opponent ? Result::Won : Result::Lost;
    return own > 0 || showsPlay ? Result::Tied : Result::None;
}

/// Of these two cells, those that the report has a column for.
QStringList VenueAndType(const SeasonRequest& request, const QString& venue, const QString& type)
{
    // The heading, the match rows and the totals row all get these cells from here, so that their
    // columns agree.
    QStringList cells;
    if (request.filter.home || request.filter.away)
        cells << venue;
    if (request.definition.Has(ShowGameTypes))
        cells << TrimLeft(type);
    return cells;
}

QStringList VenueAndType(const SeasonRequest& request, const MatchHeader& match)
{
    return VenueAndType(request, match.venue == Venue::Home ? "H" : match.venue == Venue::Away ? "A" : "", match.type);
}

StatValues TeamCounts(const SeasonRequest& request, const MatchFile& matches, int number)
{
    const MatchFilter& filter = request.filter;
    return BoxValues(matches.Totals(number).Slot(filter.slot, request.team.AttackTypeCount()), filter.cell);
}

/// Counts the match and returns its mark.
QString Tally(MatchTally& tally, const Score& gamesWon, bool showsPlay)
{
    // These are games won, not points: a match of 3 to 1 adds 3 to scored and 1 to given.
    tally.scored += LeadingNumber(gamesWon.own);
    tally.given += LeadingNumber(gamesWon.opponent);
    switch (ResultOf(gamesWon, showsPlay)) {
    case Result::Won: ++tally.wins; return "W";
    case Result::Lost: ++tally.losses; return "L";
    case Result::Tied: ++tally.ties; return "T";
    case Result::None: break;
    }
    return "np";
}

QString ScoresCell(const MatchHeader& match)
{
    QStringList games;
    for (const Score& score : match.points) {
        // Scores stay out until the games won are entered. Games of 25 to 20 and 25 to 18 give
        // 25:20,25:18.
        if (HasPoints(match.gamesWon) && HasPoints(score))
            games << score.own + u':' + score.opponent;
    }
    return games.join(u',');
}

QString ResultCell(const Score& gamesWon, bool showsPlay)
{
    // Tested first, because ResultOf cannot tell blank from 0: with kills on record, 0 to 0 is a
    // tie, but blank scores leave the cell empty.
    if (TrimBlanks(gamesWon.own + gamesWon.opponent).isEmpty())
        return {};
    switch (ResultOf(gamesWon, showsPlay)) {
    case Result::Won: return " Won";
    case Result::Lost: return " Loss";
    case Result::Tied: return " Tie";
    case Result::None: break;
    }
    return {};
}

} // namespace

std::optional<Report> CompileMatchReport(const SeasonRequest& request, const Match& match,
                                         const std::vector<ReportedEntry>& lineup, const Progress& progress)
{
    Report report;
    std::vector<StatValues> counts;
    for (const SectionPage& section : SplitIntoSections(request.definition, WithoutMatchCount(request.layout))) {
        const QString text = "Compiling game vs " + match.header.opponent + section.ProgressSuffix();
        if (!progress(1, text))
            return std::nullopt;
        for (int place = 0; place < std::ssize(lineup); ++place) {
            if (!progress(Percent(place + 1, std::ssize(lineup) + 1), text))
                return std::nullopt;
            // True only during the first section, as its page is added after this loop. Later
            // sections reuse the counts; loading again would append them twice.
            if (report.empty())
                counts.push_back(CountsOf(lineup[place], request.filter));
        }
        if (!progress(100, "Complete"))
            return std::nullopt;
        AddLineupRows(report.emplace_back(NewMatchPage(request, match, section)).rows, section, lineup, counts);
    }
    return report;
}

MatchListing CompileMatchSummary(const SeasonRequest& request, const MatchFile& matches, const Progress& progress)
{
    const ReportDefinition& definition = request.definition;
    const StatLayout layout = WithoutMatchCount(request.layout);
    const int factor = definition.PercentFactor();
    const int slot = request.filter.slot;

    ReportPage page{.subject = "Schedule Summary"};
    page.heading << TextLines(ExpandHeading(request.headingTemplate, request.team))
                 << SelectionLine(request.filter, definition);
    page.rows.push_back(QStringList{page.subject} << VenueAndType(request, "H/A", "Type") << "Date"
                                                  << "w/l"
                                                  << "won"
                                                  << "lost"
                                                  << ColumnHeadings(layout, definition.Has(AbbreviatedHeadings)));

    MatchTally tally;
    RunningTotals totals(factor);
    for (int number = 1; number <= matches.Count(); ++number) {
        const MatchHeader match = matches.Header(number);
        if (!IsListed(match, request.filter) || !WasPlayed(match))
            continue;
        if (!progress(Percent(number - 1, matches.Count() - 1), "Compiling game vs " + match.opponent))
            return {.lastMatch = number};

        const double won = LeadingNumber(match.gamesWon.own);
        const double lost = LeadingNumber(match.gamesWon.opponent);
        StatValues counts = TeamCounts(request, matches, number);
        // Must be set before totals.Add, which divides by it. The whole match counts the games won
        // by both sides, so 3 to 1 is 4; a single game counts 1 if it had points, else 0. Slots of
        // games count from 1, the points from 0.
        counts[Stat::Games] = Single(slot == MatchSlot ? won + lost : HasPoints(match.points[slot - 1]));
        QStringList label{OpponentCell(definition, match.opponent)};
        // Tally changes the running tally as well as naming the result, so it must run exactly
        // once for each row.
        label << VenueAndType(request, match) << match.date
              << Tally(tally, match.gamesWon, counts[Stat::AttackErrors] > 0) << SignedNumber(won)
              << SignedNumber(lost);
        page.rows.push_back(StatRow(label, totals.Add(counts), layout, factor));
    }

    // Needs a cell for each label column above: an empty one for the date, then wins, losses and
    // ties joined by slashes under w/l.
    QStringList label{"Team Totals"};
    label << VenueAndType(request, {}, {}) << QString()
          << SignedNumber(tally.wins) + u'/' + SignedNumber(tally.losses) + u'/' + SignedNumber(tally.ties)
          << SignedNumber(tally.scored) << SignedNumber(tally.given);
    page.rows.push_back(StatRow(label, totals.Totals(), layout, factor));
    return {Report{page}, matches.Count()};
}

MatchListing CompileMatchSchedule(const SeasonRequest& request, const MatchFile& matches, MatchNotes notes,
                                  const Progress& progress)
{
    // Used for heading and rows alike, so the Notes column is in both or in neither.
    const auto notesCell = [&](const QString& text) {
        return notes == MatchNotes::Included ? QStringList{text} : QStringList();
    };

    ReportPage page{.subject = "Game Schedule"};
    page.heading << TrimRight(request.team.year) + " Schedule for " + request.team.name + " for " +
                        request.filter.TypeList();
    page.rows.push_back(QStringList{"No.", "Day", "Date", "Time", "Location", "Team"}
                        << VenueAndType(request, "H/A", "Type") << "Scores"
                        << "W/L" << notesCell("Notes"));

    for (int number = 1; number <= matches.Count(); ++number) {
        const Match match = matches.Record(number);
        const MatchHeader& header = match.header;
        // Reported before the filter, so that progress also moves over matches that are not
        // listed.
        if (!progress(Percent(number - 1, matches.Count() - 1), "Compiling Schedule for " + header.opponent))
            return {.lastMatch = number};
        if (!IsListed(header, request.filter))
            continue;

        const std::optional<QDate> date = ParseDate(header.date);
        // The counts are read only when no games won are entered, for that is the only case in
        // which ResultOf looks at them.
        const bool hasKills = !HasPoints(header.gamesWon) && TeamCounts(request, matches, number)[Stat::Kills] != 0;
        // The heading is row 0, so the size gives the first match number 1. Matches are numbered
        // as listed: if the second is left out, the third becomes No. 2.
        QStringList row{QString::number(page.rows.size()), date ? WeekdayName(*date) : "Date"};
        row << TrimLeft(header.date) << TrimLeft(header.time) << TrimLeft(header.location)
            << TrimLeft(OpponentCell(request.definition, header.opponent)) << VenueAndType(request, header)
            << ScoresCell(header) << ResultCell(header.gamesWon, hasKills) << notesCell(match.notes);
        page.rows.push_back(row);
    }
    return {Report{page}, matches.Count()};
}

} // namespace volley
