#pragma once
// The view of one cell of the level editor's board: the enemy's icon or the empty-cell picture,
// a strip of the icons of the enemy's buffs, and in buff mode the selected buff with its value.
// It takes pointer clicks and drags so that the board's raycaster finds it; painting does not go
// through them but through the editor's mouse handling (EditorCoreRoot), which asks the board's
// raycaster which view is under the pointer.
//
// mBoardUnit is its model (BoardUnit), owned by the board view above it, which unbinds its views
// before the models go.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventInterfaces.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/defs/MapBordPos.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapDesign.h"

class BoardUnit;

class BoardUnitMono : public engine::MonoBehaviour,
                      public engine::IPointerClickHandler,
                      public engine::IDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
public:
    Vector2I _pos;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Image> mEmpty;
    engine::Ref<MapBordPos> mBordPos;
    BoardUnit* mBoardUnit = nullptr;
    engine::Ref<engine::GameObject> BuffPreviewShow;
    engine::Ref<engine::Transform> mBuffPreviewRoot;
    engine::Ref<engine::Image> mBuffPProto;
    engine::Ref<engine::GameObject> CurrentBuffShow;
    engine::Ref<engine::Image> mCurrentBuffIcon;
    engine::Ref<engine::Text> mCurrentBuffTxt;

    // An empty cell: no icon, the empty picture, no buffs, no current buff.
    void Clear();
    // Shows the entry's icon (none: an empty icon).
    void SetData(const EnemyEditorCache* _cache);
    // One icon per buff, in order, each in its entry's colour; a buff whose entry is missing is
    // left out with an error line.
    void SetBuff(const std::vector<MD_Buff>& buffs);
    // The selected buff of buff mode with its value; null hides it.
    void SetCurrent(const MD_Buff* _buff);

    void OnPointerClick(engine::PointerEventData* eventData) override;
    void OnDrag(engine::PointerEventData* eventData) override;
    void OnBeginDrag(engine::PointerEventData* eventData) override;
    void OnEndDrag(engine::PointerEventData* eventData) override;

    BOOST_DESCRIBE_CLASS(BoardUnitMono, (engine::MonoBehaviour),
                         (_pos, mIcon, mEmpty, mBordPos, BuffPreviewShow, mBuffPreviewRoot,
                          mBuffPProto, CurrentBuffShow, mCurrentBuffIcon, mCurrentBuffTxt),
                         (), ())

protected:
    void Awake() override;
};
