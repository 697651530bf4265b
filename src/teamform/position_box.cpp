/*
 * Offers the positions read from a file, takes free text as well, and ends the loaded list with an
 * entry that adds a position. Choosing that entry asks for a name, confirms it and appends it to
 * the file. Load must have run before that, since it sets the path that AddPosition writes to.
 */
#include "teamform/position_box.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/team/position_list.h"
#include "core/text/fields.h"
#include "frame/errors.h"
#include "teamform/field_box.h"

#include <algorithm>

namespace volley {
namespace {

constexpr QLatin1StringView NewPosition("<New>");

} // namespace

PositionBox::PositionBox() : ComboBox("cmbPosition", WithoutSeparators())
{
    connect(this, &ComboBox::Changed, this, [this](const QString& text) {
        // "<New>" is never remembered, or a cancelled addition would put it back as the player's
        // position.
        if (text != NewPosition)
            former_ = text;
        emit Edited();
    });
    connect(this, &ComboBox::Chosen, this, [this] {
        if (currentText() == NewPosition)
            AddPosition();
        emit Edited();
    });

    DropDownOnFocus();
}

void PositionBox::Load(const QString& folder)
{
    path_ = PositionListPath(folder);
    std::optional<Found> found;
    // A look that fails is told as the failure that it is, rather than as a list that could not be made.
    if (!Attempt(this, [&] { found = Look(path_); }))
        return;
    try {
        if (!found)
            CreatePositionList(path_);
    } catch (const FileError&) {
        ShowMessage(this, "Could not create the file " + path_ + ". Please check disk path and write permissions");
        return;
    }
    Attempt(this, [this] { SetItems(ReadPositionList(path_) << NewPosition); });
}

void PositionBox::AddPosition()
{
    const std::optional<QString> answer = AskPosition();
    if (!answer || !AskOkCancel(this, "OK To Add " + *answer)) {
        SetText(former_);
        return;
    }
    // The list takes the position only when the file did, but the player gets it either way.
    if (Attempt(this, [&] { AppendLines(path_, {*answer}); }))
        addItem(TrimBlanks(*answer));
    SetText(TrimBlanks(*answer));
}

std::optional<QString> PositionBox::AskPosition()
{
    // An answer such as "Setter, left" is refused for its comma, and the question comes again.
    constexpr QStringView Forbidden = u"~,|";
    for (;;) {
        const QString answer = AskText(this, "Enter value for Position").value_or(QString());
        // A cancelled question and an empty answer both end the addition.
        if (answer.isEmpty())
            return std::nullopt;
        const auto symbol = std::ranges::find_if(Forbidden, [&](QChar each) { return answer.contains(each); });
        if (symbol == Forbidden.end())
            return answer;
        ShowMessage(this, QString("You cannot use the <%1> symbol").arg(*symbol), {"Warning"});
    }
}

} // namespace volley
