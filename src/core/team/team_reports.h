// The two reports made from the team alone: the roster and the line-up card.
#pragma once

#include "core/team/court.h"

#include <QDate>
#include <QStringList>

namespace volley {

enum class RosterNotes { Omitted, Included };

/// The lines of <team>.str.
QStringList FormatRoster(const Team& team, RosterNotes notes);

/// The lines of <team>.lin: the players in roster order, those who are not on the court as substitutes.
QStringList FormatLineupCard(const Team& team, const CourtLayout& layout, const QString& note, QDate today);

} // namespace volley
