#pragma once
// Counts the clicks of the Sample scene's panel button on the button's label, so that a click
// tried by hand shows: the label reads "<its text> (<count>)". The button's onClick in the scene
// file calls its method "Add" (registered with ButtonMethods) with the step as an int argument,
// which makes the scene a use of template bindings too.
//
// The scene names it "SampleClickCounter", with its field `label` (a Text of the scene; the
// text on its own object when left out).

#include <boost/describe/class.hpp>
#include <string>

#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class SampleClickCounter : public engine::MonoBehaviour {
public:
    int count() const { return count_; }
    void Add(int step);

    static void DescribeMoreFields(engine::FieldListBuilder<SampleClickCounter>& fields);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> label_;
    std::string text_;  // the label's text before the first click
    int count_ = 0;

    BOOST_DESCRIBE_CLASS(SampleClickCounter, (engine::MonoBehaviour), (), (), ())
};
