/*
 * Keeps one report definition in memory and moves it to and from its file as the user switches.
 * Load fills the caller's definition, Save writes it back, and Store also writes the names. Read
 * failures are kept until TellIfNew can show them over a parent window, and a file that could not
 * be read is never written by Save.
 */
#include "statistics/definition_list.h"

#include "controls/messages.h"
#include "core/settings/definition_files.h"
#include "frame/errors.h"

#include <utility>

namespace volley {

DefinitionList::DefinitionList(ReportDefinition& inUse) : inUse_(inUse), names_(CompleteReportNames({}))
{
    try {
        names_ = ReadReportNames();
    } catch (const FileError& error) {
        namesUnread_ = untoldFailure_ = error.Number();
    }
    Load(FirstDefinition());
    // FilterDialog refuses a definition without any section, so the first one gets Offense.
    if (!inUse_.HasAnySection())
        inUse_.Set(ReportOption::Offense, true);
}

void DefinitionList::SwitchTo(int position, QWidget* parent)
{
    Save(parent);
    position_ = position;
    Load(inUse_);
    TellIfNew(parent);
}

bool DefinitionList::Store(QWidget* parent) const
{
    const bool saved = Save(parent);
    // Names that could not be read and still equal the default ones hold no change to lose. After
    // a rename, the read error is thrown again instead of writing over the file.
    if (namesUnread_ && names_ == CompleteReportNames({}))
        return saved;
    return Attempt(parent,
                   [this] {
                       if (namesUnread_)
                           throw FileError(*namesUnread_);
                       WriteReportNames(names_);
                   }) &&
           saved;
}

// `previous` may be inUse_ itself, so the result is built apart and assigned only at the end. The
// file name is fixed here, which is why a later Rename does not move the file.
void DefinitionList::Load(const ReportDefinition& previous)
{
    fileName_ = DefinitionFileName(position_, names_[position_]);
    LoadedDefinition loaded;
    try {
        loaded = LoadReportOptions(fileName_, previous);
    } catch (const FileError& error) {
        loaded = {ParseReportOptions({}, previous).definition};
        unread_.insert_or_assign(fileName_, std::pair(error.Number(), loaded.definition));
        untoldFailure_ = error.Number();
    }
    inUse_ = loaded.definition;
    untold_ = loaded.isNew;
}

void DefinitionList::TellIfNew(QWidget* parent)
{
    // Each exchange clears its note as it reads it, so that a message is shown once.
    if (const std::optional<ErrorNumber> failure = std::exchange(untoldFailure_, std::nullopt))
        ShowErrorMessage(parent, *failure);
    if (std::exchange(untold_, false)) {
        ShowMessage(parent,
                    "Creating new printout options for " + names_[position_] +
                        "\n\nAny stat selection changes will automatically will be saved to the selected report"
                        "\n\n10 different reports can now be stored",
                    {"Creating New Stat Report"});
    }
}

bool DefinitionList::Save(QWidget* parent) const
{
    const QString advice = "Problem writing default file." + fileName_ +
                           ".inf . Check disk and write permissions and try again otherwise you will have to re enter "
                           "your stat selections and stat order.";
    // For an unread file, an unchanged definition counts as saved. A changed one throws the stored
    // read error on each retry, until the user cancels and Save returns false.
    const auto unread = unread_.find(fileName_);
    if (unread != unread_.end() && unread->second.second == inUse_)
        return true;
    while (!Attempt(parent, [&] {
        if (unread != unread_.end())
            throw FileError(unread->second.first, fileName_);
        SaveReportOptions(fileName_, inUse_);
    })) {
        if (Ask(parent, advice, QMessageBox::Retry | QMessageBox::Cancel) != QMessageBox::Retry)
            return false;
    }
    return true;
}

} // namespace volley
