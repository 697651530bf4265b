// The note of the court layout on view, kept in the team's position notes file.
#pragma once

#include "controls/text_box.h"

#include <functional>

namespace volley {

class LayoutNoteBox : public NotesBox {
    Q_OBJECT

public:
    /// `hold` runs before each rewrite of the file, and throws when the team may not be written.
    LayoutNoteBox(QString path, std::function<void()> hold);

    /// Creates the file if it is missing, and tells whether it did. Like the two below, it reports its own failure.
    bool CreateMissingFile();

    void Load(int layout);

    /// False when typed text could not be stored; it then stays in the box.
    bool WriteBack();

    bool HasUnsavedText() const { return readable_ && Text() != stored_; }

private:
    QString path_;
    std::function<void()> hold_;
    int layout_ = 0;
    QString stored_;
    bool due_ = false; ///< Read and not yet written back. An empty box never replaces a note that could not be read.
    bool readable_ = true; ///< False while the note on view is one that could not be read: it is then not written.
};

} // namespace volley
