/*
 * Shows the lines of a file in a modal editor and writes them back on Save. NameBoxes or TextPanel
 * builds the body, depending on the mode, and leaves in `lines_` a function that collects the
 * edited lines, so that Save needs no knowledge of the mode. Save and Reset both go through
 * Finish, which accepts the dialog after a successful change.
 */
#include "statistics/file_editor.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "core/files/files.h"
#include "core/text/fields.h"
#include "frame/errors.h"
#include "statistics/stat_colours.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace volley {
namespace {

/// The line of the file that each box edits, down the left column and then down the right one.
constexpr std::array<int, 16> BoxLines{1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16};
// Places 0 to 10 fill the left column and 11 to 15 the first five rows of the right one, which
// leaves room for the note below them.
constexpr int LeftRows = 11;
/// So many names have a meaning from the factory, which is shown beside their boxes.
constexpr int MeaningfulNames = 8;
constexpr QColor BoxGrey(0xc0, 0xc0, 0xc0);

Label* FactoryLabel(const QString& name, const QString& text)
{
    auto* label = new Label(name, text);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    SetColours(*label, colours::Alert);
    return label;
}

/// A name box as the dialog shows it: gray, without a border of its own, in a sunken panel.
QFrame* InPanel(const QString& name, TextBox* box)
{
    box->setFrame(false);
    SetColours(*box, DarkRed, BoxGrey);
    auto* panel = Make<QFrame>(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetColours(*panel, {}, BoxGrey);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->addWidget(box);
    return panel;
}

} // namespace

FileEditor::FileEditor(Mode mode, const QString& path, const QStringList& lines, QWidget* parent, const EntryRule& rule)
    : QDialog(parent), path_(path)
{
    setObjectName("frmDefault");
    setWindowTitle(path);

    auto* layout = new QVBoxLayout(this);
    // This call also sets `lines_`, without which Save would have nothing to call.
    layout->addWidget(mode == Mode::StatNames ? NameBoxes(lines) : TextPanel(lines, rule), 1);

    auto* save = new Button("cmdOk_1", "&Save");
    auto* cancel = new Button("cmdOk_2", "&Cancel");
    auto* reset = new Button("cmdOk_3", "&Reset");
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    for (Button* button : {save, cancel, reset})
        buttons->addWidget(button);
    reset->setVisible(mode == Mode::Headings);
    setFixedSize(sizeHint().expandedTo(PixelSize(7620, 6180)));

    // The lines are collected inside the change, when Save is clicked, so they are the edited ones
    // and not those passed in.
    connect(save, &Button::clicked, this, [this] { Finish([this] { WriteLines(path_, lines_()); }); });
    connect(cancel, &Button::clicked, this, &QDialog::reject);
    connect(reset, &Button::clicked, this, &FileEditor::Reset);
    OnKey(this, [this, mode](QKeyEvent& key) {
        const bool escape = key.key() == Qt::Key_Escape;
        // In this mode Escape does what the Reset button does, question included.
        if (escape && mode == Mode::Headings)
            Reset();
        return escape;
    });
}

QWidget* FileEditor::NameBoxes(const QStringList& lines)
{
    auto* group = new QGroupBox("Define Your Own Stats");
    auto* grid = new QGridLayout(group);
    std::vector<TextBox*> boxes(BoxLines.size());
    for (int place = 0; const int line : BoxLines) {
        const int row = place % LeftRows;
        const int column = place < LeftRows ? 0 : 3;
        const QString caption = ++place <= std::ssize(UserStats) ? QString::number(place) : "Game Stat";
        grid->addWidget(new Label(Indexed("lblNumber", line), caption), row, column, Qt::AlignRight);

        // Stored by line and not by place, so that `lines_` returns the names in the order of the
        // file.
        auto* box = boxes[line - 1] = new TextBox(Indexed("txtStat1", line));
        // A line that the file lacks gives an empty box, and Save then writes all sixteen lines.
        box->SetText(lines.value(line - 1));
        grid->addWidget(InPanel(Indexed("pnlStat1", line), box), row, column + 1);
        if (line <= MeaningfulNames)
            grid->addWidget(FactoryLabel(Indexed("lblFactory", line), UserStatNames().Lines()[line - 1]), row,
                            column + 2);
    }
    Label* note = FactoryLabel("lblNote", "Descriptions in red are the factory default settings");
    note->setWordWrap(true);
    grid->addWidget(note, 6, 4, 2, 1);

    // The pointers are copied into the function; the boxes belong to the dialog and last as long
    // as it does.
    lines_ = [boxes] {
        QStringList names;
        for (const TextBox* box : boxes)
            names << box->text();
        return names;
    };
    return group;
}

QWidget* FileEditor::TextPanel(const QStringList& lines, const EntryRule& rule)
{
    auto* box = new NotesBox("TextBox", rule);
    QFont font("Microsoft Sans Serif");
    font.setPointSizeF(9.75);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The lines "a" and "b" become "a", a break, "b" and a break. An empty list gives empty text,
    // not a lone break.
    box->SetText(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
    lines_ = [box] { return SplitLines(box->Text()); };

    auto* panel = Make<QWidget>("PanelTextBox");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(box);
    return panel;
}

// Deletes the file instead of writing default headings into it. The caller sees the dialog
// accepted, as after Save.
void FileEditor::Reset()
{
    if (AskOkCancel(this, "Are you sure you want to reset the headings file to the factory defaults ?"))
        Finish([this] { RemoveFile(path_); });
}

// When Attempt returns false the dialog stays open with its text, so the user can try again or
// cancel.
void FileEditor::Finish(const std::function<void()>& change)
{
    if (Attempt(this, change))
        accept();
}

} // namespace volley
