#include "gameform/game_form.h"

namespace volley {

GameForm::GameForm(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
