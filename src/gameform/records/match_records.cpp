/*
 * Keeps a copy of one match file in memory and rewrites the whole file for each change. Open fills
 * the copy, and the const lookups answer from it without reading the disk. Store and Remove begin
 * with a fresh read through Reread, change that, and let Write replace both the file and the copy.
 */
#include "gameform/records/match_records.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/numbers.h"

namespace volley {

void MatchRecords::Open()
{
    if (!Look(path_)) {
        ShowMessage(window_, "Creating a New Game file " + path_);
        CreateLines(path_, {});
    }
    file_ = MatchFile(ReadBytes(path_));
    if (file_.IsCutShort())
        ShowMessage(window_, "Problem with file " + path_);
}

QStringList MatchRecords::Entries() const
{
    QStringList entries;
    for (int number = 1; number <= file_.Count(); ++number)
        entries << QString::number(number) + ": " + file_.Header(number).opponent;
    return entries;
}

Match MatchRecords::Load(int number) const
{
    // The cut is taken to lie in the last record, so earlier matches load without a warning.
    if (file_.IsCutShort() && number == file_.Count())
        WarnOfCutRecord(number);
    return file_.Record(number);
}

void MatchRecords::Store(int number, const Match& match, const MatchStats& totals)
{
    Write(Reread(number).With(number, match, totals));
}

void MatchRecords::Remove(int number)
{
    Write(Reread(number).Without(number));
}

/// The file as it is now, so that a rewrite loses nothing that has been put there meanwhile.
MatchFile MatchRecords::Reread(int number) const
{
    // With 5 matches held, number 6 appends, and the disk must then hold exactly 5. Number 3
    // replaces, and 3 or more on disk will do.
    const bool appends = number > file_.Count();
    MatchFile file = appends ? MatchFile::Read(path_) : MatchFile(ReadBytes(path_));
    // Under any other number the match would part from its players' stats.
    if (appends ? file.Count() != number - 1 : file.Count() < number)
        throw FileError(ErrorNumber::PastEndOfFile, path_);
    if (file.IsCutShort())
        WarnOfCutRecord(file.Count());
    return file;
}

void MatchRecords::Write(MatchFile file)
{
    // Comes first because it may throw, which leaves the file and the copy as they were.
    hold_();
    WriteBytes(path_, file.Bytes());
    file_ = std::move(file);
}

void MatchRecords::WarnOfCutRecord(int number) const
{
    ShowMessage(window_, "Problem with file " + path_ + " for game " + SignedNumber(number) +
                             " To repair please select that game and change any stat to force game to be resaved");
}

} // namespace volley
