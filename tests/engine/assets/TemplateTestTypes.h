#pragma once
// Reflected components and a definition type for the template, Instantiate and scene tests. The
// behaviours write their life-cycle calls to one shared list, with the values Awake saw.

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Sprite.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace template_tests {

std::vector<std::string>& Events();

struct Link {
    std::string label;
    engine::Ref<engine::GameObject> object;
};
BOOST_DESCRIBE_STRUCT(Link, (), (label, object))

class Turret : public engine::MonoBehaviour {
public:
    float speed = 1.0f;
    std::string label;
    engine::Ref<engine::GameObject> barrel;  // an object of the tree
    engine::Ref<engine::Transform> muzzle;   // a Transform of the tree
    engine::Ref<Turret> partner;             // a component, of the tree or not
    std::vector<engine::Ref<engine::GameObject>> group;
    std::vector<Link> links;  // references inside nested records
    engine::OrderedMap<std::string, engine::Ref<engine::Transform>> marks;
    engine::Ref<engine::Sprite> icon;          // an asset
    engine::Ref<engine::GameObject> effect;    // another template
    engine::Ref<engine::GameObject> outsider;  // a live object outside the tree

    engine::Vector3 positionAtAwake;  // run-time state, not described

    int secret() const { return secret_; }
    void SetSecret(int secret) { secret_ = secret; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int secret_ = 3;

    BOOST_DESCRIBE_CLASS(Turret, (engine::MonoBehaviour),
                         (speed, label, barrel, muzzle, partner, group, links, marks, icon, effect,
                          outsider),
                         (), (secret_))
};

// A component that is not a behaviour.
class Marker : public engine::Component {
public:
    int value = 0;
    BOOST_DESCRIBE_CLASS(Marker, (engine::Component), (value), (), ())
};

class Tuning : public engine::ScriptableObject {
public:
    int level = 1;
    std::vector<float> steps;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::GameObject> prefab;
    BOOST_DESCRIBE_CLASS(Tuning, (engine::ScriptableObject), (level, steps, icon, prefab), (), ())
};

}  // namespace template_tests
