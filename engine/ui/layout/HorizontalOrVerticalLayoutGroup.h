#pragma once
// Children in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup), in sibling
// order from the left or the top, `spacing` canvas units apart.
//
// On each axis a child offers its min, preferred and flexible sizes (LayoutUtility.h) when the
// group controls its size on that axis (childControlWidth / childControlHeight), else its
// current size, fixed. childForceExpand makes every child's flexible size at least 1.
//   Along the row: with room for less than the preferred sizes, each child gets its min size
//   plus the same fraction of (preferred - min); with more, each gets its preferred size plus
//   the surplus shared by flexible sizes; with no flexible child, the block of children sits in
//   the rectangle by childAlignment. A child whose size is not controlled keeps it, placed in its
//   cell by the alignment.
//   Across the row: each child fills the inner size within its min and (when not flexible) its
//   preferred size, placed by the alignment.
// What the group needs: the sum along the row (with spacing), the largest across it, plus padding.

#include "engine/reflect/Reflected.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { SetProperty(childControlWidth_, control); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control) { SetProperty(childControlHeight_, control); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand) { SetProperty(childForceExpandWidth_, expand); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand) { SetProperty(childForceExpandHeight_, expand); }

    LayoutSizes CalculateLayoutInput(RectTransform::Axis axis) const override;
    void SetLayout(RectTransform::Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform* child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    }
    // A controlled child fills its cell; another keeps its size, placed in it by the alignment.
    void PlaceInCell(RectTransform* child, int axis, float start, float cell) const;
    void SetAlong(int axis, float size);
    void SetAcross(int axis, float size);

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<HorizontalOrVerticalLayoutGroup>& fields);

private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

private:
    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

private:
    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

}  // namespace engine
