#pragma once
// Destroys its object once the object has no children left: the empty parent that self-ending
// child effects leave behind. Placed on effect templates; no stored fields.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"

class EFT_AutodestructWhenNoChildren : public engine::MonoBehaviour {
protected:
    void Update() override;

private:
    BOOST_DESCRIBE_CLASS(EFT_AutodestructWhenNoChildren, (engine::MonoBehaviour), (), (), ())
};
