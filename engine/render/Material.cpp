/*
 * Stores a material's property values by name on top of a shader description. Setters write
 * without checking the name; getters look in the set values first, then at what the shader
 * declares, and log an error if neither knows it. Create and SetShader accept only shaders that
 * Shader::Find knows, so shader_ is never null, which Declared and renderQueue() rely on.
 */
#include "engine/render/Material.h"

#include "engine/assets/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

std::unique_ptr<Material> Material::Create(std::string_view shader, std::string name) {
    const ShaderInfo* info = Shader::Find(shader);
    if (!info) {
        Debug::LogError("Unknown shader \"" + std::string(shader) + "\" for material " + name);
        return nullptr;
    }
    return std::unique_ptr<Material>(new Material(info, std::move(name)));
}

std::unique_ptr<Material> Material::CreateCopy(const Material& source, bool instanceName) {
    auto copy = std::unique_ptr<Material>(
        new Material(source.shader_, instanceName ? source.name() + " (Instance)" : source.name()));
    copy->values_ = source.values_;
    copy->textures_ = source.textures_;
    // Copies the optional itself, so a copy of a material without its own queue still follows its
    // shader's.
    copy->renderQueue_ = source.renderQueue_;
    return copy;
}

Material::Material(const ShaderInfo* shader, std::string name)
    : OwnedAsset(std::move(name)), shader_(shader) {}

void Material::SetShader(std::string_view shader) {
    const ShaderInfo* info = Shader::Find(shader);
    if (!info) {
        Debug::LogError("Unknown shader \"" + std::string(shader) + "\" for material " + name());
        return;
    }
    // Set values and textures stay and carry over by name; unset values now read the new shader's
    // defaults.
    shader_ = info;
}

const ShaderProperty* Material::Declared(std::string_view name) const {
    for (const ShaderProperty& property : shader_->properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return Declared(name) != nullptr;
}

std::optional<Vector4> Material::ReadValue(std::string_view name, const char* kind) const {
    const auto found = values_.find(std::string(name));
    if (found != values_.end()) return found->second;
    if (const ShaderProperty* property = Declared(name)) return property->defaultValue;
    Debug::LogError("Material " + this->name() + " has no " + kind + " property " +
                    std::string(name));
    return std::nullopt;
}

void Material::SetColor(std::string_view name, Color value) {
    values_[std::string(name)] = {value.r, value.g, value.b, value.a};
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 v = ReadValue(name, "colour").value_or(Vector4::zero);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetFloat(std::string_view name, float value) {
    // The store keeps no kind: a float lands in x, so GetColor on that name would return it as
    // red.
    values_[std::string(name)] = {value, 0.0f, 0.0f, 0.0f};
}

float Material::GetFloat(std::string_view name) const {
    return ReadValue(name, "float").value_or(Vector4::zero).x;
}

int Material::GetInt(std::string_view name) const {
    // Drops the fraction, so a stored 2.9 reads as 2.
    return Mathf::TruncToInt(GetFloat(name));
}

void Material::SetVector(std::string_view name, Vector4 value) {
    values_[std::string(name)] = value;
}

Vector4 Material::GetVector(std::string_view name) const {
    return ReadValue(name, "vector").value_or(Vector4::zero);
}

void Material::SetTexture(std::string_view name, Texture2D* texture) {
    // A null texture is stored as an entry too, and GetTexture then returns null without an error.
    textures_[std::string(name)] = texture;
}

Texture2D* Material::GetTexture(std::string_view name) const {
    const auto found = textures_.find(std::string(name));
    if (found != textures_.end()) return found->second.get();
    // A declared texture that was never set also gives null, but silently.
    if (!Declared(name)) {
        Debug::LogError("Material " + this->name() + " has no texture property " +
                        std::string(name));
    }
    return nullptr;
}

void Material::SetRenderQueue(int queue) {
    if (queue == -1) {
        // Clearing instead of storing -1 lets renderQueue() fall back to the shader's queue, also
        // after a later SetShader.
        renderQueue_.reset();
    } else {
        renderQueue_ = queue;
    }
}

}  // namespace engine
