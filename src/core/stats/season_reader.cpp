/*
 * Reads a team's season from its files: first the match headers, then each player's stats, added
 * up over the matches that the filter admits. ReadMatches must have returned true before players
 * are read, as its headers and selection decide which of a player's blocks count. File errors
 * caught here become entries in a shared list of warnings, in the order they were met. A player's
 * result is kept and handed out again on later calls.
 */
#include "core/stats/season_reader.h"

#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/stats/derived_stats.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {

using enum DataWarning::Kind;

SeasonReader::SeasonReader(TeamFiles files, MatchFilter filter, ReportDefinition definition)
    : files_(std::move(files)), filter_(std::move(filter)), definition_(std::move(definition))
{
}

bool SeasonReader::ReadMatches()
{
    // A file that is there but cannot be read is no lack of data: its failure is told before the notice.
    std::optional<QByteArray> bytes;
    // Stays empty when the file is merely absent, which sets that case apart from a failed read in
    // the notice below.
    std::optional<ErrorNumber> failure;
    try {
        bytes = ReadBytesIfPresent(files_.MatchPath());
    } catch (const FileError& error) {
        failure = error.Number();
    }
    if (!bytes) {
        warnings_.push_back({Notice, "NO GAME DATA AVAILABLE\n\nSelect <Games> to add/edit game data", failure});
        return false;
    }
    const MatchFile file(*std::move(bytes));

    // The flag counts as 1, so a file cut short loses its last match: with a count of 12, matches
    // 1 to 11 are read.
    for (int number = 1; number <= file.Count() - file.IsCutShort(); ++number) {
        if (!file.HasWholeHeader(number)) {
            warnings_.push_back({DamagedMatch,
                                 "Possible Problem with Game # " + SignedNumber(number) +
                                     "\n\nMake a change to the game data and then resave to clear",
                                 ErrorNumber::IllegalCall});
            // The headers before the damaged one are already stored, but no selection has been
            // made from them.
            return false;
        }
        headers_.push_back(file.Header(number));
    }

    selection_ = SelectMatches(headers_, filter_, definition_);
    if (selection_.metInvalidDate) {
        warnings_.push_back({Notice, "an invalid date value was entered in the Stat Filter from/to date field (see the "
                                     "Advanced Filter section)"});
    }
    if (file.IsCutShort())
        warnings_.push_back({Notice, "Problem with file " + files_.MatchPath()});
    return true;
}

MatchHeader SeasonReader::Header(int matchNumber) const
{
    // Match numbers start at 1, the headers at index 0; a number without a record gets an empty
    // header.
    return HasRecord(matchNumber) ? headers_[matchNumber - 1] : MatchHeader();
}

const PlayerSeason& SeasonReader::ReadPlayer(const Player& player)
{
    if (const auto known = players_.find(player.id); known != players_.end())
        return known->second;

    // The entry is made before the file is opened, so a failed read leaves one as well, and the
    // next call neither reads nor warns again.
    PlayerSeason& season = players_[player.id];
    const QString path = files_.PlayerPath(player.id);
    try {
        Accumulate(PlayerFile(ReadBytes(path)), player.name, season);
    } catch (const FileError& error) {
        season.whole = false;
        warnings_.push_back({Notice, "Error " + SignedNumber(static_cast<int>(error.Number())) + " on line 0 with " +
                                         path + "\n\nFor game number " + lastMatchNumber_});
    }
    return season;
}

bool SeasonReader::MetDamagedFile() const
{
    return std::ranges::any_of(players_, [](const auto& entry) { return !entry.second.whole; });
}

void SeasonReader::Accumulate(const PlayerFile& file, const QString& name, PlayerSeason& season)
{
    const auto checkOrderAfter = [&](int blocks, bool cutShort) {
        if (cutShort || std::ranges::count(file.Strays(), blocks, &StrayLines::blocksBefore) > 0)
            WarnOfSkipped("Bad data order found in " + name + " Stats before game " + lastMatchNumber_);
    };

    // The matches before a failure stay, as their rows are written as each is read.
    RunningTotals totals(definition_.PercentFactor());
    // Stray lines ahead of the first block have 0 blocks before them; the loop checks those after
    // each block.
    checkOrderAfter(0, false);
    for (int blocksRead = 0; const PlayerBlock& block : file.Blocks()) {
        // Set before anything can fail, as the warnings here and in ReadPlayer name the match last
        // reached.
        lastMatchNumber_ = block.NumberText();
        // Only a last block that is cut short ends the reading. If it is the third, two matches
        // stay stored and the totals are never set. An earlier one gets a warning, and its stats
        // still go through the tests below.
        if (++blocksRead == std::ssize(file.Blocks()) && block.cutShort)
            throw FileError(ErrorNumber::PastEndOfFile);

        // A number past the last header has no selection flag to look up, so HasRecord is asked
        // first; such a block is counted whatever the filter says.
        if (block.matchNumber < 1)
            WarnOfSkipped("Bad game number found in " + name + " Stats ");
        else if (!HasRecord(block.matchNumber) || selection_.admitted[block.matchNumber - 1])
            season.matches.push_back({block.matchNumber, totals.Add(Counts(block.stats))});
        checkOrderAfter(blocksRead, block.cutShort);
    }
    season.totals = totals.Totals();
}

StatValues SeasonReader::Counts(const SlotLines& stats) const
{
    // Without a breakdown, the box totals at the head of the line are all that is parsed.
    const bool brokenDown = filter_.cell != BreakdownCell();
    const auto elementOf = [&](Stat stat) {
        return brokenDown ? layout::ElementOf(stat, filter_.cell) : NumberOf(stat);
    };
    // The buffer ends at the larger of these two elements, so no stat in BoxStats may lie beyond
    // both. If the larger is 20, 21 places are needed.
    std::vector<float> elements(std::max(elementOf(Stat::Points), elementOf(Stat::User8)) + 1);
    ReadSlotLine(stats.lines[filter_.slot], stats.separator, elements);

    StatValues counts;
    for (const Stat stat : BoxStats)
        counts[stat] = elements[elementOf(stat)];
    return counts;
}

void SeasonReader::WarnOfSkipped(const QString& problem)
{
    warnings_.push_back(
        {SkippedData, problem + "\nSkipping.  To repair make a change in the Game form\nto resave player's stats"});
}

} // namespace volley
