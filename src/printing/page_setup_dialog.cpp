/*
 * Builds the form as a grid of group boxes and wires each control straight to the caller's setup.
 * The number boxes for margins, leader rows and sort minimums share one path: AddField runs each
 * text through the field's check, stores the result and shows it again if the check changed it,
 * while a spin button only puts a new text into its box. Accepting therefore has nothing left to
 * copy, and rejecting works from the snapshot taken at construction.
 */
#include "printing/page_setup_dialog.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/spin.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "core/reports/print_area.h"
#include "core/text/numbers.h"
#include "frame/placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <utility>

namespace volley {
namespace {

/// The indexes of the number boxes that follow the four margins.
constexpr int LeaderRows = 4;
// Boxes from this index on get a "> " in front, and the two minimums take the indexes 5 and 6.
constexpr int FirstMinimum = 5;

QString SteppedCount(int count, int step)
{
    // The inner clamp lets a count stand one past the highest, so that a step of -1 from any
    // larger number lands on HighestCount itself, while a step of 1 is brought back to it. A
    // negative count starts from 0.
    return ShortNumber(std::clamp(std::clamp(count, 0, HighestCount + 1) + step, 0, HighestCount));
}

} // namespace

PageSetupDialog::PageSetupDialog(PageSetup& setup, const Paper& paper, Hints hints, QWidget* parent)
    : QDialog(parent), setup_(setup), before_(setup), hints_(std::move(hints))
{
    setObjectName("frmPageSet");
    setWindowTitle("Page Setup");

    auto* layout = new QGridLayout(this);
    layout->addWidget(HeaderGroup(), 0, 0, 1, 2);
    layout->addWidget(MarginsGroup(paper), 1, 0, 2, 1);
    layout->addWidget(LeadersGroup(), 1, 1, 1, 2);
    layout->addWidget(MinimumsGroup(), 2, 1, 1, 2);
    layout->addWidget(HeadingGroup(), 3, 0, 1, 3);
    layout->addLayout(Options(), 4, 0, 1, 3);
    layout->addLayout(Buttons(), 0, 2);
    // PixelSize gives the least size. The larger value is taken in each direction, so that wide
    // fonts do not cut off the captions of a dialog that cannot be resized.
    setFixedSize(sizeHint().expandedTo(PixelSize(6285, 4605)));
    CentreOnOwner(*this, 300);
}

// Escape and the window's close button come here too, as QDialog sends both through reject(). The
// values are put back first, so that the setup is settled before exec() returns.
void PageSetupDialog::reject()
{
    setup_.header = before_.header;
    setup_.margins = before_.margins;
    QDialog::reject();
}

QWidget* PageSetupDialog::HeaderGroup()
{
    constexpr std::array Captions{"Date", "Page Number", "File Name", "None"};
    auto* group = new QGroupBox("Header");
    auto* row = new QHBoxLayout(group);
    for (int index = 0; index < std::ssize(Captions); ++index) {
        // The position of a caption is also the value of its PageHeader, so the captions must stay
        // in the order of that enumeration.
        const auto header = static_cast<PageHeader>(index);
        auto* option = Make<QRadioButton>(Indexed("optHeader", index), Captions.at(index));
        option->setChecked(setup_.header == header);
        // A click is reported for the option that the user picks and not for the one that loses
        // its check, so one choice stores one header.
        connect(option, &QRadioButton::clicked, this, [this, header] { setup_.header = header; });
        hints_.OnHover(option, "Select an option to be printed on the top right hand margin of your reports");
        row->addWidget(option);
    }
    return group;
}

QWidget* PageSetupDialog::MarginsGroup(const Paper& paper)
{
    constexpr std::array Labels{"&Left", "&Right", "&Top", "&Bottom"};
    constexpr std::array Hint{"Change the left margin", "Change the right margin", "Change the top margin",
                              "Change the bottom margin"};
    auto* group = new QGroupBox("Margins");
    auto* grid = new QGridLayout(group);
    for (const PageSetup::Side side : {PageSetup::Left, PageSetup::Right, PageSetup::Top, PageSetup::Bottom}) {
        // The least margin comes from the paper at hand when the dialog opens, and it binds only
        // the spin button. CheckedMargin is not given the paper, so typed margins meet the
        // printer's limits through WithinReach, when something is printed.
        const auto stepped = [this, side, least = HardMargin(paper, side)](int step) {
            return SteppedMargin(setup_.margins[side], step, least);
        };
        // The side picks the label, the hint, the margin and the cell alike, so both arrays must
        // follow the order of its values. Side 3 lands in row 1, column 1.
        AddField(*grid, side / 2, side % 2,
                 {side, Labels[side], Hint[side], setup_.margins[side], CheckedMargin, stepped});
    }
    return group;
}

QWidget* PageSetupDialog::LeadersGroup()
{
    // The box may hold the word for all rows, which is no number to step from, so the spin button
    // counts from leaderSpin_ instead. AddField runs this check once while it fills the box, which
    // gives leaderSpin_ its starting value.
    const auto checked = [this](const QString& text) {
        if (const int rows = WholeNumber(text); rows <= HighestCount)
            leaderSpin_ = std::max(rows, 0);
        return CheckedLeaderRows(text);
    };
    auto* group = new QGroupBox("Stat Options");
    AddField(*new QGridLayout(group), 0, 0,
             {LeaderRows, "&Print Leaders (Rows)",
              "Change the Number of players printed on a leader report. see <File><Print Leader Report>",
              setup_.leaderRows, checked, [this](int step) { return SteppedCount(leaderSpin_, step); }});
    return group;
}

QWidget* PageSetupDialog::MinimumsGroup()
{
    constexpr std::array Hint{"Change the cutoff for sorting players with low numbers of At Bats",
                              "Change the cutoff for sorting pitchers with low numbers of Innings Pitched"};
    auto* group = new QGroupBox("Sort Minimums");
    auto* grid = new QGridLayout(group);
    for (const int row : {0, 1}) {
        // This refers to the text in the setup itself, so a step starts from what the box stored
        // last. std::identity lets typed text through as it is, and only a step brings it into the
        // range from 0 to HighestCount.
        QString& minimum = setup_.minimums.at(row);
        AddField(*grid, row, 0,
                 {FirstMinimum + row, MinimumNames.at(row), Hint.at(row), minimum, std::identity(),
                  [&minimum](int step) { return SteppedCount(WholeNumber(minimum), step); }});
    }
    return group;
}

void PageSetupDialog::AddField(QGridLayout& grid, int row, int column, const NumberField& field)
{
    auto* label = new Label(Indexed("Label1", field.index), field.label);
    auto* box = new TextBox(Indexed("txtMargins", field.index));
    auto* spin = new Spin(Indexed("VScroll1", field.index));
    label->setBuddy(box);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("00000") + 14);
    spin->setFixedHeight(box->sizeHint().height());
    hints_.OnHover(box, field.hint);

