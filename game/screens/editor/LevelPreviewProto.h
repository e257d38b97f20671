#pragma once
// One level in the level editor's preview: its section and number, and each of its pages as a
// small board (LevelPageProto). A click opens the level in the editor and closes the preview.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/data/map/MapDesign.h"
#include "game/screens/editor/LevelPageProto.h"

class LevelPreviewProto : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> infotxt;
    engine::Ref<LevelPageProto> mPageProto;
    engine::Ref<engine::Transform> mProtoRoot;
    engine::Ref<MapDesign> mMapd;

    void SetData(MapDesign& map);
    void OnPointerClick(engine::PointerEventData* eventData) override;

    BOOST_DESCRIBE_CLASS(LevelPreviewProto, (engine::MonoBehaviour),
                         (infotxt, mPageProto, mProtoRoot), (), ())
};
