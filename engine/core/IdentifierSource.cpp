/*
 * Makes random identifiers from one generator shared by the process and seeded on the first
 * NewGuid call, then overwrites their version and variant bits.
 */
#include "engine/core/IdentifierSource.h"

#include <chrono>
#include <mutex>
#include <random>

namespace engine {
namespace {

std::mt19937_64 SeededFromSystem() {
    std::seed_seq::result_type entropy[8] = {};
    try {
        std::random_device device;
        for (auto& word : entropy) word = device();
    } catch (const std::exception&) {
        // No entropy device: the clock still keeps identifiers of different runs apart.
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // A device that fails midway leaves the words it already gave; only the first two are
        // replaced.
        entropy[0] = static_cast<std::seed_seq::result_type>(ticks);
        entropy[1] = static_cast<std::seed_seq::result_type>(ticks >> 32);
    }
    std::seed_seq sequence(std::begin(entropy), std::end(entropy));
    return std::mt19937_64(sequence);
}

}  // namespace

std::string Guid::ToString() const {
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 make groups of 8-4-4-4-12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

Guid IdentifierSource::NewGuid() {
    static std::mutex mutex;
    static std::mt19937_64 generator = SeededFromSystem();
    std::uint64_t words[2];
    {
        // Keeps threads from changing the generator's state at once.
        const std::lock_guard lock(mutex);
        words[0] = generator();
        words[1] = generator();
    }
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        // Lowest byte first: byte 9 is words[1] shifted right by 8.
        guid.bytes[i] = static_cast<std::uint8_t>(words[i / 8] >> (8 * (i % 8)));
    }
    // The high nibble is replaced: 0xa7 becomes 0x47.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0f) | 0x40);  // version 4
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3f) | 0x80);  // RFC variant
    return guid;
}

}  // namespace engine
