#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/assets/Texture2D.h"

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

// Globals are looked up by name only; their order never shows.
struct Globals {
    std::unordered_map<std::string, Vector4> vectors;  // floats are stored in x, colours as rgba
    std::unordered_map<std::string, Ref<Texture2D>> textures;
};

Globals& TheGlobals() {
    static auto* globals = new Globals();
    return *globals;
}

Vector4 ReadVector(std::string_view name) {
    const auto& vectors = TheGlobals().vectors;
    const auto found = vectors.find(std::string(name));
    return found == vectors.end() ? Vector4::zero : found->second;
}

}  // namespace

const std::vector<ShaderInfo>& Shader::all() {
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
        if (entry.contentName == name) name = entry.engineName;
    }
    for (const ShaderInfo& shader : all()) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    TheGlobals().vectors[std::string(name)] = {value, 0.0f, 0.0f, 0.0f};
}

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
    TheGlobals().vectors[std::string(name)] = value;
}

void Shader::SetGlobalColor(std::string_view name, Color value) {
    TheGlobals().vectors[std::string(name)] = {value.r, value.g, value.b, value.a};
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

bool Shader::HasGlobalColor(std::string_view name) {
    return TheGlobals().vectors.contains(std::string(name));
}

void Shader::ResetGlobals() {
    TheGlobals().vectors.clear();
    TheGlobals().textures.clear();
}

}  // namespace engine
