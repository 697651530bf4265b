// A match apart from its stats: header, notes and line-up.
#pragma once

#include "core/matches/stat_vector.h"

#include <QString>

#include <array>
#include <vector>

namespace volley {

enum class Venue { Unmarked, Home, Away };

/// Two counts, as they were typed.
struct Score {
    QString own;
    QString opponent;

    bool operator==(const Score&) const = default;
};

struct MatchHeader {
    QString number; ///< For show only: a match is known by its place in the file.
    QString opponent;
    Venue venue = Venue::Unmarked;
    QString date;
    QString time;
    Score gamesWon;
    QString location;
    QString official;
    QString type;
    std::array<Score, GameCount> points;

    /// Taken out of the statistics, though its record stays.
    bool IsDeleted() const;
    bool IsForfeit() const;

    bool operator==(const MatchHeader&) const = default;
};

struct LineupEntry {
    QString playerId;
    bool substitute = false;

    bool operator==(const LineupEntry&) const = default;
};

struct Match {
    MatchHeader header;
    QString notes;           ///< With real line breaks.
    QString outsideArgument; ///< Handed to the outside scoring program.
    std::vector<LineupEntry> lineup;

    bool operator==(const Match&) const = default;
};

} // namespace volley
