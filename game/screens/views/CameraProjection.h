#pragma once
// Holds a camera to the projection it had when this was created: every frame the kept matrix is
// given back to mCamera, undoing any change made to its projection meanwhile. Without a camera
// it does nothing.

#include <boost/describe/class.hpp>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class CameraProjection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> mCamera;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Matrix4x4 originalProjection = engine::Matrix4x4::identity;

    BOOST_DESCRIBE_CLASS(CameraProjection, (engine::MonoBehaviour), (mCamera), (), ())
};
