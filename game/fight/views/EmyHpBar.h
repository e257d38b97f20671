#pragma once
// A plain hit-point bar: a UI image whose fill amount shows a rate (template
// "Prefab/Utils/EmyHpBar"). The board shows hearts (EmyHeartHp.h) instead; this bar is kept for
// views that want a bar.
//
//   bar->SetHpbarValue(0.25f);  // a quarter of the image shows

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class EmyHpBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> mHpBar;

    // The image's fill amount becomes `_value` (the image clamps it to 0 to 1); nothing without
    // an image.
    void SetHpbarValue(float _value);

    BOOST_DESCRIBE_CLASS(EmyHpBar, (engine::MonoBehaviour), (mHpBar), (), ())
};
