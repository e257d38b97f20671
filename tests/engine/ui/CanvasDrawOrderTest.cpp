#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasDrawItems.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Canvas;
using engine::GameObject;

// The fixture's canvas, and beside it a plain object holding a tree of canvases.
class CanvasDrawOrderTest : public testing_support::UiFixture {
protected:
    Canvas* AddCanvas(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object->AddComponent<Canvas>();
    }
};

// Only enabled canvases with no canvas above them (enabled or not) are drawn as roots, by
// sortingOrder with ties in walk order; nested and inactive ones are not.
TEST_F(CanvasDrawOrderTest, TheRootCanvasesAreListedBySortingOrderAndNothingBelowACanvas) {
    GameObject* holder = GameObject::Create("holder");
    Canvas* besideFirst = AddCanvas("beside", holder);
    Canvas* nested = AddCanvas("nested", besideFirst->gameObject());
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(-5);
    Canvas* off = AddCanvas("off", holder);
    off->SetEnabled(false);
    AddCanvas("below off", off->gameObject());
    Canvas* inactive = AddCanvas("inactive", holder);
    inactive->gameObject()->SetActive(false);
    Canvas* front = AddCanvas("front", holder);
    front->SetSortingOrder(3);
    Canvas* behind = AddCanvas("behind", holder);
    behind->SetSortingOrder(-1);

    EXPECT_EQ(engine::CanvasesInDrawOrder(),
              (std::vector<const Canvas*>{behind, canvas, besideFirst, front}));

    // The canvas that was above comes off: the one below it is a root now, with its own order.
    besideFirst->gameObject()->transform()->DetachChildren();
    EXPECT_EQ(engine::CanvasesInDrawOrder(),
              (std::vector<const Canvas*>{nested, behind, canvas, besideFirst, front}));
}

}  // namespace
