/*
 * Records a design place and font size for each control and turns them into real geometry with two
 * factors, one across and one down. ScaleFormControls renews the factors and goes over the
 * recorded controls, while Place and Move apply the current factors at once, so a control added
 * later fits the window as it is. The free functions build styled controls that can then be handed
 * to Place.
 */
#include "gameform/entry/form_layout.h"

#include "controls/look.h"

#include <algorithm>

namespace volley {

void FormLayout::Move(QWidget* control, QRect place)
{
    // The exchange stores the new place before Apply reads it, and an unchanged place costs no
    // work. `at` throws for a control that was never placed.
    if (Design& design = controls_.at(control); std::exchange(design.place, place) != place)
        Apply(control, design);
}

void FormLayout::ScaleFormControls(QSize window)
{
    across_ = static_cast<double>(window.width()) / DesignSize.width();
    // A window of 1500 by 1160 gives 1.5 across and min(2.0, 1.5) = 1.5 down.
    down_ = std::min(static_cast<double>(window.height()) / DesignSize.height(), across_);
    for (const auto& [control, design] : controls_)
        Apply(control, design);
}

void FormLayout::Apply(QWidget* control, const Design& design) const
{
    // By the corners, so that controls that touch still do.
    const auto scaled = [this](QPoint corner) {
        return QPoint(qRound(corner.x() * across_), qRound(corner.y() * down_));
    };
    // QRect's bottomRight is the last pixel inside, so the point past it is scaled. At 1.5,
    // neighbours that span 0 to 9 and 10 to 19 become 0 to 14 and 15 to 29.
    const QPoint onePast(1, 1);
    control->setGeometry({scaled(design.place.topLeft()), scaled(design.place.bottomRight() + onePast) - onePast});

    QFont font = control->font();
    font.setPixelSize(std::max(1, qRound(design.fontSize * down_)));
    control->setFont(font);
    // A picture goes with the size of the font.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setIconSize(QSize(font.pixelSize(), font.pixelSize()) * 1.6);
}

Label* MakeCaption(const QString& name, const QString& text)
{
    auto* caption = new Label(name, text);
    caption->setAlignment(Qt::AlignCenter);
    SetBold(*caption);
    return caption;
}

Panel* MakeTitle(const QString& name, const QString& text)
{
    auto* title = new Panel(name, text);
    title->setAlignment(Qt::AlignCenter);
    title->setContentsMargins(4, 0, 4, 0);
    SetBold(*title);
    SetColours(*title, Qt::white, colours::Desk);
    return title;
}

QWidget* MakeSheet(const QString& name)
{
    auto* sheet = Make<QWidget>(name);
    QPalette palette;
    palette.setColor(QPalette::Window, colours::Face.darker(107));
    sheet->setPalette(palette);
    sheet->setAutoFillBackground(true);
    return sheet;
}

Button* MakeTab(const QString& name, const QString& caption)
{
    auto* tab = new Button(name, caption);
    tab->setCheckable(true);
    SetBold(*tab);
    tab->setStyleSheet(QString("QPushButton { background: white; border: 1px solid %1; border-radius: 4px; outline: 0 }"
                               "QPushButton:checked { background: %2; border-color: %2; color: white }"
                               "QPushButton:focus { border: 2px solid %3 }")
                           .arg(colours::Edge.name(), colours::Accent.name(), colours::Amber.name()));
    return tab;
}

} // namespace volley
