// What the Game Form tells a coach who opens it for the first time.
#pragma once

class QWidget;

namespace volley {

void ExplainSampleTeam(QWidget* window);
void ExplainFirstMatch(QWidget* window);

} // namespace volley
