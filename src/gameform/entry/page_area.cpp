/*
 * Lays four sheets over one another and shows the one that the model names as current. A tab's
 * click goes to Choose, which asks the model for the page; Show reads the page back and sets tabs,
 * sheets and heading from it, so the model alone decides what is seen.
 */
#include "gameform/entry/page_area.h"

#include "controls/look.h"

namespace volley {
namespace {

struct PageDesign {
    Page page;
    const char* name;
    const char* caption;
    const char* picture;
    const char* hint;
};

// Sheets and tabs are stored in the order of these rows but looked up by the value of Page, so
// each row must stand at its page's own index.
constexpr std::array<PageDesign, 4> Pages{{
    {Page::Basic, "pctStats", "Basic", "ball", "Click for player stats"},
    {Page::Game, "pctFielding", "Game", "page-game", "Click for player game stats and user defined stats"},
    {Page::Chart, "pctPitching", "Stats", "page-chart", "Click for game stat summary"},
    {Page::Notes, "pctNotes", "Notes", "page-notes", "Click to display game notes"},
}};

} // namespace

PageArea::PageArea(FormContext& form, MatchEditor& editor)
    : form_(form), editor_(editor),
      heading_(form.layout.Place(form.window, MakeTitle("lblStats"), {484, 114, 508, 28}, 16))
{
    SetColours(*heading_, Qt::white, colours::Accent);
    for (int place = 0; const PageDesign& design : Pages) {
        sheets_[place] = form.layout.Place(form.window, MakeSheet(design.name), {484, 142, 508, 358});
        // Tabs start 128 apart and are 124 wide, so the last spans 868 to 992 and ends flush with
        // the sheets.
        Button* button = buttons_[place] =
            form.layout.Place(form.window, MakeTab(Indexed("GroupPush3D1", place), design.caption),
                              {484 + 128 * place, 504, 124, 44}, 15);
        button->setIcon(Picture(design.picture));
        form.hints.OnHover(button, design.hint);
        QObject::connect(button, &Button::clicked, form.window, [this, page = design.page] { Choose(page); });
        ++place;
    }
    form.Mirror([this] { Show(); });
}

void PageArea::Choose(Page page)
{
    // If the save is refused, ShowPage is not reached and the model keeps its page.
    if (page == Page::Chart && !editor_.SavePlayer())
        return;
    form_.model.ShowPage(page);
    buttons_[static_cast<std::size_t>(page)]->setFocus();
}

void PageArea::Show()
{
    const MatchModel& model = form_.model;
    const Page shown = model.ShownPage();
    Button* button = buttons_[static_cast<std::size_t>(shown)];
    // A click toggles a checkable button by itself, so the state of each tab is set again from the
    // model.
    for (Button* each : buttons_)
        each->setChecked(each == button);
    for (const PageDesign& design : Pages)
        SetShown(Sheet(design.page), design.page == shown, button);

    if (shown == Page::Notes)
        SetHeading("Game Notes vs " + model.Header().opponent);
    else if (shown != Page::Chart)
        SetHeading(model.Heading());
}

} // namespace volley
