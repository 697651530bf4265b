// The main window's toolbar: its ribbons, their hints, and the switch for Auto Help.
#pragma once

#include "controls/basics.h"
#include "controls/combo_box.h"
#include "controls/ribbon.h"
#include "frame/form_switcher.h"
#include "frame/team_commands.h"

#include <QHBoxLayout>

#include <map>

namespace volley {

class Toolbar : public QWidget {
    Q_OBJECT

public:
    Toolbar(Workspace& workspace, Shell& shell, ChildArea& area, TeamCommands& teams, FormSwitcher& switcher);

    QComboBox& PlanTypes() const { return *planTypes_; }

    void SetAutoHelp(bool on);
    /// As SetAutoHelp; but with no team to give help on, it also says how to get one.
    void PressAutoHelp(bool on);

    /// Follows the open team, the open windows and the printer.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddTeamRibbons(TeamCommands& teams);
    void AddEditRibbons();
    void AddHelpRibbon();
    void AddSwitcher();
    void AddGap();
    Ribbon* Add(const QString& name, const QString& picture, const QString& toolTip, const Hints::Text& hint,
                const std::function<void()>& command);

    void ShowHint(const QString& text, bool alsoInGraph = false);
    QString PrintHint() const;
    QString CopyHint() const;

    Workspace& workspace_;
    Shell& shell_;
    ChildArea& area_;

    QHBoxLayout* row_ = new QHBoxLayout(this);
    Ribbon* open_ = nullptr;
    Ribbon* save_ = nullptr;
    Ribbon* print_ = nullptr;
    Ribbon* help_ = nullptr;
    Ribbon* filter_ = nullptr;
    std::map<WindowId, Ribbon*> switches_;
    Panel* form_ = new Panel("lblForm");
    ComboBox* planTypes_ = new ComboBox("cmbType");
    bool hadTeam_ = false;
};

} // namespace volley
