#pragma once
// Clips the graphics of its subtree by the graphic on its own object (Clipper.h): while that
// graphic is enabled, nothing below shows or is hit outside it. The graphic itself is drawn only
// with showMaskGraphic (a frame that is also the window of its content); hidden, it still clips
// and still takes raycasts when it is a raycast target.
//
// A mask clips to its graphic's rectangle: the canvas is drawn without a stencil, so the shape of
// the graphic's sprite (rounded corners, holes) does not cut the content.

#include "engine/reflect/Reflected.h"
#include "engine/ui/masks/Clipper.h"

namespace engine {

class Mask final : public Clipper {
public:
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    bool Clips() const override;

    // True for the graphic of an enabled mask that hides it.
    static bool HidesGraphic(const Graphic& graphic);

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Mask, (Clipper), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Mask>& fields);

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
