// The windows inside the main window, and what the frame and the other windows can ask of each.
#pragma once

#include "frame/menus.h"

#include <QFont>
#include <QWidget>

#include <optional>

namespace volley {

class Grid;

/// Each exists at most once: it is made on first use and is gone when it has closed.
enum class WindowId { Planner, TeamForm, GameForm, StatViewer, GraphViewer, StartScreen };

/// What the toolbar can ask of whichever window is current. A constructor builds controls and nothing else: files and
/// messages wait for Load. A FileError from any of these is reported by whoever called.
class ChildWindow : public QWidget {
public:
    /// Runs once, when the window has its frame but is not yet shown.
    virtual void Load() {}
    /// Runs once, when it has first been shown and is current: the place to set the focus.
    virtual void Appeared() {}

    virtual void Save() {}
    virtual void Print() = 0;
    /// False leaves the copying to the control that has the focus.
    virtual bool Copy() { return false; }
    virtual void ShowHint(const QString& text) = 0;

    /// False when the user, or unsaved work, keeps the window open.
    [[nodiscard]] virtual bool ConfirmClose() { return true; }
    /// Runs when the closing is certain and the window no longer counts as open.
    virtual void Unload() {}

    /// These replace the main window's menus while this window is current, unless there are none.
    const Menus& OwnMenus() const { return menus_; }

protected:
    Menus menus_{this};
};

/// It shows Workspace::open, and closing it closes the team.
class TeamWindow : public ChildWindow {
public:
    static constexpr WindowId Id = WindowId::TeamForm;

    /// Counts the record from the match file anew and shows it.
    virtual void CalcTeamRecord() = 0;
    virtual bool HasPlayers() const = 0;
    virtual bool ShowsCourt() const = 0;
    virtual void FocusRoster() = 0;
};

/// While it is open, the Team Form saves and deletes nothing.
class GameWindow : public ChildWindow {
public:
    static constexpr WindowId Id = WindowId::GameForm;

    /// Whether the match shown has changes that are not in the match file.
    virtual bool HasPendingMatch() const = 0;
};

/// A text of the report with its formatting.
struct StyledText {
    QString text; ///< Its lines are parted by "\n".
    QFont font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ViewerWindow : public ChildWindow {
public:
    static constexpr WindowId Id = WindowId::StatViewer;

    /// Loads a report page file, reporting its own failures. The caller shows the window afterwards.
    virtual void LoadStatFile(const QString& path) = 0;

    /// The player whose report is shown, or else "TEAM".
    virtual QString Subject() const = 0;
    /// The file on view; empty when the report has none.
    virtual QString Path() const = 0;

    virtual Grid& ReportGrid() = 0;
    virtual StyledText Heading() const = 0;
    /// Nothing while the key is hidden.
    virtual std::optional<StyledText> Key() const = 0;
    virtual void ShowKey(bool shown) = 0;
    /// The room on either side of a fitted cell's text, in twips.
    virtual int CellPadding() const = 0;

    /// The heading chosen in the sort box, if any.
    virtual std::optional<QString> SortHeading() const = 0;
    /// Chooses a column in the sort box, which sorts by it.
    virtual void SortBy(int column) = 0;
};

class GraphWindow : public ChildWindow {
public:
    static constexpr WindowId Id = WindowId::GraphViewer;

    /// Charts the column selected in the Stat Viewer, with `heading` in the column box.
    virtual void ShowChart(const QString& heading) = 0;
};

} // namespace volley
