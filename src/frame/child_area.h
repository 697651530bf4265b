// The desk inside the main window: it makes, shows and closes the child windows and knows which one is current.
#pragma once

#include "frame/child_window.h"

#include <QMdiArea>

#include <functional>
#include <map>
#include <vector>

namespace volley {

class ChildArea : public QMdiArea {
    Q_OBJECT

public:
    using Factory = std::function<ChildWindow*()>;

    explicit ChildArea(QWidget* parent = nullptr);

    void Register(WindowId id, Factory make);

    ChildWindow* Child(WindowId id) const;
    QMdiSubWindow* FrameOf(WindowId id) const;
    ChildWindow& Load(WindowId id);
    void Show(WindowId id);
    bool Close(WindowId id);

    /// The window in front, whether or not the program is the active one.
    std::optional<WindowId> Current() const;
    /// The window that the toolbar and the menus serve: the current one, or the one behind the start screen.
    std::optional<WindowId> Working() const;
    ChildWindow* WorkingChild() const;

    void Cascade();
    /// Lines the minimised windows up along the bottom.
    void ArrangeIcons();

signals:
    /// A window has opened or closed, or another has become current.
    void Changed();
    /// After the window's own Unload.
    void Closed(volley::WindowId id);
    void Minimised(volley::WindowId id);

private:
    class Frame;

    Qt::WindowStates WorkingState() const;
    /// The windows are maximised together and restored together.
    void RestoreThoseBehind();
    void Place(Frame& frame);
    void MakeRoom(QSize needed);
    /// The windows that are shown, the one in front first.
    std::vector<WindowId> Stack() const;

    std::map<WindowId, Factory> factories_;
    std::map<WindowId, Frame*> frames_;
};

} // namespace volley
