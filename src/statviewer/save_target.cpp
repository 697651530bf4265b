/*
 * Asks for the file to save to, in a loop that carries the last folder and name into the next
 * dialog. A stats file name, a failed look at the disk and a refusal to overwrite ask again, while
 * an empty or malformed name ends the asking without a target, as closing the dialog does.
 */
#include "statviewer/save_target.h"

#include "controls/messages.h"
#include "core/files/paths.h"
#include "core/reports/exports.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"

#include <QRegularExpression>

namespace volley {
namespace {

QString ProposedName(SaveForm form, const Workspace& workspace)
{
    switch (form) {
    case SaveForm::Text: return "report1.txt";
    case SaveForm::CommaDelimited: return "report1.csv";
    case SaveForm::Html: return "stats.htm";
    case SaveForm::Roster: return (workspace.open ? workspace.open->files.TeamBaseName() : "roster") + ".ros";
    case SaveForm::Report: break;
    }
    return "report1.sts";
}

/// Yes replaces the file and No adds to it.
Answer AskAboutExisting(QWidget* parent, const QString& name, SaveForm form)
{
    const QString exists = name + " already exists \r\r";
    // These two forms offer no appending, so OK counts as Yes and No cannot come back.
    if (form == SaveForm::Report || form == SaveForm::Roster)
        return AskOkCancel(parent, exists + "OK to Replace") ? Answer::Yes : Answer::Cancel;
    return AskYesNoCancel(parent, exists + "<Yes> to Replace\r<No> to Append\r<Cancel> to enter a different filename");
}

} // namespace

std::optional<SaveTarget> AskSaveTarget(const ViewerContext& context, SaveForm form)
{
    static const QRegularExpression forbidden(R"([*?"<>|])");
    // A reference into the workspace, so the chosen folder is remembered even when no target comes
    // of it.
    QString& folder = context.workspace.dialogFolder;
    QString name = ProposedName(form, context.workspace);
    // "report1.csv" gives "*.csv". That same text coming back as the name counts as no name at
    // all.
    const QString pattern = "*." + name.section(u'.', -1);

    while (const auto choice = ShowSaveDialog(context.shell, {"Save a New Stat File", pattern, folder, name})) {
        folder = choice->folder;
        name = choice->name;
        if (name.isEmpty() || name == pattern) {
            ShowMessage(context.window, "Please enter a valid file name for saving");
            break;
        }
        if (name.contains(forbidden)) {
            ShowMessage(context.window, "Bad file name ");
            break;
        }
        if (IsStatsFileName(name)) {
            ShowMessage(context.window,
                        "You cannot use numeric file extentions or <.GAM> since you could overwrite existing stats",
                        {"Warning"});
            continue;
        }
        // A look that fails is told, and asks again, rather than replace a file that may be there without a word.
        std::optional<Found> existing;
        if (!Attempt(context.window, [&] { existing = Look(choice->Path()); }))
            continue;
        const Answer answer = existing ? AskAboutExisting(context.window, name, form) : Answer::Yes;
        // Only No means append; a file that does not exist yet was given Yes above.
        if (answer != Answer::Cancel)
            return SaveTarget{choice->Path(), answer == Answer::No};
    }
    return std::nullopt;
}

} // namespace volley
