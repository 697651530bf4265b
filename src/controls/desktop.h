// The world outside the program: the clock, pauses, the beep and other programs. Tests put their own in its place.
#pragma once

#include <QDate>
#include <QStringList>
#include <QUrl>

#include <chrono>

namespace volley {

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual QDate Today() const;

    /// Holds the program still, taking no input, so that what has just been repainted can be seen.
    virtual void Pause(std::chrono::milliseconds length);

    /// Returns at once.
    virtual void Beep();

    /// Starts a program directly, never through a shell, and does not wait for it.
    [[nodiscard]] virtual bool Start(const QString& program, const QStringList& arguments);

    /// Hands a web page or a document to whatever the user opens such things with.
    [[nodiscard]] virtual bool Open(const QUrl& address);
};

} // namespace volley
