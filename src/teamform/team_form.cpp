#include "teamform/team_form.h"

namespace volley {

TeamForm::TeamForm(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
