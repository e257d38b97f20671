#pragma once
// A link line of the machine edit view: a band from the centre of one cell view to the centre
// of the next (mLineObj scaled along y to the distance, the dark band _Arrow sized to it), lit
// (the fill mChargeImg shown, the band black) exactly when both cells hold an item.

#include <boost/describe/class.hpp>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/machine/ChaGridBase.h"

class ChaLinkLineEditor : public engine::MonoBehaviour {
public:
    static constexpr const char* kLitColor = "000000";
    static constexpr const char* kUnlitColor = "383838";

    engine::Ref<engine::Transform> mLineObj;
    engine::Ref<engine::GameObject> mChargeImg;
    engine::Ref<engine::Transform> mArrowRoot;
    engine::Ref<engine::Image> _Arrow;
    engine::Ref<ChaGridBase> mFromGrid;
    engine::Ref<ChaGridBase> mToGrid;

    // mLineObj keeps its x scale and takes `height` (reference units) as its y scale; _Arrow
    // keeps its width and takes the height. The width is not used.
    void CreatePath(float width, float height);
    // The local rotation of mLineObj and of mArrowRoot.
    void SetRotate(engine::Quaternion rotation);
    void SetLineMode(bool lightUp);
    void Init() { SetLineMode(false); }

    BOOST_DESCRIBE_CLASS(ChaLinkLineEditor, (engine::MonoBehaviour),
                         (mLineObj, mChargeImg, mArrowRoot, _Arrow, mFromGrid, mToGrid), (), ())
};
