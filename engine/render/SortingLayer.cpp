/*
 * A single table lists the layers in drawing order, and an entry's index is its drawing value.
 * Renderers store the id, which survives reordering, and ask for the value when they draw.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Table {
    std::vector<SortingLayerInfo> layers{{0, "Default"}};
    // Id 0 belongs to "Default".
    int nextId = 1;
};

Table& TheTable() {
    static auto* table = new Table();
    return *table;
}

const SortingLayerInfo* FindByName(const std::vector<SortingLayerInfo>& layers,
                                   std::string_view name) {
    for (const SortingLayerInfo& layer : layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

}  // namespace

const std::vector<SortingLayerInfo>& SortingLayer::layers() {
    return TheTable().layers;
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Table& table = TheTable();
    std::vector<SortingLayerInfo> layers;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        layers.push_back({0, "Default"});
    }
    for (const std::string& name : names) {
        if (name.empty() || FindByName(layers, name)) {
            Debug::LogError("Sorting layer names must be unique and not empty: \"" + name + "\"");
            continue;
        }
        // Ids are taken from the old table, so it must stay intact until the loop ends. From
        // Default 0, A 1, B 2, the names {B, A} give Default 0, B 2, A 1. A name dropped earlier
        // and added again gets a fresh id.
        const SortingLayerInfo* known = FindByName(table.layers, name);
        layers.push_back({known ? known->id : table.nextId++, name});
    }
    table.layers = std::move(layers);
}

int SortingLayer::NameToID(std::string_view name) {
    if (const SortingLayerInfo* layer = FindByName(TheTable().layers, name)) return layer->id;
    Debug::LogError("Unknown sorting layer \"" + std::string(name) + "\"");
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const SortingLayerInfo& layer : TheTable().layers) {
        if (layer.id == id) return layer.name;
    }
    return {};
}

bool SortingLayer::IsValid(int id) {
    // This works because SetLayers lets no empty name into the table.
    return !IDToName(id).empty();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = TheTable().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    // An unknown id sorts with whichever layer is first.
    return 0;
}

void SortingLayer::Reset() {
    // Id numbering restarts too, so ids kept from before may later mean other layers.
    TheTable() = Table{};
}

}  // namespace engine
