// The list of attack types, which chooses the type shown and renames it when typed over.
#pragma once

#include "gameform/records/match_editor.h"

namespace volley {

class ComboBox;

class AttackList {
public:
    /// `place` is that of the list; its caption goes above it.
    AttackList(FormContext& form, MatchEditor& editor, QWidget* page, QRect place);

    /// Reads the names into the model, completing a short file.
    void LoadNames();

private:
    void Show();
    void Leave();

    FormContext& form_;
    MatchModel& model_;
    ComboBox* list_;
    QStringList listed_;
    bool renaming_ = false;
    std::optional<QStringList> unstored_;
    std::optional<QStringList> unread_; ///< The factory names, shown while the file cannot be read.
};

} // namespace volley
