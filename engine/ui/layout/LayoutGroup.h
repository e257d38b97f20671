#pragma once
// The base of the groups that place their children (HorizontalOrVerticalLayoutGroup.h,
// GridLayoutGroup.h): the padding kept free inside the rectangle, and where the children's block
// sits in what is left when it is smaller (childAlignment: left, centre or right; upper, middle
// or lower). A group places its children from its rectangle's top-left corner: each child is
// anchored there on the axis being laid out (SetInsetAndSizeFromParentEdge).
//
// CalculateLayoutInput answers what the group needs on one axis (LayoutUtility.h asks it).

#include "engine/font/TextAnchor.h"
#include "engine/reflect/Reflected.h"
#include "engine/ui/layout/LayoutController.h"

namespace engine {

// Canvas units kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};
BOOST_DESCRIBE_STRUCT(RectOffset, (), (left, right, top, bottom))

// Canvas units; flexible is a share of the space left over.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetProperty(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

    virtual LayoutSizes CalculateLayoutInput(RectTransform::Axis axis) const = 0;

protected:
    LayoutGroup() = default;

    // Left + right, or top + bottom.
    float PaddingOn(int axis) const;
    // Where the block of children `required` long (padding not included) starts from the left or
    // top edge, after the padding and the alignment's share of the surplus.
    float StartOffset(int axis, float required) const;
    // The alignment as a fraction: left / upper 0, centre / middle 0.5, right / lower 1.
    float AlignmentOn(int axis) const;
    // Places a child `position` from the left or top edge; with a size, sizes it too.
    static void PlaceChild(RectTransform* child, int axis, float position, float size);
    static void PlaceChild(RectTransform* child, int axis, float position);

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(LayoutGroup, (LayoutController), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<LayoutGroup>& fields);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
