#pragma once
// Sizes its own rectangle to what the object offers (LayoutUtility.h) on each axis it fits: its
// min or its preferred size (a text that grows with its words, a list's content that grows with
// its rows); Unconstrained leaves the axis alone. The size is set keeping the anchors and the
// pivot's place (SetSizeWithCurrentAnchors), so the pivot says which way it grows.

#include "engine/reflect/Reflected.h"
#include "engine/ui/layout/LayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter final : public LayoutController {
public:
    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit) { SetProperty(horizontalFit_, fit); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit) { SetProperty(verticalFit_, fit); }

    void SetLayout(RectTransform::Axis axis) override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (LayoutController), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<ContentSizeFitter>& fields);

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
