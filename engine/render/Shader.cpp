/*
 * A fixed shader table and a store of global values live here side by side. A global's name is
 * turned into an id, which is an index into one list of four-component values shared by floats,
 * vectors and colours. Setting by name registers the name and then writes by id; reading by name
 * never registers anything. Textures are kept apart, by name only.
 */
#include "engine/render/Shader.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

const Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::vector<ShaderInfo> MakeShaders() {
    const ShaderProperty mainTex{"_MainTex", ShaderPropertyType::Texture, Vector4::zero};
    const ShaderProperty color{"_Color", ShaderPropertyType::Color, kWhite};
    const ShaderProperty cutoff{"_Cutoff", ShaderPropertyType::Float, Vector4::zero};
    const ShaderProperty gray{"_gray", ShaderPropertyType::Float, Vector4::zero};
    return {
        {"sprite", 3000, {mainTex, color}},
        {"sprite-cutoff", 2450, {mainTex, color, cutoff}},
        {"unlit", 2000, {mainTex, color}},
        {"lit-fog", 2000, {mainTex, color}},
        {"sprite-gray", 3000, {mainTex, color, gray}},
        {"ui", 3000, {mainTex, color}},
    };
}

// Globals are looked up by name or by the name's id; their order never shows.
struct Globals {
    // An id is an index into `vectors`, so the two grow together and neither may shrink or be
    // reordered while callers hold ids.
    std::unordered_map<std::string, int> ids;
    // By id; floats are stored in x, colours as rgba; empty where never set since the last reset.
    std::vector<std::optional<Vector4>> vectors;
    std::unordered_map<std::string, Ref<Texture2D>> textures;
};

Globals& TheGlobals() {
    // The object is never deleted, so globals can still be reached by code that runs during
    // program exit.
    static auto* globals = new Globals();
    return *globals;
}

// Null means the name has no id; a pointer to an empty optional means it has an id but no value.
// The pointer lasts only until a new name is registered, which may move the list.
const std::optional<Vector4>* FindVector(std::string_view name) {
    const Globals& globals = TheGlobals();
    const auto found = globals.ids.find(std::string(name));
    return found == globals.ids.end() ? nullptr : &globals.vectors[found->second];
}

Vector4 ReadVector(std::string_view name) {
    const std::optional<Vector4>* value = FindVector(name);
    return value && *value ? **value : Vector4::zero;
}

void WriteVector(int id, Vector4 value) {
    auto& vectors = TheGlobals().vectors;
    // With two names registered, ids 0 and 1 pass and 2 is refused.
    if (id < 0 || static_cast<std::size_t>(id) >= vectors.size()) {
        Debug::LogError("Unknown global shader property id " + std::to_string(id));
        return;
    }
    vectors[id] = value;
}

}  // namespace

const std::vector<ShaderInfo>& Shader::all() {
    // Built once and never changed, so the pointers Find returns stay good for the whole run.
    static const std::vector<ShaderInfo> shaders = MakeShaders();
    return shaders;
}

const std::vector<ContentShaderName>& Shader::ContentShaderNames() {
    static const std::vector<ContentShaderName> names = {
        {"Custom/Diffuse2DTexture_noShadow_gray", "sprite-gray"},
        {"Diffuse", "lit-fog"},
    };
    return names;
}

const ShaderInfo* Shader::Find(std::string_view name) {
    for (const ContentShaderName& entry : ContentShaderNames()) {
        // A content name is swapped for its engine name before the search: "Diffuse" goes on as
        // "lit-fog". No engine name in the table is also a content name, so a name is translated
        // at most once.
        if (entry.contentName == name) name = entry.engineName;
    }
    for (const ShaderInfo& shader : all()) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
    Globals& globals = TheGlobals();
    const auto [entry, added] =
        globals.ids.try_emplace(std::string(name), static_cast<int>(globals.vectors.size()));
    // The slot for the new id must be added at once, or the id would point past the end.
    if (added) globals.vectors.emplace_back();
    return entry->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
    SetGlobalVector(PropertyToID(name), value);
}

void Shader::SetGlobalColor(std::string_view name, Color value) {
    SetGlobalColor(PropertyToID(name), value);
}

void Shader::SetGlobalFloat(int id, float value) {
    // The whole slot is overwritten, so a float set over a colour leaves (value, 0, 0, 0).
    WriteVector(id, {value, 0.0f, 0.0f, 0.0f});
}

void Shader::SetGlobalVector(int id, Vector4 value) {
    WriteVector(id, value);
}

void Shader::SetGlobalColor(int id, Color value) {
    WriteVector(id, {value.r, value.g, value.b, value.a});
}

void Shader::SetGlobalTexture(std::string_view name, Texture2D* texture) {
    TheGlobals().textures[std::string(name)] = texture;
}

float Shader::GetGlobalFloat(std::string_view name) {
    return ReadVector(name).x;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    return ReadVector(name);
}

Color Shader::GetGlobalColor(std::string_view name) {
    const Vector4 v = ReadVector(name);
    return {v.x, v.y, v.z, v.w};
}

Texture2D* Shader::GetGlobalTexture(std::string_view name) {
    const auto& textures = TheGlobals().textures;
    const auto found = textures.find(std::string(name));
    return found == textures.end() ? nullptr : found->second.get();
}

// Floats share the same slots, so this is also true for a name set with SetGlobalFloat.
bool Shader::HasGlobalColor(std::string_view name) {
    const std::optional<Vector4>* value = FindVector(name);
    return value && value->has_value();
}

void Shader::ResetGlobals() {
    // Values are emptied in place instead of clearing the list, which keeps every id already
    // handed out valid.
    for (std::optional<Vector4>& value : TheGlobals().vectors) value.reset();
    TheGlobals().textures.clear();
}

}  // namespace engine
