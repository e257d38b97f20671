#pragma once
// Sizes an object asks of the layout group that places it, over what its texts and images say
// (LayoutUtility.h). A value below 0 is unset and leaves the others to answer; a set value wins
// over those of lower layoutPriority (texts, images and layout groups answer at 0; an element at
// 1 by default). With ignoreLayout the object is left out of its parent's group and keeps its own
// rectangle.
//
// Sizes are canvas units; flexible sizes are shares of the space left over (usually 0 or 1).

#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class LayoutElement final : public MonoBehaviour {
public:
    LayoutElement() = default;

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float width) { Set(minWidth_, width); }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float height) { Set(minHeight_, height); }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { Set(preferredWidth_, width); }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { Set(preferredHeight_, height); }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float width) { Set(flexibleWidth_, width); }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float height) { Set(flexibleHeight_, height); }
    int layoutPriority() const { return layoutPriority_; }
    void SetLayoutPriority(int priority) { Set(layoutPriority_, priority); }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    template <typename T>
    void Set(T& field, T value) {
        field = value;
        MarkDirty();
    }
    void MarkDirty() const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(LayoutElement, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<LayoutElement>& fields);

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
