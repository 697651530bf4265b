// Encrypts a secret so that only the user who stored it gets it back. Each platform has its own implementation.
#pragma once

#include <optional>
#include <string>

namespace quillon {

/// Nothing when this user's key is not to be had.
std::optional<std::string> Protect(const std::string& secret);

struct Unprotected {
    /// Nothing when `sealed` was altered, protected by another user, or the key could not be read.
    std::optional<std::string> secret;
    /// Why this user's key, which is there, could not be read: the sealed secret may be sound all the same.
    std::optional<std::string> failure;
};

Unprotected Unprotect(const std::string& sealed);

} // namespace quillon
