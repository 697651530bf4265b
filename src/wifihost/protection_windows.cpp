// Protection by the system's per-user data protection.
#include "wifihost/protection.h"

#include <windows.h>

namespace quillon {
namespace {

/// Runs CryptProtectData or CryptUnprotectData, which take their arguments alike.
std::optional<std::string> Convert(auto crypt, std::string bytes)
{
    DATA_BLOB input{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
    DATA_BLOB output{};
    if (!crypt(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    std::string converted(output.pbData, output.pbData + output.cbData);
    LocalFree(output.pbData);
    return converted;
}

} // namespace

std::optional<std::string> Protect(const std::string& secret)
{
    return Convert(CryptProtectData, secret);
}

Unprotected Unprotect(const std::string& sealed)
{
    return {.secret = Convert(CryptUnprotectData, sealed)};
}

} // namespace quillon
