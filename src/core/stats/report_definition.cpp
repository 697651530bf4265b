/*
 * Answers questions about a report's sections and match types; an empty list of types admits every
 * type.
 */
#include "core/stats/report_definition.h"

#include "core/text/fields.h"

#include <algorithm>

namespace volley {

bool ReportDefinition::HasAnySection() const
{
    using enum ReportOption;
    return Has(Offense) || Has(Defense) || Has(ServingPassing) || Has(GameUserDefined);
}

bool MatchFilter::AdmitsType(const QString& type) const
{
    const QString name = TrimBlanks(type);
    return types.isEmpty() || std::ranges::any_of(types, [&](const QString& chosen) { return SameText(chosen, name); });
}

QString MatchFilter::TypeList() const
{
    // Colons stand at both ends too, so a single type gives ":Season:".
    return types.isEmpty() ? QString("ALL") : QString(u':' + types.join(u':') + u':');
}

} // namespace volley
