#pragma once
// One page of a level in the level editor's preview: a small board of enemy icons, on the 5×5
// or the 6×6 layout as the page is, with the page's number (from 0). A record whose enemy entry
// is missing is dropped from the page while it is drawn; the map is not marked changed by it.

#include <boost/describe/class.hpp>
#include <cstddef>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/map/MapDesign.h"

class LevelPageProto : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mGridProto;  // a cell, with a child "Icon" carrying an image
    engine::Ref<engine::GameObject> mBoard55;
    engine::Ref<engine::GameObject> mBoard66;
    engine::Ref<engine::Text> mPageText;

    // Draws page `pageIndex` of `map`.
    void SetData(MapDesign& map, std::size_t pageIndex);
    // The page shown, or null.
    MD_SubPages* mSubPage() const;
    // A cell under every marker of `board`, with the icon of the record at its position.
    void Creates(const engine::Ref<engine::GameObject>& board);
    // The page's first record at `pos`, or null.
    MD_GridUnit* GetUnit(Vector2I pos) const;

    BOOST_DESCRIBE_CLASS(LevelPageProto, (engine::MonoBehaviour),
                         (mGridProto, mBoard55, mBoard66, mPageText), (), ())

private:
    engine::Ref<MapDesign> map_;
    std::optional<std::size_t> pageIndex_;
};
