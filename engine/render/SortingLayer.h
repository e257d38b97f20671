#pragma once
// The project's sorting layers: named groups drawn in list order, before the sorting order and
// the distance decide within a group. "Default" always exists with id 0. Ids stay fixed when
// layers are reordered; the value is a layer's position in the drawing order.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayerInfo {
    int id;
    std::string name;
};

struct SortingLayer {
    // The layers in drawing order.
    static const std::vector<SortingLayerInfo>& layers();
    // Replaces the table by these names in drawing order ("Default" is placed first when the
    // list leaves it out). Known names keep their ids; new names get new ones. Repeated or empty
    // names are skipped with an error line.
    static void SetLayers(const std::vector<std::string>& names);

    // 0 ("Default") with an error line for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The position in drawing order; 0 for an unknown id.
    static int GetLayerValueFromID(int id);

    // Only "Default" (tests call it between cases).
    static void Reset();
};

}  // namespace engine
