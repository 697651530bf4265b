// The error report, and the wrapper that keeps every failure from reaching Qt's event loop.
#pragma once

#include "core/files/file_error.h"

#include <QWidget>

#include <functional>

namespace volley {

QString ErrorText(ErrorNumber number);

void ShowErrorMessage(QWidget* parent, ErrorNumber number);

/// Says that there was no memory for a dialog.
void ShowDialogFailure(QWidget* parent, const QString& title);

/// Runs `command`, reporting a FileError or a lack of memory. False when it failed.
bool Attempt(QWidget* parent, const std::function<void()>& command);

/// The lines of a file that need not exist: none when it is missing. One that is there but cannot be read has none
/// either, once its error number has been reported.
QStringList ReadLinesOrReport(QWidget* parent, const QString& path);

/// `command` as a slot or handler that cannot throw. Everything that the user starts and that touches a file or the
/// printer is connected through this: Guarded(this, [this] { Save(); }), or Guarded<int>(this, [this](int row) { ...
/// }).
template <typename... Arguments, typename Command>
auto Guarded(QWidget* parent, Command command)
{
    return [parent, command](Arguments... arguments) { Attempt(parent, [&] { command(arguments...); }); };
}

} // namespace volley
