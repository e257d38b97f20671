#pragma once
// The base of the components that set rectangles: layout groups (their children's) and the
// content size fitter (its own). The rebuilder (LayoutRebuilder.h) calls SetLayout for the
// horizontal axis over a whole layout tree, parents first, then for the vertical one, so that
// heights can follow widths (a wrapping text).
//
// Every enabled controller is known to the rebuilder, which keeps what it last laid out from (its
// own rectangle's size, the children that take part) to notice changes that send no mark: a child
// added, removed or switched on or off, a parent resized.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutController : public MonoBehaviour {
public:
    virtual void SetLayout(RectTransform::Axis axis) = 0;

    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

    // What the layout depends on besides the marks: the rectangle's size and the children that
    // take part (LayoutUtility::TakesPartInLayout), in order.
    struct Shape {
        Vector2 size;
        std::vector<const RectTransform*> children;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    Shape CurrentShape() const;
    // The children that take part in the layout, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;

protected:
    LayoutController() = default;
    void SetDirty() const;
    // A setting's setter: the new value, and the layout marked for rebuilding.
    template <typename T>
    void SetProperty(T& field, T value) {
        field = value;
        SetDirty();
    }

private:
    friend class LayoutRebuilder;
    Shape laidOutShape_;

    BOOST_DESCRIBE_CLASS(LayoutController, (MonoBehaviour), (), (), ())
};

}  // namespace engine
