// The dialog that brings players from another file into the Team Form, one at a time.
#pragma once

#include "controls/basics.h"
#include "controls/hints.h"
#include "controls/list_box.h"
#include "core/team/player_import.h"
#include "frame/shell.h"
#include "teamform/roster.h"

#include <QButtonGroup>
#include <QDialog>

#include <vector>

namespace volley {

/// Not modal. An import only hides it, so that it keeps its list; closing destroys it.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(Shell& shell, Roster& roster, QWidget* form);

signals:
    /// The player stands in the Team Form's boxes.
    void Imported();

private:
    QLayout* MakeFileRow();
    QLayout* MakeKindsAndButtons();
    QLayout* MakeList();
    QLayout* MakeFields();
    void Browse();
    void ShowFields();
    void Import();

    Shell& shell_;
    Roster& roster_;
    Panel* status_ = new Panel("lblStatus");
    Hints hints_;
    Panel* file_ = new Panel("lblOpenFile");
    QButtonGroup kinds_;
    ListBox* list_ = new ListBox("lstNewPlayers");
    std::vector<Label*> values_;
    Button* close_ = new Button(Indexed("cmdImport", 1), "Cancel");

    QString folder_;
    std::vector<Player> players_; ///< As read at Browse, one for each entry of the list.
};

} // namespace volley
