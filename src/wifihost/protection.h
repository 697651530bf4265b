// Encrypts a secret so that only the user who stored it gets it back. Each platform has its own implementation.
#pragma once

#include <optional>
#include <string>

namespace quillon {

/// Nothing when this user's key is not to be had.
std::optional<std::string> Protect(const std::string& secret);

/// Nothing when `sealed` was altered, or protected by another user.
std::optional<std::string> Unprotect(const std::string& sealed);

} // namespace quillon
