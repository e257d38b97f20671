#pragma once
// A layout group on a panel at the canvas centre with three children whose min and preferred
// sizes a LayoutElement gives (A 50..100 x 40..80, B 20..50 x 50..100, C 100..150 x 30..60), an
// inactive child and one that ignores layout (neither may move anything). Placed() reads a
// child's rectangle as the group sees it: from the group's top-left corner, y down.

#include <string>
#include <vector>

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace testing_support {

struct Placement {
    float x, y, width, height;
    friend bool operator==(const Placement&, const Placement&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.width << " x " << p.height << ")";
}

class LayoutFixture : public UiFixture {
protected:
    template <typename Group>
    Group* MakeGroup(engine::Vector2 size) {
        group = AddPanel("group");
        group->SetSizeDelta(size);
        auto* made = group->gameObject()->AddComponent<Group>();
        const auto child = [&](const char* name, engine::Vector2 min, engine::Vector2 preferred) {
            engine::RectTransform* rect = AddPanel(name, group);
            rect->SetSizeDelta({40, 40});
            auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
            element->SetMinWidth(min.x);
            element->SetMinHeight(min.y);
            element->SetPreferredWidth(preferred.x);
            element->SetPreferredHeight(preferred.y);
            children.push_back(rect);
            return rect;
        };
        child("A", {50, 40}, {100, 80});
        child("B", {20, 50}, {50, 100});
        AddPanel("inactive", group)->gameObject()->SetActive(false);
        ignored = AddPanel("ignored", group);
        ignored->SetSizeDelta({33, 33});
        ignored->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        child("C", {100, 30}, {150, 60});
        return made;
    }

    Placement Placed(const engine::RectTransform* child) const {
        const engine::Rect area = group->rect();
        const engine::Rect own = child->rect();
        const engine::Vector3 at = child->localPosition();
        return {at.x + own.xMin() - area.xMin(), area.yMax() - (at.y + own.yMax()), own.width,
                own.height};
    }

    std::vector<Placement> PlacedChildren() const {
        std::vector<Placement> placed;
        for (const engine::RectTransform* child : children) placed.push_back(Placed(child));
        return placed;
    }

    engine::RectTransform* group = nullptr;
    engine::RectTransform* ignored = nullptr;
    std::vector<engine::RectTransform*> children;
};

}  // namespace testing_support
