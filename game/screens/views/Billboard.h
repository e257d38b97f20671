#pragma once
// Keeps the object facing a camera: when started, `direction` turns (0, 0, 1) onto Normal, the
// object's own facing; every frame the object's rotation is the camera's rotation × direction.
// Without a camera it stays as it is.

#include <boost/describe/class.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class Billboard : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vector3 Normal{0.0f, 0.0f, 1.0f};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Quaternion direction = engine::Quaternion::identity;

    BOOST_DESCRIBE_CLASS(Billboard, (engine::MonoBehaviour), (camera, Normal), (), ())
};
