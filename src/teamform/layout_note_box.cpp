#include "teamform/layout_note_box.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/team/layout_notes.h"
#include "frame/errors.h"

#include <utility>

namespace volley {

LayoutNoteBox::LayoutNoteBox(QString path, std::function<void()> hold)
    : NotesBox("txtPositionNotes"), path_(std::move(path)), hold_(std::move(hold))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlaceholderText("Notes");
}

bool LayoutNoteBox::CreateMissingFile()
{
    bool created = false;
    Attempt(this, [&] {
        if (!Look(path_)) {
            CreateLines(path_, EmptyLayoutNotes());
            created = true;
        }
    });
    return created;
}

void LayoutNoteBox::Load(int layout)
{
    layout_ = layout;
    stored_.clear();
    bool found = false;
    readable_ = Attempt(this, [&] {
        found = Look(path_).has_value();
        if (found)
            stored_ = LayoutNote(ReadLines(path_), layout_);
    });
    due_ = readable_ && found;
    // Until a read succeeds, the box takes no typing that would replace the note that it could not show.
    setReadOnly(!readable_);
    setPlaceholderText(readable_ ? "Notes" : "This layout's note could not be read");
    // Qt repaints an empty box only when its placeholder comes or goes, not when it changes.
    viewport()->update();
    SetText(stored_);
}

bool LayoutNoteBox::WriteBack()
{
    if (!readable_)
        return true;
    if (due_ || HasUnsavedText()) {
        Attempt(this, [this] {
            hold_();
            WriteLines(path_, WithLayoutNote(ReadLinesIfPresent(path_).value_or(EmptyLayoutNotes()), layout_, Text()));
            stored_ = Text();
        });
        due_ = false;
    }
    return !HasUnsavedText();
}

} // namespace volley
