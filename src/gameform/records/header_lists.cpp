#include "gameform/records/header_lists.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/fields.h"
#include "frame/errors.h"

namespace volley {

void HeaderLists::Load(const MatchFile& matches)
{
    for (const MatchList list : {MatchList::Opponents, MatchList::Types, MatchList::Locations, MatchList::Officials}) {
        Attempt(form_.window, [&] {
            // A look that fails is told as the failure that it is; a file that is there is never made anew.
            if (!Look(Path(list)))
                CreateLines(Path(list), FactoryList(list));
            QStringList values = ReadList(Path(list));
            // The first line is what a new match starts with, blank or not; a blank line is nothing to choose.
            firstLines_[list] = values.value(0, list == MatchList::Types ? QString(NewEntry) : QString());
            values.removeAll(QString());
            entries_[list] = values;
        });
        if (list != MatchList::Opponents)
            entries_[list] << NewEntry;
    }

    QStringList unlisted;
    for (int number = 1; number <= matches.Count(); ++number) {
        const QString name = TrimBlanks(matches.Header(number).opponent);
        if (!name.isEmpty() && !Entries(MatchList::Opponents).contains(name) && !unlisted.contains(name))
            unlisted << name;
    }
    AddOpponents(unlisted);
}

QString HeaderLists::Choose(MatchList list, const QString& entry)
{
    if (entry != NewEntry)
        return entry;
    const QString value = AskValue(list);
    if (value.isEmpty() || !AskOkCancel(form_.window, "OK To Add " + value) ||
        !Attempt(form_.window, [&] { AppendLines(Path(list), {value}); }))
        return entry;
    return entries_[list].emplace_back(TrimBlanks(value));
}

void HeaderLists::AddOpponents(const QStringList& names)
{
    QStringList& opponents = entries_[MatchList::Opponents];
    opponents << names;
    opponents.sort(Qt::CaseInsensitive);
    try {
        if (!names.isEmpty())
            AppendMissing(Path(MatchList::Opponents), names);
    } catch (const FileError&) {
        // The match file keeps the name, and brings it back to the list at the next opening. A list that could not be
        // read is not taken for empty: only what it lacks when it reads again is added.
    }
}

QString HeaderLists::AskValue(MatchList list) const
{
    const QString prompt = list == MatchList::Types ? "Enter Game Type"
                           : list == MatchList::Locations
                               ? "Enter Match Location"
                               : "Enter value for " + form_.model.StatNames().OfficialLabel();
    for (;;) {
        QString value = AskText(form_.window, prompt).value_or(QString());
        if (value.contains(u'|'))
            ShowMessage(form_.window, "You cannot use the <|> symbol", {"Warning"});
        else if (value.contains(u','))
            ShowMessage(form_.window, "You cannot use the <,> character", {"Warning"});
        else
            return value;
    }
}

} // namespace volley
