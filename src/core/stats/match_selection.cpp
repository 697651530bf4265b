/*
 * Goes through a season's match headers once, decides for each whether the filter admits it, and
 * adds the admitted ones to a tally. Each header gets one flag, refused and deleted matches
 * included, so a match is looked up by its position. The filter's slot decides what is tallied:
 * games won for a whole match, points for a single game. Apart from that, the same filter is put
 * into words for a title line.
 */
#include "core/stats/match_selection.h"

#include "core/files/code_page.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <compare>

namespace volley {
namespace {

/// Even a text that is no date has a year: its last two characters.
int YearOf(const QString& text, const std::optional<QDate>& date)
{
    if (date)
        return date->year();
    // The century turns at 50: a text ending in 49 gives 2049, one ending in 50 gives 1950.
    const int digits = WholeNumber(text.right(2));
    return digits + (digits < 50 ? 2000 : 1900);
}

/// Unordered when it takes the days to tell, and one of the two is no date.
std::partial_ordering CompareDates(const QString& a, const QString& b)
{
    const std::optional<QDate> first = ParseDate(a);
    const std::optional<QDate> second = ParseDate(b);
    if (const auto years = YearOf(a, first) <=> YearOf(b, second); std::is_neq(years))
        return years;
    return first && second ? first->toJulianDay() <=> second->toJulianDay() : std::partial_ordering::unordered;
}

/// The field as it is stored: "Hawks" does not pick a match against "Hawks " or "hawks".
bool Passes(const std::optional<QString>& wanted, const QString& stored)
{
    return !wanted || *wanted == stored;
}

/// A forfeit counts under its own type and under the type that it is a forfeit of.
bool PassesType(const MatchFilter& filter, const MatchHeader& match)
{
    constexpr QStringView Suffix = u" FORFEIT";
    const QString type = TrimBlanks(match.type);
    return filter.AdmitsType(type) ||
           (type.endsWith(Suffix, Qt::CaseInsensitive) && filter.AdmitsType(type.chopped(Suffix.size())));
}

// A match with no venue marked passes even when home and away are both off.
bool PassesVenue(const MatchFilter& filter, Venue venue)
{
    return venue == Venue::Unmarked || (venue == Venue::Home ? filter.home : filter.away);
}

void Count(const MatchHeader& match, int slot, MatchSelection& selection)
{
    // Games are numbered from 1, their points stored from 0.
    const Score& score = slot == MatchSlot ? match.gamesWon : match.points[slot - 1];
    const double own = LeadingNumber(score.own);
    const double opponent = LeadingNumber(score.opponent);
    // A score of 0:0 counts as not played and leaves the record alone, unless the match is a
    // forfeit, which then goes down as a tie.
    const bool played = own + opponent > 0;

    MatchTally& tally = selection.tally;
    tally.scored += own;
    tally.given += opponent;
    if (played || match.IsForfeit())
        ++(own > opponent ? tally.wins : own < opponent ? tally.losses : tally.ties);
    // A match won 3:1 adds 4 games; a single game adds 1 if played, else 0.
    selection.games += slot == MatchSlot ? WholeNumber(own + opponent) : played;
}

} // namespace

MatchSelection SelectMatches(const std::vector<MatchHeader>& matches, const MatchFilter& filter,
                             const ReportDefinition& definition)
{
    // A bound left blank does not limit anything, even with its switch on.
    const bool hasFrom = filter.useFromDate && !TrimBlanks(definition.fromDate).isEmpty();
    const bool hasTo = filter.useToDate && !TrimBlanks(definition.toDate).isEmpty();

    MatchSelection selection;
    // Both bounds are inclusive. An unordered pair fails is_lteq, so the match is left out, and
    // the flag stays set for the rest of the walk.
    const auto inOrder = [&](const QString& earlier, const QString& later) {
        const std::partial_ordering order = CompareDates(earlier, later);
        selection.metInvalidDate |= order == std::partial_ordering::unordered;
        return std::is_lteq(order);
    };
    for (const MatchHeader& match : matches) {
        // The tests stop at the first that fails. A match refused for its opponent thus never
        // raises the date flag, while one that its venue or type would refuse still can, as those
        // are tested after the dates.
        const bool admitted = !match.IsDeleted() && Passes(filter.opponent, match.opponent) &&
                              Passes(filter.location, match.location) && Passes(filter.official, match.official) &&
                              (!hasFrom || inOrder(definition.fromDate, match.date)) &&
                              (!hasTo || inOrder(match.date, definition.toDate)) && PassesVenue(filter, match.venue) &&
                              PassesType(filter, match);
        selection.admitted.push_back(admitted);
        if (admitted)
            Count(match, filter.slot, selection);
    }
    return selection;
}

QString DescribeFilter(const MatchFilter& filter, const ReportDefinition& definition, const QString& officialLabel)
{
    QStringList terms{StorablePart(filter.TypeList().toUpper())};
    if (filter.opponent)
        terms << "vs " + TrimBlanks(*filter.opponent);
    if (filter.location)
        terms << "at " + TrimBlanks(*filter.location);
    if (filter.official)
        terms << officialLabel + ": " + TrimBlanks(*filter.official);

    const QString from = TrimBlanks(definition.fromDate);
    const QString to = TrimBlanks(definition.toDate);
    if (filter.useFromDate)
        terms << (filter.useToDate ? QString(from + u'-' + to) : QString("from " + from));
    else if (filter.useToDate)
        terms << "to " + to;

    if (filter.slot != MatchSlot)
        terms << "Game " + ShortNumber(filter.slot);
    if (filter.cell.rotation != 0)
        terms << "Rot " + ShortNumber(filter.cell.rotation);
    if (filter.cell.attackType != 0 && definition.Has(ReportOption::Offense))
        terms << "Att " + TrimBlanks(filter.attackTypeName);
    // Both on or both off adds no term; only a one-sided choice is named.
    if (filter.home != filter.away)
        terms << (filter.home ? "Home" : "Away");
    return u'(' + terms.join(u")(") + u')';
}

} // namespace volley
