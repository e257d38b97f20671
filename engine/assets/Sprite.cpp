/*
 * Builds sprites, each a rectangle of a texture with a pivot, a scale and a border, either from
 * run-time arguments or from a .png with an optional JSON side file. LoadFrom starts with settings
 * for the whole texture, lets the side file replace single members, then checks the result with
 * the same Fault that Create uses. Helpers return a fault as text, and the two entry points turn
 * it into one error line and a null result.
 */
#include "engine/assets/Sprite.h"

#include <cmath>
#include <limits>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// What a side file may set. Members it leaves out keep these defaults, except rect, which LoadFrom
// fills with the whole texture before reading.
struct Settings {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border = Vector4::zero;
};

// A JSON number that a float can hold (converting a larger one would be undefined).
std::optional<float> AsFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // Written as a negated <= so that NaN, for which every ordering comparison is false, is
    // refused along with values out of range.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Reads the numbers `names` of the object `json` into `targets`; the fault, or nullopt.
std::optional<std::string> ReadNumbers(const Json& json, std::string_view member,
                                       std::initializer_list<const char*> names,
                                       std::initializer_list<float*> targets) {
    std::string expected = "\"" + std::string(member) + "\" needs the numbers";
    for (const char* name : names) expected += std::string(" \"") + name + "\"";
    // An equal count plus finding every name below rules out extra members: {"x": 0, "y": 0, "z":
    // 1} has three members where a pivot needs two.
    if (!json.is_object() || json.size() != names.size()) return expected;
    // Names and targets pair up by position, so both lists need the same order and length. Targets
    // before a bad number are already overwritten when the fault returns, so the caller must drop
    // them.
    auto target = targets.begin();
    for (const char* name : names) {
        const auto found = json.find(name);
        if (found == json.end()) return expected;
        const auto number = AsFloat(*found);
        if (!number) return expected;
        **target++ = *number;
    }
    return std::nullopt;
}

// The settings of the side file, or the fault.
std::optional<std::string> ReadSettings(const Json& json, Settings& settings) {
    if (!json.is_object()) return std::string("expected an object");
    for (const auto& [key, value] : json.items()) {
        std::optional<std::string> fault;
        if (key == "rect") {
            Rect& r = settings.rect;
            fault = ReadNumbers(value, key, {"x", "y", "width", "height"},
                                {&r.x, &r.y, &r.width, &r.height});
        } else if (key == "pivot") {
            fault = ReadNumbers(value, key, {"x", "y"}, {&settings.pivot.x, &settings.pivot.y});
        } else if (key == "border") {
            Vector4& b = settings.border;
            // The order fixes the layout of the border vector: x is left, y bottom, z right and w
            // top.
            fault = ReadNumbers(value, key, {"left", "bottom", "right", "top"},
                                {&b.x, &b.y, &b.z, &b.w});
        } else if (key == "pixelsPerUnit") {
            const auto number = AsFloat(value);
            if (number) {
                settings.pixelsPerUnit = *number;
            } else {
                fault = "\"pixelsPerUnit\" needs a number";
            }
        } else {
            fault = "unknown member \"" + key + "\"";
        }
        if (fault) return fault;
    }
    return std::nullopt;
}

}  // namespace

// The box is relative to the pivot, in units. With a width of 64 pixels, a pivot 16 pixels in and
// 32 pixels per unit, the size is 2 and the centre lies at (32 - 16) / 32 = 0.5.
Bounds Sprite::bounds() const {
    const Vector2 pivotPixels = pivot();
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    const Vector3 center((rect_.width * 0.5f - pivotPixels.x) / pixelsPerUnit_,
                         (rect_.height * 0.5f - pivotPixels.y) / pixelsPerUnit_, 0.0f);
    return {center, size};
}

const AssetKind& Sprite::Kind() {
    static const AssetKind kind{"Sprite", {".png"}, &Sprite::LoadFrom};
    return kind;
}

std::optional<std::string> Sprite::Fault(const Texture2D& texture, Rect rect, Vector2 pivot,
                                         float pixelsPerUnit) {
    // Touching the far edge is allowed: on a texture 64 wide, x 48 with width 16 passes and width
    // 17 does not. A NaN fails these comparisons too.
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.width > 0.0f &&
                        rect.height > 0.0f && rect.xMax() <= static_cast<float>(texture.width()) &&
                        rect.yMax() <= static_cast<float>(texture.height());
    if (!inside) {
        return "the rectangle is not a non-empty part of the " + std::to_string(texture.width()) +
               "x" + std::to_string(texture.height()) + " texture";
    }
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return "the pivot is not finite";
    // bounds() divides by this value, so zero must not get through. Infinity passes the first test
    // and needs the second.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        return "the pixels per unit must be positive";
    }
    return std::nullopt;
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                       Vector4 border) {
    if (!texture) {
        Debug::LogError("Sprite::Create: no texture");
        return nullptr;
    }
    if (auto fault = Fault(*texture, rect, pivot, pixelsPerUnit)) {
        Debug::LogError("Sprite::Create of " + texture->name() + ": " + *fault);
        return nullptr;
    }
    auto sprite = std::unique_ptr<Sprite>(
        new Sprite(texture->name(), texture, rect, pivot, pixelsPerUnit, border));
    return static_cast<Sprite*>(Resources::AddRuntimeAsset(std::move(sprite)));
}

std::unique_ptr<Object> Sprite::LoadFrom(const AssetFile& file) {
    // Going through Load makes the sprite share the one Texture2D of that path. On failure Load
    // has already written the error line.
    auto* texture = Resources::Load<Texture2D>(file.resourcePath);
    if (!texture) return nullptr;
    Settings settings;
    settings.rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height()));

    const auto root = AssetPath::Root();
    if (!root) return nullptr;
    // For "Icons/sword" this gives "Icons/sword.sprite", the side file's resource path without
    // extension, and "Icons/sword.sprite.json" for the lookup and the messages.
    const std::string sidePath = file.resourcePath + ".sprite";
    const std::string shown = sidePath + ".json";
    const ResolvedFile found = AssetPath::Resolve(*root, *root / shown);
    // A side file that leads outside fails the whole load, whereas a missing one just leaves the
    // defaults in place.
    if (found.status == ResolvedFile::Status::Outside) {
        Debug::LogError("Resources: refused \"" + shown + "\": it leads outside the resource root");
        return nullptr;
    }
    if (found.status == ResolvedFile::Status::Found) {
        const auto json = AssetFile{sidePath, found.path, nullptr}.ReadJson();
        if (!json) return nullptr;
        auto fault = ReadSettings(*json, settings);
        // Runs only after every member was read, since the rectangle has to be judged in its final
        // form against the real texture size.
        if (!fault) fault = Fault(*texture, settings.rect, settings.pivot, settings.pixelsPerUnit);
        if (fault) {
            Debug::LogError("Resources: \"" + shown + "\": " + *fault);
            return nullptr;
        }
    }
    return std::unique_ptr<Object>(new Sprite(file.name(), texture, settings.rect, settings.pivot,
                                              settings.pixelsPerUnit, settings.border));
}

}  // namespace engine

// Lets KindFor find the sprite kind from a C++ type. Load<Sprite> calls Sprite::Kind() directly
// and does not depend on this line.
CF_ASSET_KIND(engine::Sprite);
