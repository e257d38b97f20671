// A vertical scroll list worked by scripted drags: a card that passes its drag on to the list
// scrolls it, inertia carries on and stops, elastic edges spring back, clamped ones hold, and code
// that moves the content keeps its move.

#include <gtest/gtest.h>

#include "engine/ui/controls/ScrollRect.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::MovementType;
using engine::ScrollRect;
using engine::Vector2;

// A card of the list that hands every drag to the list's scroll view, as the bag cards do.
class PassingCard : public engine::MonoBehaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    ScrollRect* list = nullptr;
    void OnBeginDrag(engine::PointerEventData* data) override { list->OnBeginDrag(data); }
    void OnDrag(engine::PointerEventData* data) override { list->OnDrag(data); }
    void OnEndDrag(engine::PointerEventData* data) override { list->OnEndDrag(data); }
};

// A 400 x 400 view at the canvas centre over a 400 x 1200 content whose top starts at the view's
// top; one card at the content's top.
class ScrollRectTest : public testing_support::UiInputFixture {
protected:
    void SetUp() override {
        UiInputFixture::SetUp();
        engine::Image* view = AddImage("view", {0, 0}, {400, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = AddPanel("content", view->rectTransform());
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({400, 1200});
        scroll->SetContent(content);
        engine::Image* card = AddImage("card", {0, -100}, {400, 200}, content);
        card->gameObject()->AddComponent<PassingCard>()->list = scroll;
    }

    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ACardPassingItsDragScrollsTheListAndInertiaCarriesOnThenStops) {
    // 25 pixels to pass the threshold, then 75 more: 150 canvas units of drag.
    const Vector2 at = Screen({0, 100});
    script.Press(at);
    for (float moved : {25.0f, 50.0f, 75.0f, 100.0f}) script.Move(at + Vector2(0, moved));
    Play();
    EXPECT_FLOAT_EQ(y(), 150.0f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    script.Release();
    Play();

    Step(8);
    const float coasting = y();
    EXPECT_GT(coasting, 150.0f);
    // Code moves the content while it coasts: the move stays, and the coasting goes on from it.
    content->SetAnchoredPosition({0, 400});
    Step();
    EXPECT_GT(y(), 400.0f);

    Step(64 * 4);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    const float rest = y();
    Step(2);
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, PastTheEdgeElasticGivesWayAndSpringsBackWhileClampedHolds) {
    struct Case {
        MovementType type;
        float minDuring;
        float maxDuring;
    };
    for (const Case& c :
         {Case{MovementType::Elastic, -60.0f, -40.0f}, Case{MovementType::Clamped, 0.0f, 0.0f}}) {
        scroll->SetMovementType(c.type);
        content->SetAnchoredPosition(Vector2::zero);
        // Pulls the top 100 units below the view's top (the first 5 pixels pass the threshold).
        const Vector2 at = Screen({0, 0});
        script.Press(at).Move(at - Vector2(0, 5)).Move(at - Vector2(0, 55));
        Play();
        EXPECT_GE(y(), c.minDuring);
        EXPECT_LE(y(), c.maxDuring);
        script.Release();
        Play();
        Step(64);
        EXPECT_NEAR(y(), 0.0f, 0.5f);
        EXPECT_GE(y(), c.minDuring);
    }
}

TEST_F(ScrollRectTest, TheWheelAndTheNormalizedPositionMoveTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetScrollSensitivity(20.0f);
    script.Scroll(Screen({0, 0}), {0, -2});
    Play();
    EXPECT_FLOAT_EQ(y(), 40.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(y(), 800.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 400.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);
}

}  // namespace
