// The match file, <team>.GAM: nine lines for each match.
#pragma once

#include "core/matches/match.h"

#include <QByteArray>

#include <string_view>
#include <vector>

namespace volley {

/// The file's bytes, indexed once. Matches are numbered from 1 by their place; only what is asked for is parsed.
class MatchFile {
public:
    MatchFile() = default;
    explicit MatchFile(QByteArray bytes);

    /// A missing file holds no matches.
    static MatchFile Read(const QString& path);

    /// Reads only the header lines, of a file that must exist. For looking at: every other line is left empty.
    static MatchFile ReadHeaders(const QString& path);

    /// A last record that is cut short counts; its missing lines read as empty.
    int Count() const;
    bool IsCutShort() const;

    /// Whether the header line reaches as far as the match type. Fields that a header lacks read as empty.
    bool HasWholeHeader(int number) const;
    MatchHeader Header(int number) const;
    Match Record(int number) const;

    /// The team's totals, valid while this file is.
    SlotLines Totals(int number) const;

    /// The file with match `number` replaced, or appended when it is Count() + 1. Other records are copied as they are.
    MatchFile With(int number, const Match& match, const MatchStats& totals) const;
    MatchFile Without(int number) const;

    const QByteArray& Bytes() const { return bytes_; }

private:
    std::string_view Line(int number, int line) const;
    MatchFile Spliced(int number, const QByteArray& record) const;

    QByteArray bytes_;
    std::vector<std::string_view> lines_; ///< Into bytes_, whose data every copy shares and none changes.
};

} // namespace volley
