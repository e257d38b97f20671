#pragma once
// Alternative pictures of one place (a level card's state, a page's toggle): SelectObj(i) hides
// them all and shows the one at i, clamped to the list (past the end the last, below 0 the
// first). An empty list does nothing.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class UISpriteSwaps : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mSpriteObjs;

    void SelectObj(int _index);

private:
    BOOST_DESCRIBE_CLASS(UISpriteSwaps, (engine::MonoBehaviour), (mSpriteObjs), (), ())
};
