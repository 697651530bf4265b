/*
 * Holds one constant table that ties each stat to a row, a column, a caption and a hint, and words
 * the texts from it. A row with a caption of its own has fixed texts. A row without one takes its
 * caption from the user's names on each call, so a renamed stat needs no change to the table, and
 * its prepared hint is used only while the name still fits it.
 */
#include "gameform/entry/stat_boxes.h"

namespace volley {
namespace {

using enum Stat;

// clang-format off
constexpr StatBoxDesign Designs[StatBoxCount] = {
    {Aces, 0, 0, "Aces", "ACES: Serves that are untouched or touched by one person but not kept in play"},
    {Serves, 0, 1, "Serves", "SERVES: The total number of SERVE Attempts"},
    {ServeErrors, 0, 2, "Errors",
     "SERVE ERRORS: Serve hits or fails to clear net, goes out, foot fault, hits antenna or serve out of rotation"},
    {GoodServes, 0, 3, nullptr, "Serve Returned To Target: Opponent controlled the serve well", "S-TO"},
    {ServeRatingPoints, 0, 4, nullptr,
     "Serve Rating Points: Enter 3 for each perfect pass by the opponent, 2 for good pass, and 1 for poor but "
     "playable pass", "RATING"},

    {ThreePointPasses, 1, 0, nullptr,
     "3 Point Passing Rating: Enter a 1 for each perfect pass made to the desired target", "3PT"},
    {Receptions, 1, 1, "Recept",
     "SERVICE RECEPTION: any attempt to pass a served ball or a ball which hits the floor in the player's area"},
    {ReceptionErrors, 1, 2, "Errors",
     "SERVICE RECEPT ERROR: Ball strikes floor in area, pass is not kept in play, reception violation occurs"},
    {TwoPointPasses, 1, 3, nullptr,
     "3 Point Passing Rating: Enter a 1 for each good pass made but not exactly to desired target", "2PT"},
    {OnePointPasses, 1, 4, nullptr,
     "3 Point Passing Rating: Enter a 1 for each poor pass made that was still able to be set", "1PT"},

    {Assists, 2, 0, "Assists", "ASSISTS: Pass, set or dig to teammate who attacks ball for a KILL"},
    {Sets, 2, 1, "Sets", "SETS: (Assist Attempts) Ball set to teammate for an ATTACK which may or may not be a Kill"},
    {AssistErrors, 2, 2, "Errors", "ASSIST ERRORS: Set that does not result in an attack"},

    {Kills, 3, 0, "Kills", "KILLS: Unreturnable attacks resulting in point or side out )"},
    {Attacks, 3, 1, "Attack", "ATTACKS: Kill Attempts : Do not include balls hit over to just to keep in play )"},
    {AttackErrors, 3, 2, "Errors",
     "ATTACK ERRORS: (blocked for point or side out), out of bounds, into net, violations, BHE or antenna hit"},
    {GoodAttacks, 3, 3, nullptr, "GOOD ATTACKS: Use Scorekeepers judgement", "G Attack"},
    {Points, 3, 4, nullptr, "POINTS SCORED: Kills that result in a point scored for your team", "Points"},

    {SoloBlocks, 4, 0, "Solo",
     "BLOCK SOLO: Only one player jumps and blocks a ball into the opponents court for a point or sideout"},
    {AssistedBlocks, 4, 1, "Assisted",
     "BLOCK ASSIST: Two or more players jump and block for a point or sideout.  All jumpers get block assist"},
    {BlockErrors, 4, 2, "Errors",
     "BLOCK ERROR: Player goes in or over the net, line violation or a back row player blocks the ball"},
    {BlockAttempts, 4, 3, nullptr,
     "BLOCK ATTEMPT: Player(s) jump to attempt a block thats blocked, missed, kept in play or block error",
     "BLOCK ATT"},
    {Digs, 4, 4, "Digs", "DIGS: Player passes a ball that was attacked by the opponent.  Must be kept in play"},

    {Games, 0, 0, "Games Played", "GAMES: Enter a 1 if the player played in the selected game"},
    {CenterlineViolations, 0, 1, "Centerline Violations",
     "CENTER LINE VIOLATION: Player called for violation by referee"},
    {BallHandlingErrors, 0, 2, "Illegal Contact",
     "ILLEGAL CONTACT: Ball Handling Error (BHE) as judged by the referee"},
    {User2, 0, 3, nullptr, nullptr},

    {PassingRating, 1, 0, "Passing Rating",
     "PASSING RATING: ( (3 * # 3pt passes) + (2 * # 2pt passes) + (1 * # 1pt passes)) / total receptions"},
    {ServeRating, 1, 1, "Serve Rating", "SERVE RATING: ( Total Serve Rating Points / Total Number of Serves)"},
    {User3, 1, 2, nullptr, nullptr},
    {User4, 1, 3, nullptr, nullptr},

    {User5, 2, 0, nullptr, nullptr},
    {User6, 2, 1, nullptr, nullptr},
    {User7, 2, 2, nullptr, nullptr},
    {User8, 2, 3, nullptr, nullptr},
};
// clang-format on

} // namespace

// Asks for the user's name only where the table has no caption, so a fixed stat cannot be renamed
// by way of `names`.
QString StatBoxDesign::Caption(const UserStatNames& names) const
{
    return caption ? caption : names.Name(stat);
}

// Falls back to a general text built from the user's name, so that a prepared explanation never
// stands beside a stat that now means something else.
QString StatBoxDesign::Hint(const UserStatNames& names) const
{
    // With the hint name \"S-TO\", both \"S-TO\" and \"s-to\" match. With \"G Attack\", only that
    // exact spelling does: \"g attack\" becomes \"G ATTACK\", which differs, and so gets the
    // general text.
    const QString name = names.Name(stat);
    // A name given in capitals matches in any case, another one only exactly.
    const bool applies = caption || (hintName && (name == hintName || name.toUpper() == hintName));
    // A row with neither caption nor hint name always takes the second branch, so its null hint is
    // not used. A row that has either of them must therefore have a hint too.
    return applies ? hint : name + ": User Defined";
}

// Rows and columns start again at 0 with the Game page, so a place is unique only within its page:
// Aces and Games are both at 0, 0. The first 23 entries belong to the Basic page and the last 12
// to the Game page. Basic rows differ in length, so an index cannot be worked out as row * 5 +
// column; Kills, at 3, 0, has index 13.
std::span<const StatBoxDesign> StatBoxDesigns()
{
    // The span refers to the constant table itself, so it stays valid for the whole run and nobody
    // has to free it.
    return Designs;
}

} // namespace volley
