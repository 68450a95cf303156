#pragma once

// Credentials: how the backend keeps what signs a player in. A device id is the only thing a
// sign-in needs and a session token is as good as a sign-in, so neither is ever stored as it
// is: storage sees only CredentialHash of each (SHA-256, 32 raw bytes), looks rows up by it and
// compares it with SameBytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Backend {

// SHA-256 of `data` (FIPS 180-4).
std::array<std::uint8_t, 32> Sha256(std::string_view data);

// The stored form of a device id or a session token: its SHA-256 as 32 raw bytes.
std::string CredentialHash(std::string_view credential);

// True when both hold the same bytes; the time taken depends only on the sizes.
bool SameBytes(std::string_view a, std::string_view b);

}  // namespace Backend
