// The game-slot buttons and the rotation list in the header strip, which choose the stats that the boxes show.
#pragma once

#include "gameform/records/match_editor.h"

namespace volley {

void AddBreakdownChoosers(FormContext& form, MatchEditor& editor, QWidget* strip);

} // namespace volley
