#pragma once
// A cell of the fight's machine: a ChaGridBase that carries the run data of what stands on it for
// one board (ChaGridRunCache, none while it holds nothing) and answers a click on it.
//
// A click reaches the cell through the UI event system's physics raycaster (the cell's object
// carries a collider): ClickEvent asks the screens for the item popup of what stands on the cell
// (CellInfoRequests.h); nothing without run data. A weapon position (row 1 of the run data's
// position) asks for the weapon popup, any other for the skill popup.
//
// GetRunTimeEnergy: the energy points of the placed item for this board, from the run data: a
// weapon position reads the weapon definition's _Energy, another the skill definition's _Energy
// plus the save copy's _exEnergy; the statistic mEnergy is added and the sum is at least 1.
// Without run data it is 0, with the line "ChaGridRunTime: <cell> has no run data".

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/ui/events/EventInterfaces.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChaGridRunCache.h"

class ChaGridRunTime : public ChaGridBase, public engine::IPointerClickHandler {
public:
    ChaGridRunCache* runData() const { return mRunCache.get(); }
    const std::shared_ptr<ChaGridRunCache>& sharedRunData() const { return mRunCache; }
    void SetRunData(std::shared_ptr<ChaGridRunCache> cache) { mRunCache = std::move(cache); }

    // The click handler (see above).
    void ClickEvent();
    virtual int GetRunTimeEnergy() const;

    void OnPointerClick(engine::PointerEventData* eventData) override;

    BOOST_DESCRIBE_CLASS(ChaGridRunTime, (ChaGridBase), (), (), ())

protected:
    std::shared_ptr<ChaGridRunCache> mRunCache;
};
