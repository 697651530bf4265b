/*
 * Builds the controls of one form page and ties them to the match shown. What the user enters goes
 * into the model through EditMatch, and Show, registered with Mirror, copies the model back into
 * the controls. The two drop-down lists are tied to their header fields by MakeValueList, so Show
 * leaves them alone. View hands the match's outside argument to a program that the user chooses
 * once and that is then remembered.
 */
#include "gameform/records/notes_page.h"

#include "controls/events.h"
#include "controls/text_box.h"
#include "core/settings/outside_program.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"
#include "gameform/records/value_list.h"

#include <QCheckBox>
#include <QRadioButton>

namespace volley {
namespace {

// The order ties buttons to venues: place 0 is Home and place 1 is Away, both in AddVenues and in
// Show. The array `venues_` has room for exactly these two.
constexpr std::array Venues{Venue::Home, Venue::Away};
// Both shapes end at the same lower edge, 140 + 206 = 182 + 164 = 346. The short one begins 42
// lower, which clears the View row that runs from 138 to 172.
constexpr QRect TallNotes(12, 140, 484, 206);
constexpr QRect ShortNotes(12, 182, 484, 164);
constexpr int FieldFont = 16;

Label* MakeFieldLabel(const QString& name, const QString& text)
{
    Label* label = MakeCaption(name, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

NotesPage::NotesPage(FormContext& form, MatchEditor& editor, Utilities& utilities, QWidget* page)
    : form_(form), model_(form.model), page_(page)
{
    AddVenues();
    scales_ = form.layout.Place(page, Make<QCheckBox>("chkNoScale", "Scale"), {420, 12, 76, 32});
    scales_->setChecked(true);
    scales_->setToolTip("allow form scaling");
    AddLocation(editor.Lists());
    AddOfficial(editor.Lists(), utilities);
    AddNotes();
    // Comes last because Show uses the controls that the Add methods create; before them the
    // pointers are null.
    form.Mirror([this] { Show(); });
}

bool NotesPage::AllowsScaling() const
{
    // The check box is the only place that holds this setting. It starts checked, and Show does
    // not touch it when another match appears.
    return scales_->isChecked();
}

void NotesPage::AddVenues()
{
    constexpr auto Hint = "Select H For Home Match or A for Away.  Double click to clear";
    for (int place = 0; const Venue venue : Venues) {
        QRadioButton* option = venues_[place] = form_.layout.Place(
            page_, Make<QRadioButton>(Indexed("OptHomeAway", place), venue == Venue::Home ? "Home" : "Away"),
            {140 + 110 * place, 12, 100, 32}, FieldFont);
        // Both may be off.
        option->setAutoExclusive(false);
        form_.hints.OnFocus(option, Hint);
        form_.hints.OnHover(option, Hint);
        // Uses `clicked`, which Qt does not emit for setChecked, so Show can set the buttons
        // without editing the match.
        QObject::connect(option, &QRadioButton::clicked, page_, [this, venue] { SetVenue(venue); });
        OnEvent(option, QEvent::MouseButtonDblClick, [this](QEvent& /*event*/) {
            // The first click of the pair has already set a venue. Unmarked equals neither entry
            // of Venues, so Show then turns both buttons off.
            SetVenue(Venue::Unmarked);
            return true;
        });
        ++place;
    }
}

void NotesPage::AddLocation(HeaderLists& lists)
{
    constexpr auto Hint = "Enter Field. Click down arrow for list.";
    Label* label = form_.layout.Place(page_, MakeFieldLabel("Label5_0", "Location"), {12, 54, 124, 34});
    ComboBox* list =
        form_.layout.Place(page_, MakeValueList(form_, lists, MatchList::Locations, &MatchHeader::location, "cmbField"),
                           {140, 54, 356, 34}, FieldFont);
    form_.Mark(Spot::Location, list);
    form_.hints.OnFocus(list, Hint);
    form_.hints.AlwaysOnHover(label, Hint);
    OnHover(label, [list] { list->showPopup(); });
    OnEnter(list, [this] { form_.Focus(Spot::Official); });
}

void NotesPage::AddOfficial(HeaderLists& lists, Utilities& utilities)
{
    // Made without text because the user can rename this stat; Show fills in the current name.
    officialLabel_ = form_.layout.Place(page_, MakeFieldLabel("lblWeather", {}), {12, 96, 124, 34});
    form_.hints.OnHover(officialLabel_, "Double click to redefine this userdefinable stat");
    // `utilities` is captured by reference and must outlive this label.
    OnDoubleClick(officialLabel_, Guarded(form_.window, [&utilities] { utilities.EditStatNames(); }));

    ComboBox* list = form_.layout.Place(
        page_, MakeValueList(form_, lists, MatchList::Officials, &MatchHeader::official, "cmbWeather"),
        {140, 96, 356, 34}, FieldFont);
    form_.Mark(Spot::Official, list);
    // Built anew for each focus, so that the hint follows a renamed label.
    form_.hints.OnFocus(list, [this] { return "Select " + officialLabel_->text() + ". Click down arrow for list."; });
    // When the bench does not take the focus, Enter leads to the save button if saving the match
    // is the next step, and otherwise to the match list.
    OnEnter(list, [this] {
        if (!form_.Focus(Spot::Bench))
            form_.Focus(model_.NextSave() == SaveStep::SaveMatch ? Spot::SaveButton : Spot::MatchList);
    });
}

void NotesPage::AddNotes()
{
    view_ = form_.layout.Place(page_, new Button("cmdPointry", "View"), {12, 138, 116, 34});
    QObject::connect(view_, &Button::clicked, page_, Guarded(form_.window, [this] { View(); }));
    argument_ = form_.layout.Place(page_, new TextBox("txtPointry"), {140, 138, 356, 34}, FieldFont);
    argument_->setEnabled(false);

    constexpr auto Hint = "Enter any notes about the game";
    notes_ = form_.layout.Place(page_, new NotesBox("txtNotes", WithoutSeparators()), TallNotes, FieldFont);
    form_.hints.OnFocus(notes_, Hint);
    form_.hints.OnHover(notes_, Hint);
    QObject::connect(notes_, &NotesBox::Changed, page_,
                     [this] { model_.EditMatch([this](Match& match) { match.notes = notes_->Text(); }); });
}

void NotesPage::Show()
{
    const Match& match = model_.Shown();
    for (std::size_t place = 0; place < Venues.size(); ++place)
        venues_[place]->setChecked(match.header.venue == Venues[place]);
    officialLabel_->setText(model_.StatNames().OfficialLabel());

    const bool viewable = !match.outsideArgument.isEmpty();
    SetShown(view_, viewable, notes_);
    argument_->setVisible(viewable);
    argument_->SetText(match.outsideArgument);
    form_.layout.Move(notes_, viewable ? ShortNotes : TallNotes);
    // Keeps SetText from reaching EditMatch through `Changed`, so that merely showing a match does
    // not count as editing its notes.
    const QSignalBlocker quiet(notes_);
    notes_->SetText(match.notes);
}

void NotesPage::SetVenue(Venue venue)
{
    model_.EditMatch([venue](Match& match) { match.header.venue = venue; });
}

void NotesPage::View()
{
    Workspace& workspace = form_.workspace;
    const auto start = [&](const QString& program) {
        return workspace.desktop.Start(program, {model_.Shown().outsideArgument});
    };
    // A stored program that starts ends the call here. If it fails to start, or no value was read
    // at all, the user picks a program, which is stored and started at once.
    const std::optional<QString> known = ReadOutsideProgram();
    if (known && !known->isEmpty() && start(*known))
        return;

    const std::optional<FileChoice> choice =
        ShowOpenDialog(form_.shell, {"Select Game Program File to Run", "*.exe", workspace.dialogFolder});
    // Cancelling leaves the stored program and the dialog folder unchanged.
    if (!choice)
        return;
    workspace.dialogFolder = choice->folder;
    WriteOutsideProgram(choice->Path());
    // Filling in an empty line only sets the program up for the next time.
    if (known != QString())
        std::ignore = start(choice->Path());
}

} // namespace volley
