// The desk inside the main window: it makes, shows and closes the child windows and knows which one is current.
#pragma once

#include "frame/child_window.h"

#include <QMdiArea>

#include <functional>
#include <map>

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

signals:
    /// A window has opened or closed, or another has become current.
    void Changed();
    /// After the window's own Unload.
    void Closed(volley::WindowId id);

private:
    class Frame;

    void Place(Frame& frame);

    std::map<WindowId, Factory> factories_;
    std::map<WindowId, Frame*> frames_;
};

} // namespace volley
