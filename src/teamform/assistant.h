// The step-by-step assistant that shows a new user round the Team Form.
#pragma once

#include "controls/basics.h"
#include "controls/desktop.h"
#include "frame/shell.h"
#include "teamform/assistant_steps.h"

#include <QWidget>

namespace volley {

class Assistant : public QWidget {
    Q_OBJECT

public:
    /// It points at the controls of `form`, and takes the place of `notes` while it is shown.
    Assistant(Desktop& desktop, Shell& shell, ChildWindow& form, QWidget& notes);

    Button& HelpButton() const { return *help_; }

    /// Shows the Help button, blinking.
    void Introduce();

    /// Shows the assistant; or its next step, when it is shown already.
    void Start();

    /// Goes on to the next step, if the assistant is shown. Tells whether it is.
    bool Advance();

    void Cancel();

private:
    void Back();
    void ShowStep(int number);
    void DrawTheEye(const AssistantStep& step);
    QWidget* Control(const QString& name) const { return form_.findChild<QWidget*>(name); }

    Desktop& desktop_;
    Shell& shell_;
    QWidget& form_;
    QWidget& notes_;
    Button* help_ = new Button("cmdHelp", "Help");
    Label* text_ = new Label("txtHelp", "Enter to load help....");
    Button* next_ = new Button(Indexed("cmdHelpNext", 1), "&Next");
    int nextStep_ = 0;
};

} // namespace volley
