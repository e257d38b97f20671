#include "game/fight/views/room/Game_ShaderVals.h"

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"

CF_REFLECT(Game_ShaderVals);

using engine::Shader;

void Game_ShaderVals::SetUp() {
    Shader::SetGlobalVector("_gSinTime", _sinTime);
    Shader::SetGlobalVector("_gAbsTime", _absTime);
    Shader::SetGlobalTexture("_gNoiseTex", _noiseTex.get());
}

void Game_ShaderVals::PushFrameValues() {
    Shader::SetGlobalFloat("_gFogDensity", _fogDensity);
    Shader::SetGlobalVector("_gFogRange", _fogRange);
    Shader::SetGlobalFloat("_gSkyFogDensity", _skyFogDensity);
    Shader::SetGlobalColor("_gSkyFogColor", _skyFogColor);
    Shader::SetGlobalFloat("_gSkyFogType", _skyFogType);
    Shader::SetGlobalFloat("_gSkyFogSpd", _skyFogSpd);
    Shader::SetGlobalColor("_gCamClear", backgroundColor);
    if (!LookPos) return;
    const engine::Vector3 look = LookPos->position();
    Shader::SetGlobalVector("_gLookPos", engine::Vector4(look.x, look.y, look.z, 0.0f));
}

void Game_ShaderVals::Update() {
    if (!engine::Application::isHeadless()) PushFrameValues();
}
