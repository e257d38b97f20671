#pragma once
// An entry of the buff catalogue ("Editor/BuffEditorCache/" + name): a cell of the level editor
// standing for one buff kind. A tap makes the cell the editor's chosen buff. mBuffGroupRoot is
// the editor panel holding the cell (a BuffGroupRoot of the screens), held as its base type.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/scene/Ref.h"
#include "game/data/editor/GridEditorCell.h"

enum class eEditorBuffType { None = 0, Revive = 1 };
BOOST_DESCRIBE_ENUM(eEditorBuffType, None, Revive)

class BuffEditorCache : public GridEditorCell {
public:
    engine::Ref<engine::MonoBehaviour> mBuffGroupRoot;
    eEditorBuffType mBuffType = eEditorBuffType::None;

    // With a panel set, asks the editor to choose this cell (IT_Editor_SetBuffCell).
    void ClickEvent(engine::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(BuffEditorCache, (GridEditorCell), (mBuffGroupRoot, mBuffType), (), ())
};
