// The boxes that show one player's details.
#pragma once

#include "controls/hints.h"
#include "controls/text_box.h"
#include "core/team/team.h"
#include "teamform/position_box.h"

#include <QBoxLayout>
#include <QWidget>

#include <vector>

namespace volley {

/// An edit stays in the boxes; the roster takes it into the team when the player is saved.
class PlayerFields : public QWidget {
    Q_OBJECT

public:
    explicit PlayerFields(const Hints& hints);

    /// Gives the assistant the place of the notes, and its button the corner above them.
    void AddAssistant(QWidget* assistant, QWidget* button);

    /// In the order in which Enter walks through them. The notes are not among them.
    const QWidgetList& Boxes() const { return chain_; }
    NotesBox& Notes() const { return *notes_; }
    PositionBox& Position() const { return *position_; }

    void Show(const Player& player);

    /// The player as the boxes hold it, without a file number.
    Player Entered() const;

    void FocusName() { chain_.first()->setFocus(); }

signals:
    /// Comes for Show too.
    void Edited();

private:
    struct Field {
        TextBox* box;
        QString Player::*value;
    };

    QLayout* MakeDetails(const Hints& hints);
    QWidget* MakePosition(const Hints& hints);
    QLayout* MakeNotes(const Hints& hints);

    std::vector<Field> fields_;
    QWidgetList chain_;
    PositionBox* position_ = new PositionBox;
    NotesBox* notes_;
    QHBoxLayout* notesHeading_ = new QHBoxLayout;
    QVBoxLayout* notesColumn_ = new QVBoxLayout;
};

} // namespace volley
