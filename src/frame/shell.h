// The main window as the other windows know it: the one way in which they reach each other.
#pragma once

#include "controls/hints.h"
#include "frame/child_window.h"
#include "frame/services.h"

#include <QDate>

class QComboBox;

namespace volley {

class ProgressWindow;

class Shell {
public:
    enum class Edit { Print, Copy, Cut, Paste };

    virtual ~Shell() = default;

    /// The owner of dialogs.
    virtual QWidget* Widget() = 0;
    virtual QDate Today() const = 0;
    virtual ProgressWindow& Status() = 0;
    virtual StatisticsService& Statistics() = 0;
    virtual PrintService& Printing() = 0;
    /// The toolbar's list of plan types, which the planner fills and follows.
    virtual QComboBox& PlanTypes() = 0;

    /// The window if it is open, be it hidden or minimised.
    virtual ChildWindow* Child(WindowId id) const = 0;
    /// The window, made and loaded if need be, but not shown.
    virtual ChildWindow& LoadChild(WindowId id) = 0;
    /// Brings the window forward, loading it if need be.
    virtual void Show(WindowId id) = 0;
    /// Does what the window's switcher ribbon does, refusals included.
    virtual void SwitchTo(WindowId id) = 0;
    /// True when the window is not open afterwards. It is destroyed later, so a window may close itself.
    virtual bool Close(WindowId id) = 0;
    virtual std::optional<WindowId> Current() const = 0;

    /// What the toolbar's ribbons do.
    virtual void Run(Edit command) = 0;
    virtual void RunFilter() = 0;
    virtual void ShowAboutBox() = 0;

    virtual bool AutoHelp() const = 0;
    virtual void SetAutoHelp(bool on) = 0;

    bool IsOpen(WindowId id) const { return Child(id) != nullptr; }

    template <typename Window>
    Window* Find() const
    {
        return static_cast<Window*>(Child(Window::Id));
    }

    template <typename Window>
    Window& Load()
    {
        return static_cast<Window&>(LoadChild(Window::Id));
    }

    /// Loads a report page file into the Stat Viewer and brings that forward.
    void ShowReport(const QString& path)
    {
        Load<ViewerWindow>().LoadStatFile(path);
        Show(WindowId::StatViewer);
    }

    /// Hints that follow Auto Help and go to the status line of `window`.
    Hints HintsFor(ChildWindow& window) const
    {
        return {[this] { return AutoHelp(); }, [&window](const QString& text) { window.ShowHint(text); }};
    }
};

} // namespace volley
