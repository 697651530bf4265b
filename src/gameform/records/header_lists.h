// The four lists that the match header picks from, and the ways in which they and their files grow.
#pragma once

#include "core/matches/list_files.h"
#include "core/matches/match_file.h"
#include "gameform/form_context.h"

#include <map>

namespace volley {

/// The entry that asks for a new value. It is never stored.
constexpr QLatin1StringView NewEntry("<New>");

class HeaderLists {
public:
    explicit HeaderLists(FormContext& form) : form_(form) {}

    /// Reads the files, creating those that are missing, and adds the opponents of `matches` that the list lacks. A
    /// list that cannot be read shows what the form knows.
    void Load(const MatchFile& matches);

    QString Path(MatchList list) const { return ListPath(list, form_.files, form_.Options()); }
    const QStringList& Entries(MatchList list) { return entries_[list]; }

    /// What choosing `entry` yields: the entry itself, or the value that the user then adds for "<New>".
    QString Choose(MatchList list, const QString& entry);
    /// The first line of the file, which a new match starts with. Without one there is no location, and a type is asked
    /// for.
    const QString& FirstLine(MatchList list) { return firstLines_[list]; }
    QString FirstType() { return Choose(MatchList::Types, FirstLine(MatchList::Types)); }

    /// The names are on the list from now on, even if the file cannot be written; the file gets those that it lacks as
    /// it reads then.
    void AddOpponents(const QStringList& names);

private:
    QString AskValue(MatchList list) const;

    FormContext& form_;
    std::map<MatchList, QStringList> entries_;
    std::map<MatchList, QString> firstLines_;
};

} // namespace volley
