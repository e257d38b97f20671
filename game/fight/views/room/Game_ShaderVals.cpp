/*
 * Hands the room's fog, sky, camera and look values to the shaders as globals. SetUp sends the
 * time vectors and the noise texture, which Update does not repeat, so a later change to them
 * needs another SetUp. Update pushes the remaining values each frame unless the application is
 * headless.
 */
#include "game/fight/views/room/Game_ShaderVals.h"

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"

CF_REFLECT(Game_ShaderVals);

using engine::Shader;

namespace {

// The frame values' ids, looked up once: they are set every frame.
struct FrameValueIds {
    int fogDensity = Shader::PropertyToID("_gFogDensity");
    int fogRange = Shader::PropertyToID("_gFogRange");
    int skyFogDensity = Shader::PropertyToID("_gSkyFogDensity");
    int skyFogColor = Shader::PropertyToID("_gSkyFogColor");
    int skyFogType = Shader::PropertyToID("_gSkyFogType");
    int skyFogSpd = Shader::PropertyToID("_gSkyFogSpd");
    int camClear = Shader::PropertyToID("_gCamClear");
    int lookPos = Shader::PropertyToID("_gLookPos");
};

}  // namespace

void Game_ShaderVals::SetUp() {
    Shader::SetGlobalVector("_gSinTime", _sinTime);
    Shader::SetGlobalVector("_gAbsTime", _absTime);
    Shader::SetGlobalTexture("_gNoiseTex", _noiseTex.get());
}

void Game_ShaderVals::PushFrameValues() {
    // Built at the first call, not at program start, so the property lookups wait until values are
    // really pushed.
    static const FrameValueIds ids;
    Shader::SetGlobalFloat(ids.fogDensity, _fogDensity);
    Shader::SetGlobalVector(ids.fogRange, _fogRange);
    Shader::SetGlobalFloat(ids.skyFogDensity, _skyFogDensity);
    Shader::SetGlobalColor(ids.skyFogColor, _skyFogColor);
    Shader::SetGlobalFloat(ids.skyFogType, _skyFogType);
    Shader::SetGlobalFloat(ids.skyFogSpd, _skyFogSpd);
    Shader::SetGlobalColor(ids.camClear, backgroundColor);
    // Without a look target _gLookPos keeps its last value. The early return means that values not
    // depending on the target must be set above it.
    if (!LookPos) return;
    const engine::Vector3 look = LookPos->position();
    Shader::SetGlobalVector(ids.lookPos, engine::Vector4(look.x, look.y, look.z, 0.0f));
}

void Game_ShaderVals::Update() {
    if (!engine::Application::isHeadless()) PushFrameValues();
}
