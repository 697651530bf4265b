// The short labels that stand for line-up entries on the rotation dial.
#pragma once

#include <QStringList>

#include <optional>

namespace volley {

/// The jersey number after a blank, " 12"; for an entry without one, the initials.
QString ShortLabel(const QString& entry);

/// The place of the first entry that `label` stands for.
std::optional<int> FindByShortLabel(const QStringList& entries, const QString& label);

} // namespace volley
