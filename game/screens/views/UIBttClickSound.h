#pragma once
// The plain button click: a click on the object plays "event:/UI/UI_Click_Normal".

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

class UIBttClickSound : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData* eventData) override;

    static constexpr const char* kClickSound = "event:/UI/UI_Click_Normal";

private:
    BOOST_DESCRIBE_CLASS(UIBttClickSound, (engine::MonoBehaviour), (), (), ())
};
