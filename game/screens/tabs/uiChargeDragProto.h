#pragma once
// The floating card image of a drag onto the charge machine: an icon over its shadow. It lives
// on the top bar (uiGameTopTabMgr::mDragObj), so that it is drawn above every page; the bar hides
// it when created, and the skill page's drag shows it, moves it and hides it again.

#include <boost/describe/class.hpp>

#include "engine/assets/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class uiChargeDragProto : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> mIcons;
    engine::Ref<engine::Image> mShadow;

    // Both images take the sprite at its native size.
    void SetSprite(engine::Sprite* sprite);

private:
    BOOST_DESCRIBE_CLASS(uiChargeDragProto, (engine::MonoBehaviour), (mIcons, mShadow), (), ())
};
