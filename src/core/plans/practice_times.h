// The timetable of a practice: each activity starts when the one above ends, and lasts its minutes.
#pragma once

#include "core/plans/sheet.h"

namespace volley {

/// Derives all start and end times from the first start and the minutes. It stops where it cannot read them.
void RecalcPracticeTimes(Sheet& sheet);

/// Whether `cell` holds the minutes or a time of an activity that has no start or no end yet.
bool LacksTimes(const Sheet& sheet, Cell cell);

/// Brings the times into line after `cell` has changed. Only a changed end time changes the minutes.
void FollowPracticeEdit(Sheet& sheet, Cell cell);

/// Recalculates the times of rows that were moved or deleted. The practice still starts as it did `before`.
void FollowPracticeReorder(Sheet& sheet, const Sheet& before);

} // namespace volley
