// The right half of the Game Form: the heading, the four pages and the buttons that choose among them.
#pragma once

#include "gameform/records/match_editor.h"

#include <array>

namespace volley {

class PageArea {
public:
    PageArea(FormContext& form, MatchEditor& editor);

    /// The page's panel, 508 by 358 at the design size.
    QWidget* Sheet(Page page) const { return sheets_[static_cast<std::size_t>(page)]; }

    /// What a page button does. The chart shows only what is saved, so it saves the pending player first.
    void Choose(Page page);

    /// The chart words its own heading, which stays until another page is shown.
    QString Heading() const { return heading_->text(); }
    void SetHeading(const QString& text) { heading_->setText(text); }

private:
    void Show();

    FormContext& form_;
    MatchEditor& editor_;
    Panel* heading_;
    std::array<QWidget*, 4> sheets_{};
    std::array<Button*, 4> buttons_{};
};

} // namespace volley
