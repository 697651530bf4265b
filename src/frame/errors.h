// The error report, and the wrapper that keeps every failure from reaching Qt's event loop.
#pragma once

#include "core/files/file_error.h"

#include <QWidget>

#include <functional>

namespace volley {

QString ErrorText(ErrorNumber number);

/// `outcome`, when there is one, follows the error's text as a paragraph of its own and says what the failure left.
void ShowErrorMessage(QWidget* parent, ErrorNumber number, const QString& outcome = {});

/// The failure's report, as above; without an `outcome`, a change of several files that it left halfway is said to be
/// finished at the next opening of its folder.
void ShowErrorMessage(QWidget* parent, const FileError& error, const QString& outcome = {});

/// Says that there was no memory for a dialog.
void ShowDialogFailure(QWidget* parent, const QString& title);

/// Runs `command`, reporting a FileError or a lack of memory with `outcome` as it stands then, which the command may
/// change as it goes. False when it failed.
bool Attempt(QWidget* parent, const std::function<void()>& command, const QString& outcome = {});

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
