#pragma once
// The shaders this engine knows, and the global values every shader can read.
//
// A shader here is a name and the properties it declares, with their defaults; the SDL backend
// honours what a 2D draw can (see DrawList.h) and keeps the rest as data:
//   "sprite"         _MainTex, _Color                 alpha-blended, render queue 3000
//   "sprite-cutoff"  _MainTex, _Color, _Cutoff (0)    the lower 1 - _Cutoff of the picture shows,
//                                                     render queue 2450
//   "unlit"          _MainTex, _Color                 render queue 2000
//   "lit-fog"        _MainTex, _Color                 lit by the scene's lights, tinted by the
//                                                     global fog values, render queue 2000
//   "sprite-gray"    _MainTex, _Color, _gray (0)      a sprite drawn grey by _gray (1 grey,
//                                                     0 full colour, between: mixed),
//                                                     render queue 3000
//   "ui"             _MainTex, _Color                 render queue 3000
//
// The game's content names its shaders as its editor did; Find also takes those names and
// gives the engine's shader standing in for each (one table, ContentShaderNames):
//   "Custom/Diffuse2DTexture_noShadow_gray"  "sprite-gray"
//   "Diffuse"                                "lit-fog"
//
// Global values are kept by name; reading a name never set gives zero (clear, no texture).
// They live until ResetGlobals (tests call it between cases). A value set every frame is set
// through its name's id (PropertyToID, looked up once), so the name is not hashed each time;
// a name keeps its id all run long, ResetGlobals included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Ref.h"

namespace engine {

class Texture2D;

enum class ShaderPropertyType { Color, Float, Vector, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type;
    Vector4 defaultValue;  // a colour as (r, g, b, a); textures have no default
};

struct ShaderInfo {
    std::string name;
    int renderQueue;
    std::vector<ShaderProperty> properties;
};

// A shader name of the game's content and the engine shader drawn for it.
struct ContentShaderName {
    std::string_view contentName;
    std::string_view engineName;
};

struct Shader {
    // An engine shader by its own name or by a content name of the table; null for a name the
    // engine does not know.
    static const ShaderInfo* Find(std::string_view name);
    static const std::vector<ShaderInfo>& all();
    static const std::vector<ContentShaderName>& ContentShaderNames();

    // The id of a global's name: the same for the same name, another for another.
    static int PropertyToID(std::string_view name);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalTexture(std::string_view name, Texture2D* texture);
    // By id; an id PropertyToID never gave is refused with an error line.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalColor(int id, Color value);
    static float GetGlobalFloat(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Texture2D* GetGlobalTexture(std::string_view name);
    // Whether a global colour (or vector) of that name was set.
    static bool HasGlobalColor(std::string_view name);
    static void ResetGlobals();
};

}  // namespace engine
