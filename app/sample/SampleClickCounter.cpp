/*
 * Adds each step to a running count and rewrites the label from the text saved in Awake.
 */
#include "app/sample/SampleClickCounter.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/ButtonMethods.h"

CF_REFLECT(SampleClickCounter);

namespace {

// The comma expression runs the registration during static initialisation and yields true for the
// constant.
[[maybe_unused]] const bool kCounterMethods =
    (engine::ButtonMethods::Register<SampleClickCounter>("Add", &SampleClickCounter::Add), true);

}  // namespace

void SampleClickCounter::Awake() {
    if (!label_) label_ = GetComponent<engine::Text>();
    if (label_) text_ = label_->text();
}

void SampleClickCounter::Add(int step) {
    count_ += step;
    // Building from text_ keeps suffixes from piling up: "Go" after steps 1 and 2 reads "Go (3)".
    if (label_) label_->SetText(text_ + " (" + std::to_string(count_) + ")");
}

void SampleClickCounter::DescribeMoreFields(engine::FieldListBuilder<SampleClickCounter>& fields) {
    fields.Add<&SampleClickCounter::label_>("label");
}
