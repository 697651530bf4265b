// Asks where a report is to be saved or exported.
#pragma once

#include "statviewer/viewer_context.h"

#include <optional>

namespace volley {

enum class SaveForm { Report, Text, CommaDelimited, Html, Roster };

struct SaveTarget {
    QString path;
    bool append = false;
};

/// Starts in Workspace::dialogFolder and leaves the chosen folder there. Nothing when no usable name was given.
std::optional<SaveTarget> AskSaveTarget(const ViewerContext& context, SaveForm form);

} // namespace volley
