#pragma once
// A clickable cell of the level editor. The editor itself belongs to the screens above; the cell
// base sits here because the enemy and buff catalogue entries (EnemyEditorCache,
// BuffEditorCache), which are game data loaded by path, derive from it. One of the game's seams
// (game/README.md): a derived cell reaches the editor through a request record answered by
// the screens, never by naming an editor class.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventData.h"

class GridEditorCell : public engine::MonoBehaviour {
public:
    // A click that ends a drag is no click: ClickEvent only runs when the pointer did not drag.
    virtual void OnPointerClick(engine::PointerEventData& eventData);
    // What a click does; nothing in the base.
    virtual void ClickEvent(engine::PointerEventData& eventData);

    BOOST_DESCRIBE_CLASS(GridEditorCell, (engine::MonoBehaviour), (), (), ())
};