    // Filled before the handler is connected, so that opening the dialog shows the checked text
    // without writing it into the setup.
    box->SetText(field.checked(field.value));
    // The field is captured by copy because the callers pass a temporary. The copy still writes
    // into the setup, since its value is a reference.
    connect(box, &TextBox::textChanged, this, [box, field](const QString& text) {
        field.value = field.checked(text);
        // A check must return its own results unchanged, or the text put back here would be
        // corrected again.
        if (field.value != text) {
            box->SetText(field.value);
            // Or the next key would be added to the word, and be lost with it.
            if (field.value == AllRows)
                box->selectAll();
        }
    });
    // A step stores nothing by itself. The new text goes through the handler above like typed
    // text.
    connect(spin, &Spin::Stepped, this, [box, field](int step) { box->SetText(field.stepped(step)); });

    auto* entry = new QHBoxLayout;
    entry->setSpacing(1);
    if (field.index >= FirstMinimum)
        entry->addWidget(new QLabel("> "));
    entry->addWidget(box);
    entry->addWidget(spin);
    // Each field takes two columns of the grid, one for the label and one for the entry: column 1
    // puts its label in 2 and its box in 3.
    grid.addWidget(label, row, 2 * column, Qt::AlignRight);
    grid.addLayout(entry, row, 2 * column + 1);
    grid.setColumnStretch(2 * column, 1);
}

QWidget* PageSetupDialog::HeadingGroup()
{
    auto* box = new NotesBox("txtHeading");
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    box->setFixedHeight(box->fontMetrics().height() * 3 + 4);
    box->SetText(setup_.heading);
    connect(box, &NotesBox::Changed, this, [this, box] { setup_.heading = box->Text(); });
    // Enter accepts the dialog as it does elsewhere, so a line break in the heading needs
    // Ctrl+Enter. All other keys are left to the box.
    OnKey(box, [this, box](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (key.modifiers() & Qt::ControlModifier)
            box->insertPlainText("\n");
        else
            accept();
        return true;
    });
    hints_.OnHover(box, "Enter your Team Report heading ( variables Year$ = team year and Team$ = team name )");

    auto* reset = new Button("cmdReset", "RE-SET");
    connect(reset, &Button::clicked, this, [box] { box->SetText(DefaultReportHeading); });

    auto* group = new QGroupBox("Report Heading");
    auto* row = new QHBoxLayout(group);
    row->addWidget(box, 1);
    row->addWidget(reset);
    return group;
}

QLayout* PageSetupDialog::Options()
{
    const struct {
        const char* name;
        const char* caption;
        bool* value;
        const char* hint;
    } options[] = {
        {"chkPageBreak", "Page Break Stat Reports", &setup_.pageBreak,
         "Deselect to print multiple stat reports per page. ( same box is shown during printing )"},
        {"chkHeadings_0", " Print Stat Headings On All Pages", &setup_.headingsOnAllPages,
         "Select to print the table headings on all pages if your printing multi page reports"},
        {"chkPaperMiser", "&Paper Miser", &setup_.paperMiser,
         "Save paper by wraping wide reports that would have printed on multiple pages"},
        {"chkHeadings_1", "Print Names On All Pages", &setup_.namesOnAllPages,
         "Select to print Player's Names/Opponent Names on all pages of a multi page report"},
    };
    auto* grid = new QGridLayout;
    for (const auto& option : options) {
        auto* box = Make<QCheckBox>(option.name, option.caption);
        box->setChecked(*option.value);
        // The pointer is copied out of the table, which is gone when this method returns, whereas
        // the setup outlives the dialog.
        connect(box, &QCheckBox::toggled, this, [value = option.value](bool on) { *value = on; });
        hints_.OnHover(box, option.hint);
        // The count is that of the boxes placed so far, so the third box, with a count of 2, goes
        // to row 1, column 0.
        grid->addWidget(box, grid->count() / 2, grid->count() % 2);
    }
    return grid;
}

QLayout* PageSetupDialog::Buttons()
{
    auto* ok = new Button("cmdOpenOK", "&OK", this);
    auto* cancel = new Button("cmdOpenCancel", "&Cancel", this);
    // This needs the dialog as the button's parent, which is why both buttons are given one at
    // once. Enter then presses OK from controls that do not take the key themselves.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &Button::clicked, this, &QDialog::accept);
    connect(cancel, &Button::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    return column;
}

} // namespace volley
