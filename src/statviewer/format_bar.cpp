/*
 * Formats whichever of the report's heading, grid and key last had the focus. FollowFocus keeps
 * target_ on that widget; the lists, buttons and font dialog change it through PickFont, SetFont
 * and Align, and ShowTarget then reads its state back into the controls. ApplySettings brings the
 * stored settings to the view and StoreFonts takes the fonts back, whereas the grid lines go into
 * the settings as soon as their button changes.
 */
#include "statviewer/format_bar.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "core/files/code_page.h"
#include "statviewer/font_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>

#include <algorithm>

namespace volley {
namespace {

// Ties a style button to the pair of QFont members that read and set its style. The word names the
// button's picture and also ends its hint.
struct Style {
    const char* name;
    const char* word;
    const char* toolTip;
    bool (QFont::*isOn)() const;
    void (QFont::*set)(bool);
};

// The order is shared with styles_: ShowTarget pairs the two by index, so a further style also
// needs a larger styles_.
constexpr std::array Styles{
    Style{"FontBold3D1", "bold", "Bold", &QFont::bold, &QFont::setBold},
    Style{"FontItalic3D1", "italic", "Italic", &QFont::italic, &QFont::setItalic},
    Style{"FontUnderline3D1", "underline", "Underline", &QFont::underline, &QFont::setUnderline}};

QFont FontOf(const FontSetting& setting)
{
    QFont font(setting.name);
    font.setPointSizeF(setting.size);
    font.setBold(setting.bold);
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    return font;
}

FontSetting SettingOf(const QFont& font)
{
    return {StorablePart(font.family()), static_cast<float>(font.pointSizeF()), font.bold(), font.italic(),
            font.underline()};
}

/// False for a bitmap face in a size that it lacks.
bool CanShow(const QFont& font)
{
    // A face that is not installed passes, as does a scalable one. A bitmap face with the sizes 8,
    // 10 and 12 is refused at 11.
    const QString face = font.family();
    return !QFontDatabase::hasFamily(face) || QFontDatabase::isScalable(face) ||
           QFontDatabase::pointSizes(face).contains(font.pointSize());
}

} // namespace

FormatBar::FormatBar(const ViewerContext& context, ReportView& view)
    : context_(context), view_(view), target_(&view.Stats()), names_(new ComboBox("cmbFonts_0", EntryRule{})),
      sizes_(new ComboBox("cmbFonts_1", EntryRule{}))
{
    // The row has to exist before the Add functions run, since they reach it through layout().
    // Their order is the order on the bar.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    AddFontLists();
    row->addSpacing(6);
    AddStyleRibbons();
    row->addSpacing(6);
    AddAlignmentRibbons();
    row->addSpacing(6);
    AddGridRibbons();
    FollowFocus();
    connect(&view, &ReportView::Shown, this, &FormatBar::ShowTarget);
}

void FormatBar::ApplySettings()
{
    const ViewerSettings& settings = context_.settings;
    view_.HeadingBox().setFont(FontOf(settings.headingFont));
    view_.Stats().setFont(FontOf(settings.gridFont));
    view_.KeyBox().setFont(FontOf(settings.keyFont));
    view_.AlignHeading(settings.headingAlignment);
    // Set directly as well as through the button: setChecked emits toggled only on a change, so a
    // button that already agrees with the settings would leave the grid untouched.
    view_.Stats().SetGridLines(settings.gridLines);
    gridLines_->setChecked(settings.gridLines);
    ShowTarget();
}

void FormatBar::StoreFonts() const
{
    context_.settings.headingFont = SettingOf(view_.HeadingBox().font());
    context_.settings.gridFont = SettingOf(view_.Stats().font());
    context_.settings.keyFont = SettingOf(view_.KeyBox().font());
}

void FormatBar::ChooseFont()
{
    QPalette colours = target_->palette();
    // The colour is no part of a QFont, so it travels in the Text role of the target's palette. On
    // cancel neither is touched.
    if (const auto chosen = AskFont(context_.window, {target_->font(), colours.color(QPalette::Text)})) {
        colours.setColor(QPalette::Text, chosen->colour);
        target_->setPalette(colours);
        SetFont(chosen->font);
    }
}

void FormatBar::ToggleGridLines()
{
    // Only the button is switched; its toggled handler in AddGridRibbons updates the settings, the
    // menu and the grid.
    gridLines_->toggle();
}

void FormatBar::AddFontLists()
{
    QStringList faces = QFontDatabase::families();
    // A face picked here can end up in the settings through StoreFonts, so names that IsStorable
    // refuses are not offered.
    faces.removeIf([](const QString& face) { return !IsStorable(face); });
    faces.sort(Qt::CaseInsensitive);
    names_->SetItems(faces);
    names_->setMinimumContentsLength(14);
    names_->setToolTip("Font List");
    // The number goes along as item data, which the handler below reads instead of parsing the
    // text. The list has 19 sizes, 6 to 24.
    for (int size = 6; size <= 24; ++size)
        sizes_->addItem(QString::number(size), size);
    sizes_->setMinimumContentsLength(2);
    sizes_->setToolTip("Font Size");
    layout()->addWidget(names_);
    layout()->addWidget(sizes_);

    connect(names_, &ComboBox::Chosen, this,
            [this](int index) { PickFont([&](QFont& font) { font.setFamily(names_->itemText(index)); }); });
    connect(sizes_, &ComboBox::Chosen, this,
            [this](int index) { PickFont([&](QFont& font) { font.setPointSize(sizes_->itemData(index).toInt()); }); });
}

void FormatBar::AddStyleRibbons()
{
    for (std::size_t index = 0; const Style& style : Styles) {
        // The handlers keep a reference to the style, which is valid because Styles has static
        // storage. TargetsHeading is asked when the hint is needed, not now, so the text follows
        // the focus.
        Ribbon* ribbon = styles_[index++] = AddRibbon(style.name, style.word, style.toolTip, [this, &style] {
            return QString(TargetsHeading() ? "Set the font type for report heading to "
                                            : "Set the font type for all grid cells to ") +
                   style.word;
        });
        connect(ribbon, &Ribbon::clicked, this, [this, &style](bool on) {
            // Starts from the font that the target has at the click, so the other styles, the face
            // and the size stay.
            QFont font = target_->font();
            (font.*style.set)(on);
            SetFont(font);
        });
    }
}

void FormatBar::AddAlignmentRibbons()
{
    const auto hint = [this] {
        return TargetsHeading() ? "Change the text alignment for report heading"
                                : "Change the text alignment for the selected grid cells";
    };
    // The number is the index into both Alignments and alignments_, not the place on the bar:
    // centre is 2 but stands between left, 0, and right, 1.
    const auto add = [&](int alignment, const char* picture, const char* toolTip) {
        alignments_[alignment] = AddRibbon(Indexed("Align3D1", alignment), picture, toolTip, hint);
        connect(alignments_[alignment], &Ribbon::clicked, this, [this, alignment] { Align(alignment); });
    };
    add(0, "align-left", "Align Left");
    add(2, "align-centre", "Center");
    add(1, "align-right", "Align Right");
}

void FormatBar::AddGridRibbons()
{
    gridLines_ = AddRibbon("GridOn3D1", "grid-lines", "Grid Lines", "Turn on/off the lines in the stat grid");
    // Listens to toggled rather than clicked, so that ToggleGridLines and ApplySettings, which
    // change the button from code, come through here too.
    connect(gridLines_, &Ribbon::toggled, this, [this](bool on) {
        context_.settings.gridLines = on;
        context_.menus.Check("mnuGrid", on);
        view_.Stats().SetGridLines(on);
    });

    Ribbon* fit = AddRibbon("AutoAdjust3D1", "fit-columns", "Auto Adjust Grid",
                            "Auto adjust the grid width (see Table> Auto Adjust Spacing> for grid spacing)");
    // AddRibbon makes latching buttons, but this one is a command and has no state to hold.
    fit->setCheckable(false);
    connect(fit, &Ribbon::clicked, this, [this] { context_.shell.Printing().AutoAdjustGrid(); });
}

Ribbon* FormatBar::AddRibbon(const QString& name, const QString& picture, const QString& toolTip,
                             const Hints::Text& hint)
{
    auto* ribbon = new Ribbon(name, picture, toolTip, Ribbon::Kind::Latching);
    layout()->addWidget(ribbon);
    context_.hints.OnHover(ribbon, hint);
    return ribbon;
}

void FormatBar::FollowFocus()
{
    // Only these three move target_. When the focus goes on to a list or button of the bar,
    // target_ stays on the widget that the user was working in.
    for (QWidget* target : std::array<QWidget*, 3>{&view_.HeadingBox(), &view_.Stats(), &view_.KeyBox()}) {
        OnFocus(target, [this, target] {
            target_ = target;
            ShowTarget();
        });
    }
    // A click gives the selected columns the last one's alignment; not so a click on a name, which selects them all.
    connect(&view_.Stats(), &Grid::Clicked, this, [this](Cell cell) {
        // Comes first because Alignment and Align both go by target_.
        target_ = &view_.Stats();
        cell.col < view_.Stats().FixedCols() ? ShowTarget() : Align(Alignment());
    });
}

void FormatBar::PickFont(const std::function<void(QFont&)>& change)
{
    // The change is tried on a copy, so a font that CanShow refuses never reaches the target.
    QFont font = target_->font();
    change(font);
    if (CanShow(font)) {
        SetFont(font);
        return;
    }
    ShowMessage(this,
                "Problems trying to display font " + names_->currentText() + " size " + sizes_->currentText() +
                    "\rPlease make another selection",
                {.icon = QMessageBox::Warning});
}

void FormatBar::SetFont(const QFont& font)
{
    target_->setFont(font);
    if (target_ == &view_.Stats())
        view_.Stats().ResetRowHeights();
    ShowTarget();
}

void FormatBar::Align(int alignment)
{
    Grid& grid = view_.Stats();
    // The heading is aligned as a whole, the grid by its selected columns. The key has no
    // alignment to set, so for it only ShowTarget runs, which puts the buttons back as they were
    // before the click.
    if (TargetsHeading()) {
        view_.AlignHeading(alignment);
        target_->setFocus();
        context_.hints.Show("Stat title alignment set for printing");
    } else if (target_ == &grid) {
        for (int column = grid.Selection().left; column <= grid.Selection().right; ++column)
            grid.SetColAlignment(column, Alignments[alignment]);
    }
    ShowTarget();
}

int FormatBar::Alignment() const
{
    if (TargetsHeading())
        return context_.settings.headingAlignment;
    const Grid& grid = view_.Stats();
    // The rightmost selected column speaks for the selection. With columns 3 to 5 selected, a
    // click in the grid reads column 5 and gives its alignment to all three.
    const Qt::Alignment alignment = target_ == &grid ? grid.ColAlignment(grid.Selection().right) : Qt::AlignLeft;
    return static_cast<int>(std::find(Alignments.begin(), Alignments.end(), alignment) - Alignments.begin());
}

void FormatBar::ShowTarget()
{
    const QFont font = target_->font();
    names_->SetText(font.family());
    // The fraction is cut for display only: a font of 10.5 shows as 10 and keeps its size.
    sizes_->SetText(QString::number(static_cast<int>(font.pointSizeF())));
    // setChecked does not emit clicked, so showing the state does not set off the handlers that
    // change the font or the alignment.
    for (std::size_t index = 0; index < Styles.size(); ++index)
        styles_[index]->setChecked((font.*Styles[index].isOn)());
    for (int alignment = 0; Ribbon * ribbon : alignments_)
        ribbon->setChecked(alignment++ == Alignment());
}

} // namespace volley
