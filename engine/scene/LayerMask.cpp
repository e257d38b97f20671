/*
 * Holds one table of 32 layer names, filled on first use, and looks it up in both directions.
 * SetLayerName checks a new name through NameToLayer, so a name belongs to one layer at most.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;
constexpr int kFirstProjectLayer = 8;

// Allocated once and never freed, so the names stay readable while static objects are torn down.
std::array<std::string, kLayerCount>& Names() {
    static auto* names = [] {
        auto* made = new std::array<std::string, kLayerCount>();
        (*made)[0] = "Default";
        (*made)[5] = "UI";
        return made;
    }();
    return *names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty text, so without this test an empty name would match layer 1.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < kFirstProjectLayer || layer >= kLayerCount) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) +
                        " is not one of the project's layers (8 to 31)");
        return false;
    }
    // An empty name gives -1 and so passes as a clearing; repeating a layer's own name passes too.
    const int existing = NameToLayer(layerName);
    if (existing >= 0 && existing != layer) {
        Debug::LogError("LayerMask: the name " + layerName + " is layer " +
                        std::to_string(existing) + "'s already");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(layerName);
    return true;
}

}  // namespace engine
