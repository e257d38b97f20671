// The game's own save (GameSave_Common and GameSave_Bagpack through the save manager): any stored
// text loads without a crash into records that keep the load's promises (no repeated bag record,
// no impossible placement, every layout on a page it has), and what the game then writes loads
// whole, to the same text.

#include <set>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename Record>
bool GuidsAreUnique(const std::vector<Record>& list) {
    std::set<std::string> seen;
    for (const Record& record : list) {
        if (!seen.insert(record._Guid).second) return false;
    }
    return true;
}

template <typename Record>
bool Holds(const std::vector<Record>& list, const std::string& guid) {
    for (const Record& record : list) {
        if (record._Guid == guid) return true;
    }
    return false;
}

void CheckLoaded() {
    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    fuzzing::Require(GuidsAreUnique(bag.mListBagWeapon) && GuidsAreUnique(bag.mListBagSkill),
                     "no two bag records share a _Guid");
    for (const ChargeDeploySingle& layout :
         GameSave_Common::instance()->mChargEdeploy.mEdepolyList) {
        fuzzing::Require(layout.mPages.empty() ||
                             (layout.mSubChargeIndex >= 0 &&
                              layout.mSubChargeIndex < static_cast<int>(layout.mPages.size())),
                         "a layout uses a page it has");
        for (const ChargeDeploySubPage& page : layout.mPages) {
            std::set<std::string> placed;
            for (const ChargeDeployGrid& grid : page.mCDGridList) {
                const std::string& guid = grid.mConnectionValue;
                fuzzing::Require(!guid.empty(), "every placement names an item");
                fuzzing::Require(placed.insert(guid).second, "an item is placed once a page");
                const bool weapon = Holds(bag.mListBagWeapon, guid);
                const bool skill = Holds(bag.mListBagSkill, guid);
                fuzzing::Require(!(grid.OnWeaponCell() ? skill && !weapon : weapon && !skill),
                                 "no item stands on a cell of the other kind");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    fuzzing::Folders();
    // The store stays in memory: nothing here is opened on disk.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName,
                                   std::string(fuzzing::AsText(data, size)));
    GameSaveMgr::ReleaseInstance();
    CheckLoaded();
    const std::string written = GameSaveMgr::Instance().mGameSave->getSaveString();
    fuzzing::Require(!written.empty(), "a loaded save can be written");

    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, written);
    GameSaveMgr::ReleaseInstance();
    fuzzing::Require(GameSaveMgr::Instance().loadState() == eSaveLoadState::Loaded,
                     "what the game writes loads whole");
    fuzzing::Require(GameSaveMgr::Instance().mGameSave->getSaveString() == written,
                     "what the game writes loads to the same text");
    GameSaveMgr::ReleaseInstance();
    return 0;
}
