// The list of the ten reports: choosing an entry switches definitions, and typing over it renames the one in use.
#pragma once

#include "controls/combo_box.h"
#include "controls/hints.h"
#include "statistics/definition_list.h"

namespace volley {

class ReportBox : public ComboBox {
    Q_OBJECT

public:
    ReportBox(DefinitionList& definitions, Hints hints);

    /// Shows the names as they are, dropping whatever was typed.
    void ShowNames();

    /// Asks whether the name that was typed, if any, is to stand.
    void ConfirmRename();

signals:
    void Switched();

private:
    void SwitchTo(int position);

    DefinitionList& definitions_;
    Hints hints_;
    bool renaming_ = false;
};

} // namespace volley
