#pragma once
// The room's global shader values: fog, sky fog, the clear colour, the look point, and the time
// and noise inputs, shared by every shader of the game through the engine's global shader
// properties (engine/render/Shader.h); the engine's "lit-fog" shader reads the fog density, the
// fog range (z: the distance where the fog starts, w: its depth) and the clear colour.
//
//   SetUp (when the room is set up)        every frame (Update)
//   "_gSinTime"   vector  _sinTime         "_gFogDensity"    float   _fogDensity
//   "_gAbsTime"   vector  _absTime         "_gFogRange"      vector  _fogRange
//   "_gNoiseTex"  texture _noiseTex        "_gSkyFogDensity" float   _skyFogDensity
//                                          "_gSkyFogColor"   colour  _skyFogColor
//                                          "_gSkyFogType"    float   _skyFogType
//                                          "_gSkyFogSpd"     float   _skyFogSpd
//                                          "_gCamClear"      colour  backgroundColor
//                                          "_gLookPos"       vector  LookPos's world position,
//                                                                    w = 0 (not set without one)
// The values are pushed while the room's object is active; the last room shown keeps them set.
// Headless (engine::Application::isHeadless()) the frame values are not pushed: only the draw
// list reads them.

#include <boost/describe/class.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Game_ShaderVals : public engine::MonoBehaviour {
public:
    float _fogDensity = 1.0f;  // 0 no fog, 1 full fog beyond the range
    engine::Color backgroundColor;
    engine::Vector4 _fogRange{-2.0f, 2.0f, 30.0f, 20.0f};  // z start, w depth, world units
    float _skyFogDensity = 0.0f;
    engine::Color _skyFogColor;
    float _skyFogType = 0.0f;
    float _skyFogSpd = 1.0f;
    engine::Ref<engine::Texture2D> _noiseTex;
    engine::Vector4 _sinTime;
    engine::Vector4 _absTime;
    engine::Ref<engine::Transform> LookPos;

    float rwFogDensity() const { return _fogDensity; }
    void rwFogDensity(float value) { _fogDensity = value; }
    engine::Vector4 rwFogRange() const { return _fogRange; }
    void rwFogRange(engine::Vector4 value) { _fogRange = value; }
    float rwSkyFogDensity() const { return _skyFogDensity; }
    void rwSkyFogDensity(float value) { _skyFogDensity = value; }
    engine::Color rwSkyFogColor() const { return _skyFogColor; }
    void rwSkyFogColor(engine::Color value) { _skyFogColor = value; }
    float rwSkyFogType() const { return _skyFogType; }
    void rwSkyFogType(float value) { _skyFogType = value; }
    float rwSkyFogSpd() const { return _skyFogSpd; }
    void rwSkyFogSpd(float value) { _skyFogSpd = value; }

    // Sets the time and noise inputs.
    void SetUp();
    // Sets the per-frame values (Update calls it).
    void PushFrameValues();

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(Game_ShaderVals, (engine::MonoBehaviour),
                         (_fogDensity, backgroundColor, _fogRange, _skyFogDensity, _skyFogColor,
                          _skyFogType, _skyFogSpd, _noiseTex, _sinTime, _absTime, LookPos),
                         (), ())
};
