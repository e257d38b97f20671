#pragma once
// How a renderer is drawn: a shader (Shader.h) and property values by name.
//
// A property reads its set value, else the shader's default for it. HasProperty tells whether
// the shader declares the name; setting an undeclared name is allowed and keeps the value, but
// reading a name that is neither declared nor set gives zero with an error line. The colour and
// texture helpers without a name use "_Color" and "_MainTex".
//
// renderQueue is the shader's until set; -1 goes back to the shader's.
//
// A material file, loaded with Resources::Load<Material>("Materials/fill") from
// "Materials/fill.json" and owned by Resources (so Destroy refuses it):
//   {"shader": "sprite-cutoff", "renderQueue": 2450,
//    "properties": {"_Cutoff": 0.25, "_Color": {"r": 1, "g": 1, "b": 1, "a": 1},
//                   "_Offset": {"x": 0, "y": 0, "z": 0, "w": 0}, "_MainTex": "Textures/bar"}}
// "shader" is required; a property is a float (a number), a colour (r, g, b, a), a vector
// (x, y, z, w) or a texture (its resource path), as the shader declares it or, for a name the
// shader does not declare, as its value's form shows.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/OwnedAsset.h"
#include "engine/render/Shader.h"
#include "engine/scene/Ref.h"

namespace engine {

class Material final : public OwnedAsset {
public:
    // A Ref to a material is an asset reference: its JSON form is the material file's path.
    static constexpr bool kIsAsset = true;
    static const AssetKind& Kind();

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
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);
    const ShaderProperty* Declared(std::string_view name) const;
    // Colours, floats (in x) and vectors share one store, as a shader's uniforms do.
    std::optional<Vector4> ReadValue(std::string_view name, const char* kind) const;

    const ShaderInfo* shader_;
    std::unordered_map<std::string, Vector4> values_;
    std::unordered_map<std::string, Ref<Texture2D>> textures_;
    std::optional<int> renderQueue_;
};

}  // namespace engine
