#pragma once
// Shadow settings for a sprite: when created, the object's sprite renderer (if it has one)
// receives shadows as _receiveShadows says and casts them by mCastingMode.

#include <boost/describe/class.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

class SpriteRendererShadowControl : public engine::MonoBehaviour {
public:
    bool _receiveShadows = true;
    engine::ShadowCastingMode mCastingMode = engine::ShadowCastingMode::On;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(SpriteRendererShadowControl, (engine::MonoBehaviour),
                         (_receiveShadows, mCastingMode), (), ())
};
