#include "gameform/records/value_list.h"

#include "core/text/fields.h"

namespace volley {

ComboBox* MakeValueList(FormContext& form, HeaderLists& lists, MatchList list, QString MatchHeader::*field,
                        const QString& name)
{
    // A comma would part the value in its list file; the opponent's field of a match record holds no "~" either.
    auto* box =
        new ComboBox(name, {.refused = (list == MatchList::Opponents ? FieldSeparators.toString() : "|") + u','});
    box->DropDownOnFocus();

    MatchModel& model = form.model;
    const auto enter = [&model, field](const QString& text) {
        model.EditMatch([&](Match& match) { match.header.*field = text; });
    };
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, enter);
    QObject::connect(box, &ComboBox::Chosen, box, [&model, &lists, list, box, enter](int index) {
        if (list == MatchList::Opponents)
            return enter(box->itemText(index));
        enter(lists.Choose(list, box->itemText(index)));
        model.SetNextSave(SaveStep::SaveMatch);
    });

    form.Mirror([&model, &lists, list, field, box] {
        // A list only ever grows.
        if (const QStringList& entries = lists.Entries(list); box->count() != entries.size())
            box->SetItems(entries);
        if (const QString& text = model.Header().*field; box->currentText() != text || !box->hasFocus())
            box->SetText(text);
    });
    return box;
}

} // namespace volley
