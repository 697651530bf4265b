// A player file, <team>.<n>: a free first line, then seven lines for each match in which the player has stats.
#pragma once

#include "core/matches/stat_vector.h"

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace volley {

struct PlayerBlock {
    int matchNumber = 0;
    std::string_view header;
    SlotLines stats; ///< Lines that the block lacks are empty.
    bool cutShort = false;

    /// The match number as the header has it, blank included.
    QString NumberText() const;
};

/// A run of lines that stand where a block should begin.
struct StrayLines {
    std::string_view first;
    int blocksBefore = 0;
};

/// The file's bytes, indexed once. Its blocks are views, valid while the file is.
class PlayerFile {
public:
    PlayerFile() = default;
    explicit PlayerFile(QByteArray bytes);

    /// In the order of the file, which need not be that of the matches.
    const std::vector<PlayerBlock>& Blocks() const { return blocks_; }
    const std::vector<StrayLines>& Strays() const { return strays_; }

    const PlayerBlock* Find(int matchNumber) const;

    /// The file's bytes under a new first line, with the block of one match replaced or added, or without it when
    /// `stats` is null. The other blocks are copied, and completed; stray lines and blocks of no match are dropped.
    QByteArray Rewritten(const QString& firstLine, int matchNumber, const MatchStats* stats) const;

private:
    QByteArray bytes_;
    std::vector<PlayerBlock> blocks_;
    std::vector<StrayLines> strays_;
};

/// The seven lines of a block, as they are written today.
QByteArray FormatPlayerBlock(int matchNumber, const MatchStats& stats);

} // namespace volley
