#pragma once
// Identifiers (GUIDs) for saves, records and analytics. They come from a generator of their
// own, seeded once from the system's entropy source, so making one never shifts the seeded
// game sequence of Random and a seeded replay stays a replay.

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A random (version 4, RFC 4122) identifier.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower-case hex, bytes in order.
    std::string ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

struct IdentifierSource {
    static Guid NewGuid();
};

}  // namespace engine
