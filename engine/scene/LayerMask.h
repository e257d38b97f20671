#pragma once
// The layer table: names of the 32 layers an object can be on. Layer 0 is "Default" and layer 5
// "UI"; layers 8 to 31 are the project's own, named once at start-up (SetLayerName). The other
// layers have no name.

#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    // -1 when no layer has that name (names compare exactly).
    static int NameToLayer(std::string_view layerName);
    // The empty text for a layer without a name or outside 0 to 31.
    static std::string LayerToName(int layer);
    // Names one of the project's layers (8 to 31); an empty name clears it. Other layers, and a
    // name that another layer has already, are refused with an error line.
    static bool SetLayerName(int layer, std::string layerName);
};

}  // namespace engine
