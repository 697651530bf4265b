// The boxes of the team header and the player fields.
#pragma once

#include "controls/hints.h"
#include "controls/text_box.h"
#include "core/team/field_rules.h"

#include <QBoxLayout>

namespace volley {

/// A box whose typed keys obey `rule`.
TextBox* MakeFieldBox(const QString& name, KeyRule rule = {});

void HintOnFocusAndHover(const Hints& hints, QWidget* box, const char* hint);

/// `control` under its caption.
QVBoxLayout* Captioned(const QString& caption, QWidget* control, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace volley
