#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

struct RebuilderState {
    // Refs: a controller freed without being disabled (a scene torn down) drops out.
    std::vector<Ref<LayoutController>> controllers;
    std::vector<Ref<RectTransform>> marks;
    int lastRebuildCount = 0;
    // Scratch of RebuildDirty (the marks it took, the roots they lead to), kept for its
    // capacity: a frame that marks something allocates nothing. The loop calls RebuildDirty
    // once a frame, never from inside a rebuild, so one set is enough.
    std::vector<Ref<RectTransform>> taken;
    std::vector<RectTransform*> roots;
};

RebuilderState& State() {
    static auto* state = new RebuilderState();
    return *state;
}

bool HasEnabledGroup(const Transform* transform) {
    for (const LayoutGroup* group : transform->gameObject()->GetComponents<LayoutGroup>()) {
        if (group->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) State().marks.emplace_back(rect);
}

void LayoutRebuilder::Register(LayoutController* controller) {
    std::vector<Ref<LayoutController>>& all = State().controllers;
    const auto same = [controller](const Ref<LayoutController>& at) {
        return at.get() == controller;
    };
    if (std::none_of(all.begin(), all.end(), same)) all.emplace_back(controller);
}

void LayoutRebuilder::Unregister(LayoutController* controller) {
    std::vector<Ref<LayoutController>>& all = State().controllers;
    std::erase_if(all, [controller](const Ref<LayoutController>& at) {
        return !at || at.get() == controller;
    });
}

int LayoutRebuilder::lastRebuildCount() {
    return State().lastRebuildCount;
}

RectTransform* LayoutRebuilder::LayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    for (Transform* parent = rect->parent(); parent && HasEnabledGroup(parent);
         parent = parent->parent()) {
        if (auto* parentRect = dynamic_cast<RectTransform*>(parent)) root = parentRect;
    }
    return root;
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    for (const RectTransform::Axis axis :
         {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        // On one object, a fitter sizes the rectangle before its group places the children in it.
        root->gameObject()->Walk(
            [axis](GameObject* object) {
                const auto controllers = object->GetComponents<LayoutController>();
                for (const bool groups : {false, true}) {
                    for (LayoutController* controller : controllers) {
                        const bool isGroup = dynamic_cast<LayoutGroup*>(controller) != nullptr;
                        if (controller->enabled() && isGroup == groups) {
                            controller->SetLayout(axis);
                        }
                    }
                }
                return true;
            },
            false);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(LayoutRoot(rect));
}

void LayoutRebuilder::RebuildDirty() {
    RebuilderState& state = State();
    std::erase_if(state.controllers, [](const Ref<LayoutController>& at) { return !at; });
    for (const Ref<LayoutController>& controller : state.controllers) {
        if (controller->CurrentShape() != controller->laidOutShape_) {
            MarkLayoutForRebuild(controller->rectTransform());
        }
    }
    // Marks made while rebuilding land in the emptied list, for the next frame.
    std::vector<Ref<RectTransform>>& taken = state.taken;
    taken.swap(state.marks);
    std::vector<RectTransform*>& roots = state.roots;
    roots.clear();
    for (const Ref<RectTransform>& mark : taken) {
        RectTransform* rect = mark.get();
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        RectTransform* root = LayoutRoot(rect);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    taken.clear();
    for (RectTransform* root : roots) Rebuild(root);
    for (const Ref<LayoutController>& controller : state.controllers) {
        controller->laidOutShape_ = controller->CurrentShape();
    }
    state.lastRebuildCount = static_cast<int>(roots.size());
}

}  // namespace engine
