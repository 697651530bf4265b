// A drop-down list of the match header, tied to one of its fields and to one of the list files.
#pragma once

#include "controls/combo_box.h"
#include "gameform/records/header_lists.h"

namespace volley {

ComboBox* MakeValueList(FormContext& form, HeaderLists& lists, MatchList list, QString MatchHeader::*field,
                        const QString& name);

} // namespace volley
