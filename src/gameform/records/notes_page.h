// The Notes page: home or away, location, official, notes, the outside program and the scaling switch.
#pragma once

#include "gameform/entry/utilities.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace volley {

class NotesBox;
class TextBox;

class NotesPage {
public:
    NotesPage(FormContext& form, MatchEditor& editor, Utilities& utilities, QWidget* page);

    bool AllowsScaling() const;

private:
    void AddVenues();
    void AddLocation(HeaderLists& lists);
    void AddOfficial(HeaderLists& lists, Utilities& utilities);
    void AddNotes();
    void Show();
    void SetVenue(Venue venue);
    void View();

    FormContext& form_;
    MatchModel& model_;
    QWidget* page_;
    std::array<QRadioButton*, 2> venues_{};
    QCheckBox* scales_ = nullptr;
    Label* officialLabel_ = nullptr;
    Button* view_ = nullptr;
    TextBox* argument_ = nullptr;
    NotesBox* notes_ = nullptr;
};

} // namespace volley
