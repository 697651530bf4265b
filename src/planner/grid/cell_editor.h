// The box that lies over the current cell, with its spin button or pick list. Every key is written through at once.
#pragma once

#include "core/cell.h"

#include <QObject>
#include <QPoint>

class QKeyEvent;
class QLineEdit;

namespace volley {

class PickList;
class PlanSheets;
class Shell;
class Spin;
class TextBox;
struct Workspace;

class CellEditor : public QObject {
    Q_OBJECT

public:
    CellEditor(Workspace& workspace, Shell& shell, PlanSheets& sheets);

    /// Makes the current cell the selection, and starts editing it with all its text selected.
    void Place();
    /// Hides the editor and gives the sheet the focus.
    void PutAway();
    /// If it is shown, it goes to the current cell and shows its text. The selection and the focus stay where they are.
    void Follow();

    /// Takes over a character that was typed on the sheet. A digit starts the cell afresh.
    void Continue(QChar character);

    /// The editor was placed by a click on the sheet, and so may get the second half of a double click.
    void ExpectSecondClick() { awaitsSecondClick_ = true; }

signals:
    void DoubleClicked();
    void RightClicked(QPoint onScreen);
    /// From the bar that moves the row: +1 for up.
    void MoveBarStepped(int step);

private:
    void Watch(QWidget* surface);
    void Hide();
    bool IsShown() const;
    QLineEdit& Line() const;

    void Load();
    void ShowText(const QString& text);
    void WidenColumn();
    void Fit();
    void Write(const QString& text);
    void Step(int step);

    bool HandleKey(const QKeyEvent& event);
    void GoTo(Cell cell);
    void GoDown();
    void GoSideways(int step);

    Workspace& workspace_;
    PlanSheets& sheets_;
    TextBox* box_;
    Spin* spin_;
    PickList* list_;
    Spin* moveBar_;
    QWidget* marker_;
    Cell cell_;
    bool awaitsSecondClick_ = false;
};

} // namespace volley
