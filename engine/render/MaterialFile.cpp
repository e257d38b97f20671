// Reading a material file (the form is in Material.h).

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/reflect/JsonReader.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The kind a property's value stands for: the shader's declaration, else the value's form.
std::optional<ShaderPropertyType> PropertyType(const ShaderInfo& shader, const std::string& name,
                                               const Json& value) {
    // A declared property keeps its declared type whatever the value looks like, so a number given
    // for a declared colour is still treated as a colour and left to SetProperty to judge.
    for (const ShaderProperty& property : shader.properties) {
        if (property.name == name) return property.type;
    }
    // Without a declaration the form decides, tested in this order: an object with both "r" and
    // "x" counts as a colour. Arrays, booleans, null and other objects match nothing and give
    // nullopt.
    if (value.is_number()) return ShaderPropertyType::Float;
    if (value.is_string()) return ShaderPropertyType::Texture;
    if (value.is_object() && value.contains("r")) return ShaderPropertyType::Color;
    if (value.is_object() && value.contains("x")) return ShaderPropertyType::Vector;
    return std::nullopt;
}

// Why the property could not be set, or nullopt when it was.
std::optional<std::string> SetProperty(Material& material, const ShaderInfo& shader,
                                       const std::string& name, const Json& value) {
    const auto type = PropertyType(shader, name, value);
    if (!type) return "property \"" + name + "\" is no float, colour, vector or texture path";
    // The reader's own logging is off because its message travels back as the return value, and
    // LoadFrom then logs it once together with the file's name.
    const JsonReadOptions quiet{.logErrors = false};
    switch (*type) {
        case ShaderPropertyType::Float:
            // A declared type can disagree with the value, and nlohmann's get throws on a wrong
            // type, so the form is tested before each get.
            if (!value.is_number()) return "property \"" + name + "\" must be a number";
            material.SetFloat(name, value.get<float>());
            return std::nullopt;
        case ShaderPropertyType::Color: {
            Color color;
            // The value is read into a local first, so the material is touched only after the
            // whole read succeeded.
            if (const auto read = JsonReader::ReadInto(color, value, quiet); !read) {
                return "property \"" + name + "\": " + read.ErrorMessage();
            }
            material.SetColor(name, color);
            return std::nullopt;
        }
        case ShaderPropertyType::Vector: {
            Vector4 vector;
            if (const auto read = JsonReader::ReadInto(vector, value, quiet); !read) {
                return "property \"" + name + "\": " + read.ErrorMessage();
            }
            material.SetVector(name, vector);
            return std::nullopt;
        }
        case ShaderPropertyType::Texture: {
            if (!value.is_string()) return "property \"" + name + "\" must be a texture path";
            Texture2D* texture = Resources::Load<Texture2D>(value.get<std::string>());
            if (!texture) return "property \"" + name + "\" names no texture";
            material.SetTexture(name, texture);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

const AssetKind& Material::Kind() {
    // Built on the first call and shared by later ones; it ties the ".json" ending to LoadFrom.
    static const AssetKind kind{"Material", {".json"}, &Material::LoadFrom};
    return kind;
}

std::unique_ptr<Object> Material::LoadFrom(const AssetFile& file) {
    const auto json = file.ReadJson();
    if (!json) return nullptr;
    // Logs the reason with the file's name and yields the null that LoadFrom returns, so each
    // refusal below is a single return statement.
    const auto fail = [&file](const std::string& what) {
        Debug::LogError("Resources: \"" + file.shownName() + "\": " + what);
        return nullptr;
    };
    if (!json->is_object()) return fail("a material must be a JSON object");
    // Unknown members are refused instead of skipped, so a misspelt "renderqueue" fails the load
    // and does not silently leave the default queue.
    for (const auto& [key, value] : json->items()) {
        if (key != "shader" && key != "renderQueue" && key != "properties") {
            return fail("unknown member \"" + key + "\"");
        }
    }
    const auto shaderName = json->find("shader");
    if (shaderName == json->end() || !shaderName->is_string()) {
        return fail("\"shader\" must name a shader");
    }
    const ShaderInfo* shader = Shader::Find(shaderName->get<std::string>());
    if (!shader) return fail("unknown shader \"" + shaderName->get<std::string>() + "\"");
    // Held by the unique_ptr from here on, so a later refusal frees the half-filled material.
    auto material = std::unique_ptr<Material>(new Material(shader, file.name()));
    if (const auto queue = json->find("renderQueue"); queue != json->end()) {
        // The type test must come first, since get would throw on a string. 2000.0 is a float and
        // is refused too. The range is tested on 64 bits, so 4294967296 is rejected before it
        // could be cut down to an int.
        if (!queue->is_number_integer() || queue->get<std::int64_t>() < -1 ||
            queue->get<std::int64_t>() > 5000) {
            return fail("\"renderQueue\" must be an integer from -1 to 5000");
        }
        material->SetRenderQueue(queue->get<int>());
    }
    if (const auto properties = json->find("properties"); properties != json->end()) {
        if (!properties->is_object()) return fail("\"properties\" must be a JSON object");
        // Properties are applied in file order, and the first fault gives up the whole material.
        for (const auto& [name, value] : properties->items()) {
            if (auto fault = SetProperty(*material, *shader, name, value)) return fail(*fault);
        }
    }
    return material;
}

}  // namespace engine

CF_ASSET_KIND(engine::Material);
