// Buttons bound in a template: the copy's button calls the registered method on the copy's
// target with its argument (none, an int, an object of the template), never while not
// interactable; bad bindings are one error line each and call nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace button_binding_tests {

// Writes what its bound methods were called with.
class Till : public engine::MonoBehaviour {
public:
    // Each bound method appends one line, so comparing this single vector checks which methods
    // ran, in what order and with which argument.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
    void Pick(engine::GameObject* object) {
        calls.push_back("Pick " + (object ? object->name() : std::string("null")));
    }

private:
    BOOST_DESCRIBE_CLASS(Till, (engine::MonoBehaviour), (), (), ())
};

// The comma expression runs the three registrations for their effect while static variables are
// initialised, before the first test body, and its last operand gives the constant its value. The
// strings are the names a binding's "method" is looked up by.
[[maybe_unused]] const bool kTillMethods =
    (engine::ButtonMethods::Register<Till>("Ping", &Till::Ping),
     engine::ButtonMethods::Register<Till>("Add", &Till::Add),
     engine::ButtonMethods::Register<Till>("Pick", &Till::Pick), true);

}  // namespace button_binding_tests

CF_REFLECT(button_binding_tests::Till);

namespace {

using button_binding_tests::Till;
using engine::GameObject;

class ButtonBindingTest : public assets_testing::ResourceFolder {
protected:
    // A shop whose Buy button is bound by `onClick` (the JSON list); the till is id 1, the gem
    // object id 2.
    GameObject* LoadShop(const std::string& onClick) {
        // The text of `onClick` is pasted between two raw literals unescaped, so it has to be a
        // complete JSON value with its brackets, as in [{"method": "Ping"}]. A {"ref": 1} inside
        // it points at the id given here to the till.
        Write("Prefab/Shop.json", R"({"components": [{"type": "Till", "id": 1}],
            "children": [
                {"name": "Gem", "id": 2, "components": []},
                {"name": "Buy", "components": [{"type": "Button", "fields": {"onClick": )" +
                                      onClick + R"(}}]}
            ]})");
        // The path leaves out the .json that the written file has. A failed load is recorded with
        // the logged errors and null is returned, so callers assert before they use the shop.
        GameObject* shop = engine::Resources::Load<GameObject>("Prefab/Shop");
        EXPECT_NE(shop, nullptr) << testing::PrintToString(log_.errors());
        return shop;
    }

    // Hands the left click straight to the button's handler, so no canvas, raycaster or scripted
    // input is involved. The shop needs a child named Buy with a Button, since the chain is
    // followed without checks.
    static void Click(GameObject* shop) {
        engine::PointerEventData data;
        data.button = engine::PointerEventData::InputButton::Left;
        shop->transform()
            ->Find("Buy")
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->OnPointerClick(&data);
    }
};

TEST_F(ButtonBindingTest, TheCopysButtonCallsItsMethodsOnTheCopy) {
    GameObject* shop = LoadShop(R"([
        {"target": {"ref": 1}, "method": "Add", "argument": "Int", "intArgument": 5},
        {"target": {"ref": 1}, "method": "Ping"},
        {"target": {"ref": 1}, "method": "Pick", "argument": "Object", "objectArgument": {"ref": 2}}
    ])");
    ASSERT_NE(shop, nullptr);
    GameObject* copy = engine::Object::Instantiate(shop);
    ASSERT_NE(copy, nullptr);
    // Only the copy's gem is renamed, so the line "Pick CopiedGem" proves that the object argument
    // was mapped to the copy; "Pick Gem" would mean it still pointed into the template.
    copy->transform()->Find("Gem")->gameObject()->SetName("CopiedGem");
    auto* button = copy->transform()->Find("Buy")->gameObject()->GetComponent<engine::Button>();
    ASSERT_EQ(button->boundCalls().size(), 3u);
    EXPECT_EQ(button->boundCalls()[0].target.get(), copy->GetComponent<Till>());
    int listened = 0;
    // A listener added in code has to run beside the three bound calls, once per click.
    button->onClick.AddListener([&] { ++listened; });

    Click(copy);
    EXPECT_EQ(copy->GetComponent<Till>()->calls,
              (std::vector<std::string>{"Add 5", "Ping", "Pick CopiedGem"}));
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(shop->GetComponent<Till>()->calls.empty()) << "the template's till is not called";

    // The second click must leave both counts as they were: three calls rather than six, and one
    // listener call rather than two.
    button->SetInteractable(false);
    Click(copy);
    EXPECT_EQ(copy->GetComponent<Till>()->calls.size(), 3u);
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(ButtonBindingTest, BadBindingsCallNothingAndSayWhy) {
    struct Case {
        const char* what;
        const char* onClick;
        std::string error;
    };
    // Each list is well formed JSON with a single fault in its binding. In the last one, ref 1 is
    // the till component, while Pick needs a game object such as ref 2.
    const std::vector<Case> cases = {
        {"no target", R"([{"method": "Ping"}])", "Buy: onClick names no target"},
        {"unregistered method", R"([{"target": {"ref": 1}, "method": "Steal"}])",
         "Buy: onClick names Steal, which Till has not registered"},
        {"argument of the wrong kind",
         R"([{"target": {"ref": 1}, "method": "Add", "argument": "Object"}])",
         "Buy: onClick's Add takes an int, the call gives an object"},
        {"object of the wrong type",
         R"([{"target": {"ref": 1}, "method": "Pick", "argument": "Object",
              "objectArgument": {"ref": 1}}])",
         "Buy: onClick's Pick takes an object, the call gives an object of another type"},
    };
    for (const Case& c : cases) {
        // Every pass rewrites the same Prefab/Shop.json, so what was loaded is dropped first to
        // have the new file read instead of the previous case's template.
        engine::Resources::UnloadAll();
        GameObject* shop = LoadShop(c.onClick);
        ASSERT_NE(shop, nullptr) << c.what;
        GameObject* copy = engine::Object::Instantiate(shop);
        // The log keeps growing across the cases, so its length is noted after loading and
        // copying. The slice from there on holds only what the click logged, which must be exactly
        // one line.
        const std::size_t before = log_.errors().size();
        Click(copy);
        EXPECT_TRUE(copy->GetComponent<Till>()->calls.empty()) << c.what;
        const std::vector<std::string> errors = log_.errors();
        EXPECT_EQ(
            std::vector<std::string>(errors.begin() + static_cast<long>(before), errors.end()),
            std::vector<std::string>{c.error})
            << c.what;
    }
}

}  // namespace
