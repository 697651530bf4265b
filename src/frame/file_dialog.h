// The program's own file dialog.
#pragma once

#include <QString>

#include <optional>

namespace volley {

class Shell;

/// What is left empty has its usual value: "Open" or "Save As", "*.*", the current directory, the pattern.
struct FileRequest {
    QString title;
    QString pattern;
    QString folder;
    QString name;
};

struct FileChoice {
    QString folder; ///< Absolute, ending in a separator.
    QString name;   ///< Without any folder part; empty after Merge All.
    bool mergeAll = false;

    QString Path() const { return folder + name; }
};

/// Nothing when the dialog was cancelled. Merge All is offered for the pattern "*.lea".
std::optional<FileChoice> ShowOpenDialog(Shell& shell, const FileRequest& request);
std::optional<FileChoice> ShowSaveDialog(Shell& shell, const FileRequest& request);

} // namespace volley
