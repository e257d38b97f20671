#pragma once
// The machine layouts kept in the save (GameSave_Common.mChargEdeploy): for every machine the
// charge system has opened, three alternative pages of placements, each placement a machine cell
// holding the _Guid of a bag weapon or skill. Plain data that the charge system edits in place.
//
//   ChargeDeploySaveStruct          selected machine, layouts in creation order
//     ChargeDeploySingle            one machine: name, unlocked level, page in use, pages
//       ChargeDeploySubPage         one page: its placements
//         ChargeDeployGrid          one placement: cell column and row, the item's _Guid
//
// mSubChargeIndex comes from the save: ClampSubChargeIndex brings it inside the pages once,
// after loading; GetCurentSubPage still refuses an index outside them (an error line and null).

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

struct ChargeDeployGrid {
    int m_Pos_x = 0;               // column on the machine
    int m_Pos_y = 0;               // row on the machine
    std::string mConnectionValue;  // the _Guid of the weapon or skill placed there

    // Whether the cell is one of the machine's weapon cells (its second row); the others hold
    // skills.
    bool OnWeaponCell() const;

    bool operator==(const ChargeDeployGrid&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChargeDeployGrid, (), (m_Pos_x, m_Pos_y, mConnectionValue))

struct ChargeDeploySubPage {
    std::vector<ChargeDeployGrid> mCDGridList;

    // The placements on weapon cells (row 1), in page order, as a new list.
    std::vector<ChargeDeployGrid> GetWeapon() const;

    bool operator==(const ChargeDeploySubPage&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChargeDeploySubPage, (), (mCDGridList))

struct ChargeDeploySingle {
    std::string mSelectEnchantSysName;  // the machine; layouts are found by it
    int mMaxLevel = 0;        // the unlocked level, which picks the machine's asset variant
    int mSubChargeIndex = 0;  // the page in use
    std::vector<ChargeDeploySubPage> mPages;

    static constexpr int kPageCount = 3;

    // Appends three empty pages (pages 0, 1 and 2).
    void Init();
    // The page in use; null, with an error line, when mSubChargeIndex is outside the pages.
    ChargeDeploySubPage* GetCurentSubPage();
    // Gives the page in use these placements (the page takes the list).
    void SetCurrentSubPageContext(std::vector<ChargeDeployGrid> list);
    // Brings mSubChargeIndex inside the pages (see SavedPageIndex); true when it was inside.
    bool ClampSubChargeIndex();

    bool operator==(const ChargeDeploySingle&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChargeDeploySingle, (),
                      (mSelectEnchantSysName, mMaxLevel, mSubChargeIndex, mPages))

struct ChargeDeploySaveStruct {
    // The selected machine; no machine (null) when the record is made on its own, as loading
    // does. A new save selects kDefaultMachine.
    std::optional<std::string> mSelectEnchantSysName;
    std::vector<ChargeDeploySingle> mEdepolyList;

    static constexpr const char* kDefaultMachine = "BaseEnchantMachine";
};
BOOST_DESCRIBE_STRUCT(ChargeDeploySaveStruct, (), (mSelectEnchantSysName, mEdepolyList))
