// One player's stats of one match, read from and written to the player file, telling the user of any damage.
#pragma once

#include "core/matches/player_file.h"
#include "gameform/form_context.h"

#include <optional>

namespace volley {

class PlayerRecord {
public:
    /// That of the player at `place` in the line-up of the match shown.
    PlayerRecord(const FormContext& form, int place);

    /// The player's label.
    const QString& Name() const { return name_; }

    /// Nothing when the player has no stats in this match, or after reporting that the file is missing or damaged.
    /// A file that is only out of reach throws as well: its stats must not be taken for none, and then be replaced.
    std::optional<MatchStats> Load() const;

    /// The file, to be rewritten. Nothing after reporting that it cannot be read, and offering to create a missing one.
    std::optional<PlayerFile> Open() const;

    /// Rewrites `file` with these stats, or with none for this match. False after reporting a failure.
    [[nodiscard]] bool Store(const PlayerFile& file, const MatchStats* stats) const;

private:
    void WarnOfRepairs(const PlayerFile& file) const;
    void Warn(const QString& text) const;

    const FormContext& form_;
    QString name_;
    QString path_;
    int match_;
};

} // namespace volley
