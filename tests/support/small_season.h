// A season small enough for its every figure to be worked out by hand.
#pragma once

#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/team/team_file.h"
#include "core/team/team_files.h"

namespace volley::small_season {

constexpr int AttackTypes = 2;

struct Entry {
    int game;
    BreakdownCell cell;
    std::vector<std::pair<Stat, float>> counts;
};

/// A player's block of one match. Each game with an entry is a game played.
inline QByteArray Block(int match, std::initializer_list<Entry> entries)
{
    MatchStats stats = EmptyMatchStats(AttackTypes);
    for (const Entry& entry : entries) {
        stats[entry.game].Set(Stat::Games, {}, 1);
        for (const auto& [stat, count] : entry.counts)
            stats[entry.game].Set(stat, entry.cell, count);
    }
    for (int game = 1; game <= GameCount; ++game)
        stats[MatchSlot] += stats[game];
    return FormatPlayerBlock(match, stats);
}

/// A block of match 6 that ends a player's file, damaged as the message that it gives tells.
struct Damage {
    QByteArray block;
    const char* error;
};

inline const Damage Damages[] = {
    {"Game# ,| 6\r\n1,2,\r\n", "Error  62"},                                 // cut off inside
    {"Game# ,| 6\r\n" + QByteArray("1,1E+39,\r\n").repeated(6), "Error  6"}, // a value too large to hold
};

/// The nine lines of a match with this header line.
inline QByteArray Record(const QByteArray& header)
{
    return header + QByteArray("\r\n|").repeated(8) + "\r\n";
}

/// Writes the team and its six matches. Each game's points stand as the opponent's, then the team's.
inline Team Put(const TeamFiles& files)
{
    using enum Stat;
    const Team team{.name = "Tigers",
                    .year = "2026",
                    .attackTypes = "2",
                    .players = {{.name = "Ann", .id = "1", .grade = "11", .age = "17", .height = "5-9", .number = "7"},
                                {.name = "Bea", .id = "2", .number = "12"},
                                {.name = "Cy", .id = "3", .position = " traded"},
                                {.name = "Opponents", .id = "4"},
                                {.name = "Dee", .id = "5", .position = "Head Coach"}}};
    WriteLines(files.TeamPath(), FormatTeam(team));
    WriteBytes(
        files.MatchPath(),
        Record("1|Owls~H|09/01/26||3|1|Gym|Smith|Season|20|25|25|20|10|25|23|25|0|0") +
            Record("2|Riverside Academy Hawks ~A|09/08/26||2|3|Arena|Jones|Playoffs|25|20|20|25|25|20|20|25|15|13") +
            Record("3|Owls|09/15/26||0|0|Gym|Jones|Season Forfeit") +
            Record("4|Bears~H|01/10/27||1|1|Arena|Smith|ALL-STAR|20|25|25|20") +
            Record("5|Owls~H|09/20/26||3|0|Gym|Smith|Deleted") + Record("6|Bears~A|10/01/26||3|0|Gym|Smith|Forfeit"));

    WriteBytes(
        files.PlayerPath("1"),
        "Ann\r\n" +
            Block(1, {{1, {1, 1}, {{Kills, 4}, {Attacks, 10}, {AttackErrors, 1}, {Serves, 4}, {ServeRatingPoints, 10}}},
                      {2,
                       {3, 2},
                       {{Kills, 2},
                        {Attacks, 6},
                        {AttackErrors, 1},
                        {SoloBlocks, 1},
                        {AssistedBlocks, 2},
                        {BlockAttempts, 4}}}}) +
            Block(2, {{5, {3, 1}, {{Kills, 3}, {Attacks, 4}, {BlockErrors, 1}}}}) +
            Block(5, {{1, {1, 1}, {{Kills, 50}, {Attacks, 50}}}}));
    WriteBytes(files.PlayerPath("2"),
               "Bea\r\n" +
                   Block(1, {{1, {3, 2}, {{Kills, 1}, {Attacks, 5}, {AssistedBlocks, 2}, {BlockAttempts, 3}}}}));
    WriteBytes(files.PlayerPath("3"),
               "Cy\r\n" + Block(2, {{1, {1, 1}, {{Kills, 2}, {Attacks, 7}, {AssistedBlocks, 1}, {BlockAttempts, 1}}}}));
    WriteBytes(files.PlayerPath("4"), "Opponents\r\n" + Block(1, {{1, {1, 1}, {{Kills, 20}, {Attacks, 40}}}}));
    WriteBytes(files.PlayerPath("5"), "Dee\r\n");
    return team;
}

} // namespace volley::small_season
