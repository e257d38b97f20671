#pragma once
// The fight camera's edited presets (GameFightCameraMgr): a shake of the aim and a move of the
// camera and its look point. A curve without keys stands for none.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

struct CameraShakeCfg {
    std::string _key = "da";
    float _time = 1.0f;                    // seconds of scaled time; usually 0.2 to 0.4
    engine::Vector3 _power{1, 1, 1};       // the largest offset of the aim along each camera axis
    int _shakeRate = 18;                   // direction changes per second
    engine::AnimationCurve mAnimtionCure;  // the shake's easing (elapsed fraction -> path)
};
BOOST_DESCRIBE_STRUCT(CameraShakeCfg, (), (_key, _time, _power, _shakeRate, mAnimtionCure))

struct CameraMoveCfg {
    std::string _key = "da";
    float _time = 1.0f;                    // seconds of the outward move
    engine::Vector3 _cameraPos{1, 1, 1};   // world position of the camera at the end of it
    engine::Vector3 _lookPos{1, 1, 1};     // world position of the look point at the end of it
    engine::AnimationCurve mAnimtionCure;  // progress of both moves (elapsed fraction -> 0..1)
    float _returnTime = 1.0f;              // seconds of the move back
    engine::AnimationCurve mReturnCure;    // kept with the preset; the return follows
                                           // mAnimtionCure
};
BOOST_DESCRIBE_STRUCT(CameraMoveCfg, (),
                      (_key, _time, _cameraPos, _lookPos, mAnimtionCure, _returnTime, mReturnCure))
