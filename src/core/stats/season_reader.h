// Reads the stored matches of a team under a filter, each file once, and adds up the players' stats.
#pragma once

#include "core/files/file_error.h"
#include "core/matches/player_file.h"
#include "core/stats/match_selection.h"
#include "core/team/team.h"
#include "core/team/team_files.h"

#include <map>
#include <optional>
#include <vector>

namespace volley {

/// Something wrong with the stored data, in the words that the coach is told.
struct DataWarning {
    enum class Kind {
        Notice,
        SkippedData,  ///< A piece of a player's file was passed over.
        DamagedMatch, ///< A match record cannot be read.
    };

    Kind kind = Kind::Notice;
    QString text;
    /// The failure behind it, which the error report tells first.
    std::optional<ErrorNumber> error;
};

struct PlayerSeason {
    struct MatchRow {
        int matchNumber = 0;
        StatValues stats;
    };

    std::vector<MatchRow> matches;
    StatValues totals;
    /// False when the file failed before its end: then it holds the matches read before the failure, and no totals.
    bool whole = true;
};

/// A read that fails leaves its reason in Warnings().
class SeasonReader {
public:
    SeasonReader(TeamFiles files, MatchFilter filter, ReportDefinition definition);

    /// Comes first.
    [[nodiscard]] bool ReadMatches();
    const MatchSelection& Selection() const { return selection_; }
    /// Empty for a match that has no record.
    MatchHeader Header(int matchNumber) const;

    /// The player's stats in the selected matches, as far as the file can be read.
    const PlayerSeason& ReadPlayer(const Player& player);
    /// Whether a player's file failed to be read to its end.
    bool MetDamagedFile() const;

    const std::vector<DataWarning>& Warnings() const { return warnings_; }

private:
    bool HasRecord(int matchNumber) const { return matchNumber >= 1 && matchNumber <= std::ssize(headers_); }
    void Accumulate(const PlayerFile& file, const QString& name, PlayerSeason& season);
    StatValues Counts(const SlotLines& stats) const;
    void WarnOfSkipped(const QString& problem);

    TeamFiles files_;
    MatchFilter filter_;
    ReportDefinition definition_;
    std::vector<MatchHeader> headers_;
    MatchSelection selection_;
    std::map<QString, PlayerSeason> players_; ///< By player file number.
    QString lastMatchNumber_;                 ///< As the block read last spells it.
    std::vector<DataWarning> warnings_;
};

} // namespace volley
