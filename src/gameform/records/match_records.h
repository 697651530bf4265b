// The match file as the Game Form reads and writes it, telling the user of any damage.
#pragma once

#include "core/matches/match_file.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace volley {

class MatchRecords {
public:
    /// `hold` runs before each rewrite, and throws when the team may not be written. A file made where none was
    /// replaces nothing, and needs none.
    MatchRecords(QString path, QWidget* window, std::function<void()> hold)
        : path_(std::move(path)), window_(window), hold_(std::move(hold))
    {
    }

    /// Reads the file, creating it when it is missing.
    void Open();

    /// As it was last read or written.
    const MatchFile& File() const { return file_; }
    QStringList Entries() const;

    Match Load(int number) const;

    /// Replaces a match, or appends the next one.
    void Store(int number, const Match& match, const MatchStats& totals);
    void Remove(int number);

private:
    MatchFile Reread(int number) const;
    void Write(MatchFile file);
    void WarnOfCutRecord(int number) const;

    QString path_;
    QWidget* window_;
    std::function<void()> hold_;
    MatchFile file_;
};

} // namespace volley
