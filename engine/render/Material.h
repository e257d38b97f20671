#pragma once
// How a renderer is drawn: a shader (Shader.h) and property values by name.
//
// A property reads its set value, else the shader's default for it. HasProperty tells whether
// the shader declares the name; setting an undeclared name is allowed and keeps the value, but
// reading a name that is neither declared nor set gives zero with an error line. The colour and
// texture helpers without a name use "_Color" and "_MainTex".
//
// renderQueue is the shader's until set; -1 goes back to the shader's.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/OwnedAsset.h"
#include "engine/render/Shader.h"
#include "engine/scene/Ref.h"

namespace engine {

class Material final : public OwnedAsset {
public:
    // Null with an error line for a shader the engine does not know.
    static std::unique_ptr<Material> Create(std::string_view shader, std::string name = {});
    // A copy of every value, named "<name> (Instance)" when `instanceName`, else alike.
    static std::unique_ptr<Material> CreateCopy(const Material& source, bool instanceName = false);

    const std::string& shader() const { return shader_->name; }
    // An unknown shader is refused with an error line.
    void SetShader(std::string_view shader);

    bool HasProperty(std::string_view name) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, Texture2D* texture);
    Texture2D* GetTexture(std::string_view name) const;

    int renderQueue() const { return renderQueue_.value_or(shader_->renderQueue); }
    void SetRenderQueue(int queue);

private:
    Material(const ShaderInfo* shader, std::string name);
    const ShaderProperty* Declared(std::string_view name) const;
    // Colours, floats (in x) and vectors share one store, as a shader's uniforms do.
    std::optional<Vector4> ReadValue(std::string_view name, const char* kind) const;

    const ShaderInfo* shader_;
    std::unordered_map<std::string, Vector4> values_;
    std::unordered_map<std::string, Ref<Texture2D>> textures_;
    std::optional<int> renderQueue_;
};

}  // namespace engine
