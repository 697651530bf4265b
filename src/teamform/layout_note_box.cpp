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
    const bool read = Attempt(this, [&] {
        found = Look(path_).has_value();
        if (found)
            stored_ = LayoutNote(ReadLines(path_), layout_);
    });
    due_ = read && found;
    SetText(stored_);
}

bool LayoutNoteBox::WriteBack()
{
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
