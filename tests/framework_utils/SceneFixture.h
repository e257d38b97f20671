#pragma once
// Scene objects for the helper tests: a probe behaviour that counts its enable callbacks, and a
// small hierarchy with probes in a known walk order.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

class Probe : public engine::MonoBehaviour {
public:
    explicit Probe(std::string label = {}) : label(std::move(label)) {}
    std::string label;
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

    BOOST_DESCRIBE_CLASS(Probe, (), (label), (), ())
};

class SpecialProbe : public Probe {
public:
    explicit SpecialProbe(std::string label = {}) : Probe(std::move(label)) {}

    BOOST_DESCRIBE_CLASS(SpecialProbe, (Probe), (), (), ())
};

class Other : public engine::MonoBehaviour {};

// The labels of the probes, in order.
inline std::vector<std::string> Labels(const std::vector<Probe*>& probes) {
    std::vector<std::string> labels;
    for (const Probe* probe : probes) labels.push_back(probe ? probe->label : "null");
    return labels;
}

// root                 Probe "A"
//   item (inactive)    Probe "B"
//     item_x           Probe "C"
//   item               Probe "D", Probe "E"
//   plain              Other
class SceneTest : public testing_support::EngineTest {
protected:
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    void BuildTree() {
        root = engine::GameObject::Create("root");
        root->AddComponent<Probe>("A");
        first = Child(root, "item");
        first->AddComponent<Probe>("B");
        grand = Child(first, "item_x");
        grand->AddComponent<Probe>("C");
        second = Child(root, "item");
        second->AddComponent<Probe>("D");
        second->AddComponent<Probe>("E");
        plain = Child(root, "plain");
        plain->AddComponent<Other>();
        first->SetActive(false);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* grand = nullptr;
    engine::GameObject* second = nullptr;
    engine::GameObject* plain = nullptr;
};
