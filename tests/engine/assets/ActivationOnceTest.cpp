// Components added or switched on inside another component's Awake and OnEnable while their
// object is being activated: each hook runs once, Awake before OnEnable, whether the object is
// activated by SetActive, copied from a template or brought in by a scene load.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace activation_tests {

std::vector<std::string> journal;

// Writes every life-cycle hook it receives as "<tag>.<Hook>".
class Journaled : public engine::MonoBehaviour {
public:
    std::string tag = "journaled";

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) const { journal.push_back(tag + "." + hook); }

    Journaled* Sibling(const std::string& tag) const {
        for (Journaled* other : GetComponents<Journaled>()) {
            if (other->tag == tag) return other;
        }
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(Journaled, (engine::MonoBehaviour), (tag), (), ())
};

// The component a summoner adds in its Awake; its tag is its own from the start, so that the
// hooks sent while it is being added name it.
class Joiner : public Journaled {
public:
    Joiner() { tag = "joiner"; }
    BOOST_DESCRIBE_CLASS(Joiner, (Journaled), (), (), ())
};

// In Awake: adds a Joiner and switches on the disabled sibling "late", which has not had its
// Awake yet. In OnEnable: switches on the disabled sibling "early", which has.
class Summoner : public Journaled {
protected:
    void Awake() override {
        Journaled::Awake();
        gameObject()->AddComponent<Joiner>();
        if (Journaled* late = Sibling("late")) late->SetEnabled(true);
    }
    void OnEnable() override {
        Journaled::OnEnable();
        if (Journaled* early = Sibling("early")) early->SetEnabled(true);
    }
    BOOST_DESCRIBE_CLASS(Summoner, (Journaled), (), (), ())
};

}  // namespace activation_tests

CF_REFLECT(activation_tests::Journaled);
CF_REFLECT(activation_tests::Joiner);
CF_REFLECT(activation_tests::Summoner);

namespace {

using activation_tests::journal;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

// The object "Hero" with the components early (disabled), summoner and late (disabled).
constexpr const char* kHero = R"({"name": "Hero", "components": [
    {"type": "activation_tests.Journaled", "enabled": false, "fields": {"tag": "early"}},
    {"type": "activation_tests.Summoner", "fields": {"tag": "summoner"}},
    {"type": "activation_tests.Journaled", "enabled": false, "fields": {"tag": "late"}}
]})";

class ActivationOnce : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        journal.clear();
        Write("Prefab/Hero.json", kHero);
        Write("Scenes/HeroScene.json", std::string(R"({"roots": [)") + kHero + "]}");
    }
    static Lines Take() { return std::exchange(journal, {}); }
};

// Each way an object becomes active, ending with Hero active after one frame.
struct ActivationPath {
    const char* name;
    std::function<GameObject*()> activate;
};

template <typename T>
void AddTagged(GameObject* hero, const char* tag, bool enabled) {
    T* added = hero->AddComponent<T>();
    added->tag = tag;
    added->SetEnabled(enabled);
}

TEST_F(ActivationOnce, EachHookOnceAwakeBeforeOnEnableOnEveryPath) {
    const ActivationPath paths[] = {
        {"SetActive",
         [this] {
             GameObject* hero = GameObject::Create("Hero");
             hero->SetActive(false);
             AddTagged<activation_tests::Journaled>(hero, "early", false);
             AddTagged<activation_tests::Summoner>(hero, "summoner", true);
             AddTagged<activation_tests::Journaled>(hero, "late", false);
             hero->SetActive(true);
             Step();
             return hero;
         }},
        {"Instantiate",
         [this] {
             GameObject* hero =
                 engine::Object::Instantiate(engine::Resources::Load<GameObject>("Prefab/Hero"));
             Step();
             return hero;
         }},
        {"LoadScene",
         [this] {
             engine::SceneManager::LoadScene("HeroScene");
             Step();
             return GameObject::Find("Hero");
         }},
    };
    for (const ActivationPath& path : paths) {
        SCOPED_TRACE(path.name);
        Take();
        Ref<GameObject> hero = path.activate();
        ASSERT_TRUE(hero);
        EXPECT_EQ(Take(),
                  (Lines{"early.Awake", "summoner.Awake", "joiner.Awake", "joiner.OnEnable",
                         "summoner.OnEnable", "early.OnEnable", "late.Awake", "late.OnEnable",
                         "early.Start", "summoner.Start", "late.Start", "joiner.Start"}));
        hero->SetActive(false);
        EXPECT_EQ(Take(), (Lines{"early.OnDisable", "summoner.OnDisable", "late.OnDisable",
                                 "joiner.OnDisable"}));
        hero->SetActive(true);
        EXPECT_EQ(Take(), (Lines{"early.OnEnable", "summoner.OnEnable", "late.OnEnable",
                                 "joiner.OnEnable"}));
        engine::Object::Destroy(hero.get());
        Step();
        EXPECT_EQ(Take(), (Lines{"early.OnDisable", "summoner.OnDisable", "late.OnDisable",
                                 "joiner.OnDisable", "early.OnDestroy", "summoner.OnDestroy",
                                 "late.OnDestroy", "joiner.OnDestroy"}));
        EXPECT_FALSE(hero);
    }
    EXPECT_TRUE(log_.errors().empty());
}

// Classes made by type name only are known from their registration: the loop calls the Start of
// these and nothing else.
TEST(RegisteredBehaviourCallbacks, AreRecordedAtRegistration) {
    using engine::BehaviourCallback;
    EXPECT_EQ(engine::BehaviourCallbacks::Recorded(typeid(activation_tests::Summoner)),
              engine::BitOf(BehaviourCallback::Start));
}

}  // namespace
