// The ten named report definitions, of which one is in use.
#pragma once

#include "core/files/file_error.h"
#include "core/stats/report_definition.h"

#include <QStringList>

#include <map>
#include <optional>

class QWidget;

namespace volley {

/// It tells the user of a new definition and of its own failures, in boxes over `parent`.
class DefinitionList {
public:
    /// Loads the first definition into `inUse`.
    explicit DefinitionList(ReportDefinition& inUse);

    /// Says, once, that the definition in use had no file yet, or that a file could not be read.
    void TellIfNew(QWidget* parent);

    const QStringList& Names() const { return names_; }
    int Position() const { return position_; }
    const QString& FileName() const { return fileName_; }

    /// Saves the definition in use, and loads another in its place.
    void SwitchTo(int position, QWidget* parent);

    /// The definition in use keeps its file.
    void Rename(const QString& name) { names_[position_] = name; }

    /// Saves the definition in use and the names. False when that failed.
    [[nodiscard]] bool Store(QWidget* parent) const;

private:
    void Load(const ReportDefinition& previous);
    bool Save(QWidget* parent) const;

    ReportDefinition& inUse_;
    QStringList names_;
    int position_ = 0;
    QString fileName_;
    bool untold_ = false;
    /// Files that were there but could not be read, with the definition shown in their place. They are left as they
    /// are, and only a change to that definition is worth a word.
    std::map<QString, std::pair<ErrorNumber, ReportDefinition>> unread_;
    std::optional<ErrorNumber> namesUnread_;
    std::optional<ErrorNumber> untoldFailure_;
};

} // namespace volley
