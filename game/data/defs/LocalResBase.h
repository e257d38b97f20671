#pragma once
// The base of the definition components on editor-made templates (weapons, skills, weapon
// models, the fight's enemy skills). A definition is loaded by path and shared by every reader,
// who only reads it (GameTool_Resource.h).

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"

class LocalResBase : public engine::MonoBehaviour {
public:
    BOOST_DESCRIBE_CLASS(LocalResBase, (engine::MonoBehaviour), (), (), ())

protected:
    LocalResBase() = default;
};
