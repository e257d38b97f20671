#pragma once
// A cell view of the machine edit view: a machine cell (position, kind, links) that shows one
// working cell of the formation editor (mCseData, none while the view is empty) and takes the
// pointer. A click that is not part of a drag plays "event:/UI/UI_Click_Normal" and, on an
// occupied cell, opens the item popup of its bag record (a weapon cell the weapon popup, any
// other the skill popup, opened from the edit view); the drag events go to the drag handler
// (uiDragHander), and only while the view shows an item, so an empty cell cannot be dragged.
//
// The views are UI: rect transforms under the skill page's canvas, each with its raycast-target
// graphic on its own object, so the page's raycaster finds the view under the pointer.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/layout/CSE_Root.h"

class ChaGridEditorOp : public ChaGridBase,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDropHandler {
public:
    static constexpr const char* kClickSound = "event:/UI/UI_Click_Normal";

    bool isEmpty() const override { return !mCseData; }
    const std::shared_ptr<CSE_Single>& eseData() const { return mCseData; }
    void SetData(std::shared_ptr<CSE_Single> single) { mCseData = std::move(single); }

    // Redraws the view from its working cell; a cell whose item left the bag is emptied.
    virtual void ResetInfoEditor() {}
    // The mark that says the dragged item may be dropped here.
    void SetReadyLight(bool on);

    void OnPointerClick(engine::PointerEventData* eventData) override;
    void OnBeginDrag(engine::PointerEventData* eventData) override;
    void OnDrag(engine::PointerEventData* eventData) override;
    void OnEndDrag(engine::PointerEventData* eventData) override;
    void OnDrop(engine::PointerEventData* eventData) override;

    engine::Ref<engine::GameObject> mReadyLight;

    BOOST_DESCRIBE_CLASS(ChaGridEditorOp, (ChaGridBase), (mReadyLight), (), ())

protected:
    void Start() override;
    // The working cell and the view let go of an item that is no longer in the bag.
    void Forget();

    std::shared_ptr<CSE_Single> mCseData;
};
