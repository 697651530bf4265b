/*
 * Keeps a row of clickable labels and a View Page menu in step, with one of each for every page. A
 * press on a label and a choice in the menu both just emit Chosen: the page is turned by whoever
 * listens, and SetCurrent then moves the highlight. SetTitles finds the menu entries by the names
 * that Menu gave them.
 */
#include "statviewer/page_tabs.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/sheet_tab.h"

#include <QHBoxLayout>

#include <algorithm>

namespace volley {
namespace {

QString EntryName(int page)
{
    return Indexed("mnuViewPage", page + 1);
}

QString UntitledEntry(int page)
{
    return "Page &" + QString::number(page + 1);
}

} // namespace

PageTabs::PageTabs(Menus& menus) : menus_(menus)
{
    setObjectName("imgTabs");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (int page = 0; page < MaxPages; ++page) {
        tabs_[page] = new Label(Indexed("lblTabs", page));
        tabs_[page]->setAlignment(Qt::AlignCenter);
        row->addWidget(tabs_[page]);
        // The page is captured by value, since the loop variable is gone by the time of a press.
        OnPress(tabs_[page], [this, page] { emit Chosen(page); });
    }
    row->addStretch();
    SetCurrent(0);
}

MenuItem PageTabs::Menu()
{
    std::vector<MenuItem> entries(MaxPages);
    for (int page = 0; page < MaxPages; ++page)
        entries[page] = {EntryName(page), UntitledEntry(page), [this, page] { emit Chosen(page); }};
    return Submenu("mnuView", "&View Page", entries);
}

void PageTabs::SetTitles(const Titles& titles)
{
    const bool any = std::ranges::any_of(titles, [](const auto& title) { return title.has_value(); });
    for (int page = 0; page < MaxPages; ++page) {
        const std::optional<QString>& title = titles[page];
        tabs_[page]->setText(title.value_or(QString()));
        tabs_[page]->setVisible(title.has_value());
        menus_[EntryName(page)].setText(title ? Literal(*title) : UntitledEntry(page));
        // Page 0 keeps its entry even without a title; the others are hidden.
        menus_[EntryName(page)].setVisible(title || page == 0);
    }
    setVisible(any);
    menus_["mnuView"].setVisible(any);
}

QString PageTabs::Title(int page) const
{
    return tabs_[page]->text();
}

void PageTabs::SetCurrent(int page)
{
    for (Label* tab : tabs_)
        tab->setStyleSheet(SheetTabLook(tab == tabs_[page]));
}

} // namespace volley
