// What saving a match works out: whose stats are the team's, and who won the games.
#pragma once

#include "core/matches/match.h"

namespace volley {

/// A player whose name ends in "opponent" or "opponents" holds the other team's stats, and is no part of the totals.
bool IsLeftOutOfTotals(const QString& name);

/// Raises the opponent's score in each game to the points counted for it. A higher score stays: it holds our errors.
void TakeOpponentPoints(MatchHeader& header, const MatchStats& opponent);

/// Counts the games won from the points, or else rounds them as typed. With no game won, both texts stay.
void SettleGamesWon(MatchHeader& header, bool fromPoints);

} // namespace volley
