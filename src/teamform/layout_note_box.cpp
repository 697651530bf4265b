#include "teamform/layout_note_box.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/team/layout_notes.h"
#include "frame/errors.h"

#include <utility>

namespace volley {

LayoutNoteBox::LayoutNoteBox(QString path) : NotesBox("txtPositionNotes"), path_(std::move(path))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlaceholderText("Notes");
}

bool LayoutNoteBox::CreateMissingFile()
{
    return !Exists(path_) && Attempt(this, [this] { CreateLines(path_, EmptyLayoutNotes()); });
}

void LayoutNoteBox::Load(int layout)
{
    layout_ = layout;
    stored_.clear();
    std::optional<QStringList> lines;
    readable_ = Attempt(this, [this, &lines] { lines = ReadLinesIfPresent(path_); });
    if (lines)
        stored_ = LayoutNote(*lines, layout_);
    due_ = lines.has_value();
    // Until a read succeeds, the box takes no typing that would replace the note that it could not show.
    setReadOnly(!readable_);
    setPlaceholderText(readable_ ? "Notes" : "This layout's note could not be read");
    SetText(stored_);
}

bool LayoutNoteBox::WriteBack()
{
    if (!readable_)
        return true;
    if (due_ || HasUnsavedText()) {
        Attempt(this, [this] {
            WriteLines(path_, WithLayoutNote(ReadLinesIfPresent(path_).value_or(EmptyLayoutNotes()), layout_, Text()));
            stored_ = Text();
        });
        due_ = false;
    }
    return !HasUnsavedText();
}

} // namespace volley
