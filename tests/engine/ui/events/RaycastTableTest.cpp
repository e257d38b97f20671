// Which graphics a raycast at a point finds, front-most first, over two canvases of different
// sorting orders, with non-targets, canvas groups, masks, a touch-through filter and a filtering
// raycaster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/RaycastFilter.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask2D.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::GameObject;
using engine::RaycastResult;
using engine::Vector2;

// Lets touches through one rectangle of its object and blocks them elsewhere (a guide's overlay).
class TouchHole : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    engine::RectTransform* hole = nullptr;
    bool IsRaycastLocationValid(Vector2 point, const engine::Camera* camera) const override {
        return !engine::RectTransformUtility::RectangleContainsScreenPoint(hole, point, camera);
    }
};

// Runs the toolkit's test, then keeps only the hits on `bg` while `ban` is on.
class OnlyOneTouchable : public engine::GraphicRaycaster {
public:
    engine::Ref<GameObject> bg;
    bool ban = true;
    void Raycast(engine::PointerEventData* eventData,
                 std::vector<RaycastResult>& resultAppendList) override {
        const std::size_t before = resultAppendList.size();
        GraphicRaycaster::Raycast(eventData, resultAppendList);
        if (!ban) return;
        for (std::size_t i = resultAppendList.size(); i-- > before;) {
            if (resultAppendList[i].gameObject != bg)
                resultAppendList.erase(resultAppendList.begin() + i);
        }
    }
};

class RaycastTableTest : public testing_support::UiInputFixture {
protected:
    // A second screen-space root canvas like the fixture's.
    engine::RectTransform* AddCanvas(const char* name, int sortingOrder) {
        GameObject* root = GameObject::Create(name);
        auto* rect = root->AddComponent<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        return rect;
    }

    std::vector<std::string> HitsAt(Vector2 canvasPoint) {
        engine::PointerEventData data;
        data.position = Screen(canvasPoint);
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(&data, results);
        std::vector<std::string> names;
        for (const RaycastResult& hit : results) names.push_back(hit.gameObject->name());
        return names;
    }
};

TEST_F(RaycastTableTest, FindsTheTargetsUnderThePointFrontMostFirst) {
    engine::RectTransform* upper = AddCanvas("Upper", 5);
    upper->gameObject()->AddComponent<engine::GraphicRaycaster>();

    // Two canvases: the upper one's graphic comes first although the lower one's was made later.
    AddImage("top", {0, 600}, {200, 200}, upper);
    AddImage("back", {0, 600}, {400, 200});
    // One canvas: later siblings over earlier ones; a non-target is never hit.
    AddImage("under", {0, 300}, {200, 200});
    AddImage("over", {0, 300}, {200, 200});
    AddImage("ghost", {0, 300}, {200, 200})->SetRaycastTarget(false);
    // Canvas groups: one that lets raycasts through its subtree, one that blocks as usual.
    AddImage("floor", {0, 0}, {1000, 200});
    engine::RectTransform* open = AddPanel("openGroup");
    open->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    AddImage("passThrough", {-200, 0}, {200, 200}, open);
    engine::RectTransform* closed = AddPanel("closedGroup");
    closed->gameObject()->AddComponent<engine::CanvasGroup>();
    AddImage("blocking", {200, 0}, {200, 200}, closed);
    // A blocking overlay with a touch-through rectangle over a target.
    AddImage("target", {0, -300}, {200, 200});
    engine::Image* shade = AddImage("shade", {0, -300}, {800, 200}, upper);
    auto* touchHole = shade->gameObject()->AddComponent<TouchHole>();
    touchHole->hole = AddPanel("hole", shade->rectTransform());
    touchHole->hole->SetSizeDelta({200, 200});
    // A raycaster of the game's that keeps only one object touchable.
    engine::RectTransform* guarded = AddCanvas("Guarded", 1);
    auto* filtering = guarded->gameObject()->AddComponent<OnlyOneTouchable>();
    engine::Image* bg = AddImage("bg", {0, -600}, {400, 200}, guarded);
    AddImage("cover", {0, -600}, {400, 200}, guarded);
    filtering->bg = bg->gameObject();
    // Masks: content wider than its mask is hit only inside it; a hidden mask graphic still is.
    engine::RectTransform* viewport = AddPanel("viewport");
    viewport->SetAnchoredPosition({-300, -800});
    viewport->SetSizeDelta({200, 100});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    AddImage("clipped", {0, 0}, {400, 100}, viewport);
    engine::Image* window = AddImage("window", {300, -800}, {200, 100});
    window->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    AddImage("framed", {0, 0}, {400, 100}, window->rectTransform());

    struct Case {
        const char* what;
        Vector2 point;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"upper canvas first", {0, 600}, {"top", "back"}},
        {"lower canvas alone beside", {150, 600}, {"back"}},
        {"later sibling first, non-target skipped", {0, 300}, {"over", "under"}},
        {"group that does not block", {-200, 0}, {"floor"}},
        {"group that blocks", {200, 0}, {"blocking", "floor"}},
        {"through the touch rectangle", {0, -300}, {"target"}},
        {"overlay outside the rectangle", {300, -300}, {"shade"}},
        {"filtering raycaster keeps bg", {0, -600}, {"bg"}},
        {"inside a rectangle mask", {-300, -800}, {"clipped"}},
        {"masked out by a rectangle mask", {-150, -800}, {}},
        {"inside a graphic mask", {300, -800}, {"framed", "window"}},
        {"masked out by a graphic mask", {450, -800}, {}},
        {"nothing", {-500, -900}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HitsAt(c.point), c.hits) << c.what;

    filtering->ban = false;
    EXPECT_EQ(HitsAt({0, -600}), (std::vector<std::string>{"cover", "bg"}));
    // A disabled raycaster finds nothing, an inactive graphic is not hit.
    upper->gameObject()->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    shade->gameObject()->SetActive(false);
    EXPECT_EQ(HitsAt({0, 600}), (std::vector<std::string>{"back"}));
    EXPECT_EQ(HitsAt({300, -300}), (std::vector<std::string>{}));
}

}  // namespace
