// The start screen, which offers the first steps and is also the About box.
#pragma once

#include "controls/basics.h"
#include "frame/team_commands.h"

namespace volley {

class StartScreen : public ChildWindow {
    Q_OBJECT

public:
    StartScreen(const Workspace& workspace, Shell& shell, TeamCommands& teams);

    void Load() override;
    void Appeared() override;
    void Print() override {}
    void ShowHint(const QString& /*text*/) override {}

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* Buttons();
    Button* MakeButton(const QString& name, const QString& caption, const std::function<void()>& command);
    void OpenPrevious();

    const Workspace& workspace_;
    Shell& shell_;
    TeamCommands& teams_;
    Button* previous_ = nullptr;
    Button* close_ = nullptr;
};

} // namespace volley
