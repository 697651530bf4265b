// The filter dialog, in which the coach edits the report definition and the match filter.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"
#include "statistics/definition_list.h"
#include "statistics/filter_panels.h"

#include <QDialog>

class QListWidget;

namespace volley {

class Panel;
class ReportBox;

/// Every change takes effect at once, whatever button ends the showing. It is kept, hidden, between showings.
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    enum class Outcome { Ok, Cancelled, Closed };

    FilterDialog(Workspace& workspace, Shell& shell, DefinitionList& definitions);

    /// Reads the lists anew and shows the dialog modally.
    Outcome Ask(const FilterRequest& request);
    /// Sets the dialog up as for a showing, without one.
    void Apply(const FilterRequest& request);
    void EnableOption(ReportOption option, bool enabled);

    /// As they were read for the last showing.
    const UserStatNames& StatNames() const { return context_.names; }

    void accept() override;

signals:
    void StatOrderWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* TypesArea();
    QLayout* Buttons();
    QWidget* Tabs();
    QLayout* ReportTab();
    QLayout* BreakdownBar();
    void ToggleAutoHelp();

    /// False when the stat names are missing, short or unreadable; each is told.
    [[nodiscard]] bool ReadStatNames();
    void ReadLists();
    void ListAttackTypes();

    Workspace& workspace_;
    Shell& shell_;
    Panel* status_;
    FilterContext context_;
    QListWidget* types_;
    ReportBox* reports_;
    ComboBox* attack_;
    bool closed_ = false;
};

} // namespace volley
