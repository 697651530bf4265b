/*
 * Makes up a team with chance drawn from a seed, plays its season and writes the results as the
 * program's own files. WriteSeason makes one Dice, which passes through the roster, the schedule,
 * the selections and the play in a fixed order, so a draw added, dropped or moved changes what
 * comes after it. A player is known by a place on the roster, counted from 0, which also gives the
 * role, while the files use an id one higher. The roster must be complete before the matches,
 * which take their lineups from it.
 */
#include "season.h"

#include "core/files/files.h"
#include "core/matches/attack_names.h"
#include "core/matches/list_files.h"
#include "core/matches/match_file.h"
#include "core/matches/match_result.h"
#include "core/matches/player_file.h"
#include "core/settings/user_stat_names.h"
#include "core/team/court.h"
#include "core/team/position_list.h"
#include "core/team/team_file.h"
#include "core/team/team_store.h"
#include "core/text/dates.h"
#include "simulation.h"

#include <numeric>

namespace volley {
namespace {

constexpr int Year = 2026;

// The lengths of the two lists have no common divisor, so that no name comes twice.
constexpr std::array FirstNames{"Maren", "Tessa", "Imani", "Josie",  "Noor", "Carmen", "Priya",
                                "Hana",  "Wren",  "Lucia", "Sydney", "Elke", "Dara"};
// Thirteen first names against twelve last ones give 156 different pairs, enough for the 100
// players a plan may have. Place 13 is Maren again, but with Brightwater.
constexpr std::array LastNames{"Alder", "Brightwater", "Okoro",    "Lindqvist", "Haddad", "Ferreira",
                               "Raman", "Morishita",   "Callahan", "Benedetti", "Thorne", "Vandermeer"};
constexpr std::array<const char*, CourtSize> Positions{"S - Setter",          "OH - Outside Hitter",
                                                       "MH - Middle Hitter",  "IH - Inside Hitter",
                                                       "OH - Outside Hitter", "MH - Middle Hitter"};
const QStringList PlayerNotes{"Team captain.\nRuns the warm-up.", "Jump float serve.", "Working on the slide.",
                              "Left-handed."};

const QStringList AttackTypes{"Other", "Outside", "Quick", "Right Side", "Back Row", "Slide", "Tip"};
const QStringList Opponents{"Cedar Falls",  "Northgate", "Pine Hollow", "Eastbrook",   "Granite Bay", "St. Brendan",
                            "Willow Creek", "Fox Ridge", "Harbor View", "Maple Grove", "Stonebridge"};
const QStringList Officials{"R. Castellan", "M. Oyelaran", "J. Whitlock", "D. Prakash"};
const QStringList Locations{"Lakeside Gym", "County Fieldhouse", "Civic Arena", "North Court", "Memorial Hall"};
constexpr std::array MatchNotes{"Tough serving kept them out of system.",
                                "",
                                "Slow start.\nPassing settled after the first time-out.",
                                "",
                                "They tip to zone 3 on every tight set.",
                                "Work on covering our hitters.",
                                ""};

/// Draws one of `pool` and takes it out.
int Draw(Dice& dice, std::vector<int>& pool)
{
    // The pool must not be empty, as Below divides by its size.
    const auto place = pool.begin() + dice.Below(std::ssize(pool));
    const int drawn = *place;
    pool.erase(place);
    return drawn;
}

std::vector<int> Numbers(int first, int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Player MakePlayer(Dice& dice, int place, int jersey)
{
    const QString first = FirstNames[place % FirstNames.size()];
    const QString last = LastNames[place % LastNames.size()];
    const int grade = dice.Between(9, 11) + (place < CourtSize ? 1 : 0);
    const int inches = dice.Between(65, 73);
    // Members in braces are evaluated in their written order, so vertical is drawn before age.
    // Past the last note, value() gives an empty string.
    return {.name = first + u' ' + last,
            .id = QString::number(place + 1),
            .email = first.toLower() + "@example.org",
            .cell = QString("555-01%1").arg(99 - place, 2, 10, QChar(u'0')),
            .vertical = QString::number(dice.Between(17, 26)),
            .grade = QString::number(grade),
            .age = QString::number(grade + dice.Between(5, 6)),
            .height = QString("%1'%2").arg(inches / 12).arg(inches % 12),
            .phone = QString("555-01%1").arg(place, 2, 10, QChar(u'0')),
            .notes = PlayerNotes.value(place),
            .position = Positions[RoleOf(place)],
            .number = QString::number(jersey)};
}

/// The first six on the roster in one of their rotations, with the next two on the bench.
CourtLayout LayoutOf(const Team& team, int rotation)
{
    // The index is a place on the roster. For the first six it is also the zone less one, so RB is
    // zone 1 and MB zone 6.
    constexpr std::array<QStringView, CourtSize + 2> Places{u"RB", u"RF", u"MF", u"LF", u"LB", u"MB", u"S1", u"S2"};
    CourtLayout layout{};
    for (int slot = 0; slot < PositionCount; ++slot) {
        // An abbreviation not listed gives 8, one past the end, and the test below then leaves its
        // slot as it was.
        const int place =
            static_cast<int>(std::ranges::find(Places, QString(CourtPositions[slot].abbreviation)) - Places.begin());
        // In rotation 2, RB has place 0 and takes RoleIn(1, 2), which is player 1. The bench
        // places 6 and 7 do not rotate, and a short roster leaves them unfilled.
        if (place < std::min(std::ssize(Places), std::ssize(team.players)))
            layout[slot] = SlotValue(team.players[place < CourtSize ? RoleIn(place + 1, rotation) : place]);
    }
    return layout;
}

Team MakeTeam(Dice& dice, const SeasonPlan& plan)
{
    Team team{
        .name = "Lakeside Herons", .year = QString::number(Year), .attackTypes = QString::number(plan.attackTypes)};
    // Draw takes each number out, so no two players share one. Twelve players draw from 1 to 24,
    // thirty use up 1 to 30.
    std::vector<int> jerseys = Numbers(1, std::max(plan.players, 24));
    for (int place = 0; place < plan.players; ++place)
        team.players.push_back(MakePlayer(dice, place, Draw(dice, jerseys)));
    for (int rotation = 1; rotation <= RotationCount; ++rotation)
        team.lineups[rotation - 1] = LayoutOf(team, rotation);
    return team;
}

Selection Select(Dice& dice, const SeasonPlan& plan)
{
    Selection selection;
    std::vector<int> bench = Numbers(0, plan.players);
    for (int role = 0; role < CourtSize; ++role) {
        // How many on the roster have this role: with 8 players, 2 for roles 0 and 1, and 1 for
        // the rest.
        const int depth = (plan.players - 1 - role) / CourtSize + 1;
        // Adding a multiple of six keeps the role. The 30 percent draw may still land on the first
        // choice, as Below can give 0.
        selection.starters[role] = role + (dice.Chance(30) ? CourtSize * dice.Below(depth) : 0);
        std::erase(bench, selection.starters[role]);
    }
    // The lineup must not exceed the roster, or the bench would run out and leave Draw with an
    // empty pool.
    while (CourtSize + std::ssize(selection.substitutes) < plan.lineup)
        selection.substitutes.push_back(Draw(dice, bench));
    return selection;
}

QString TypeOf(int number, int matches)
{
    // Integer division gives the tenth of the season, 0 to 9. Of 20 matches, 1 and 2 are Pre
    // Season, 11 and 12 Tournament, 19 and 20 Playoffs.
    const int tenth = (number - 1) * 10 / matches;
    return tenth == 0 ? "Pre Season" : tenth == 5 ? "Tournament" : tenth == 9 ? "Playoffs" : "Season";
}

/// Matches fall on Tuesdays and Fridays.
MatchHeader Schedule(Dice& dice, int number, int matches)
{
    // 4 August 2026 is a Tuesday: match 2 comes 3 days later, match 3 after 7. A long season runs
    // on into later years.
    const QDate date = QDate(Year, 8, 4).addDays((number - 1) / 2 * 7 + (number - 1) % 2 * 3);
    const QString type = TypeOf(number, matches);
    const bool home = type != "Tournament" && dice.Chance(55);
    // An away location follows from the opponent: matches 7 and 18 both meet Willow Creek, and if
    // away, at North Court.
    return {.number = QString::number(number),
            .opponent = Opponents[(number - 1) % Opponents.size()],
            .venue = home ? Venue::Home : Venue::Away,
            .date = DateText(date),
            .time = TimeText(QTime(17, 30).addSecs(30 * 60 * dice.Below(4))),
            .location = Locations[home ? 0 : 1 + (number - 1) % Opponents.size() % (Locations.size() - 1)],
            .official = Officials[dice.Below(Officials.size())],
            .type = type};
}

void WriteMatches(Dice& dice, const TeamFiles& files, const SeasonPlan& plan, const Team& team)
{
    QByteArray records;
    std::vector<QByteArray> blocks(team.players.size());
    for (int number = 1; number <= plan.matches; ++number) {
        Match match{Schedule(dice, number, plan.matches), MatchNotes[(number - 1) % MatchNotes.size()]};
        const Selection selection = Select(dice, plan);
        const PlayedMatch played = PlayMatch(dice, selection, dice.Between(26, 48), plan.attackTypes);
        match.header.points = played.points;
        SettleGamesWon(match.header, true);
        for (const int starter : selection.starters)
            match.lineup.push_back({team.players[starter].id});
        for (const int substitute : selection.substitutes)
            match.lineup.push_back({team.players[substitute].id, true});

        MatchStats totals = EmptyMatchStats(plan.attackTypes);
        for (const auto& [player, stats] : played.stats) {
            blocks[player] += FormatPlayerBlock(number, stats);
            for (int slot = 0; slot < SlotCount; ++slot)
                totals[slot] += stats[slot];
        }
        // Each match becomes a file of one record, and the bytes are strung together. This holds
        // as long as a match file is nothing but its records in a row.
        records += MatchFile().With(1, match, totals).Bytes();
    }

    WriteBytes(files.MatchPath(), records);
    for (int place = 0; const Player& player : team.players) {
        CreatePlayerFile(files, player.id.toInt(), player.name, QDate(Year, 8, 1));
        // The file just created is read back and the blocks, in match order, go after its
        // beginning. A player who was never selected has none.
        WriteBytes(files.PlayerPath(player.id), ReadBytes(files.PlayerPath(player.id)) + blocks[place++]);
    }
}

void WriteLists(const TeamFiles& files, const SeasonPlan& plan)
{
    const GameOptions options{.ownOpponentList = StoredFlag(plan.ownOpponentList ? "1" : "0")};
    WriteLines(ListPath(MatchList::Types, files, options), FactoryList(MatchList::Types));
    WriteLines(ListPath(MatchList::Locations, files, options), Locations);
    WriteLines(ListPath(MatchList::Officials, files, options), Officials);
    WriteLines(ListPath(MatchList::Opponents, files, options), Opponents);
    WriteLines(files.Path(".def"), UserStatNames().Lines());
    CreatePositionList(PositionListPath(files.teamFolder));
    // The first seven names are replaced, and any further ones stay as they were read.
    WriteAttackNames(AttackTypes + ReadAttackNames(plan.attackTypes).names.mid(AttackTypes.size()));
}

} // namespace

Team WriteSeason(const TeamFiles& files, const SeasonPlan& plan)
{
    Dice dice(plan.seed);
    const Team team = MakeTeam(dice, plan);
    WriteLines(files.TeamPath(), FormatTeam(team));
    WriteMatches(dice, files, plan, team);
    WriteLists(files, plan);
    return team;
}

} // namespace volley
