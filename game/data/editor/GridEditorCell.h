#pragma once
// A clickable cell of the level editor. The editor itself belongs to the screens above; the cell
// base sits here because the enemy and buff catalogue entries (EnemyEditorCache,
// BuffEditorCache), which are game data loaded by path, derive from it. One of the game's seams
// (game/README.md): a derived cell reaches the editor through a request record answered by
// the screens, never by naming an editor class.
//
// mEditorIcon is the entry's picture: the map's level detail shows it on the entry's cells, the
// monster detail as the portrait, the level editor on its palette. Setting _select shows the
// check mark exactly when the cell is selected.

#include <boost/describe/class.hpp>

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventInterfaces.h"

class GridEditorCell : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Sprite> mEditorIcon;
    engine::Ref<engine::GameObject> mCheckmark;  // the selected mark
    engine::Ref<engine::Image> mImageIcon;  // the icon's view; buffs lend the editor its colour
    int mSortIndex = 0;                     // the entry's place in the editor's palette
    bool mIsSelect = false;

    bool _select() const { return mIsSelect; }
    void _select(bool value);

    // A click that ends a drag is no click: ClickEvent only runs when the pointer did not drag.
    void OnPointerClick(engine::PointerEventData* eventData) override;
    // What a click does; nothing in the base.
    virtual void ClickEvent(engine::PointerEventData& eventData);

    BOOST_DESCRIBE_CLASS(GridEditorCell, (engine::MonoBehaviour),
                         (mEditorIcon, mCheckmark, mImageIcon, mSortIndex, mIsSelect), (), ())
};
