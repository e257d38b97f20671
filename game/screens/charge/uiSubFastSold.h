#pragma once
// The fast-decompose panels of the skill page, one per bag tab: while one is open its list is in
// select mode (a card click selects instead of opening the popup). The panel pre-selects cards,
// shows the player's value with the gain of the selection and the count, and its resolve button
// removes the selected, unequipped items from the bag, pays for them, saves and redraws the page
// (the panel stays open, with an empty selection).
//
//   weapons (uiSubFastSold)        toggles fastSoldBtns, one per quality 0..3; the pre-selection
//                                  follows them (Selection_force); value line: the player's money
//                                  as a plain integer, "+" the money the decompose pays
//   skills (uiSubFastSkillSold)    toggles fastSkillSoldBtns (three, saved, not selecting); the
//                                  pre-selection keeps one skill of quality 0 or 1 per kind and
//                                  selects the others (Selection_Unnecessary); value line through
//                                  ValueShortUnit
//
// A toggle list missing from the save or of another length becomes all false (4, respectively 3)
// the first time it is needed; a flipped toggle is saved at once. The count reads
// "<n><size=15>件</size>" and is hidden for an empty selection.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class uiPageCharge;

class uiSubFastSoldBase : public engine::MonoBehaviour {
public:
    static constexpr const char* kValueFormat = "{0}<color=#55CAB3>+{1}</color>";
    static constexpr const char* kCountFormat = "{0}<size=15>件</size>";

    engine::Ref<uiPageCharge> muiPageCharge;
    std::vector<engine::Ref<engine::GameObject>> mSelects;
    engine::Ref<engine::Text> mChips;
    engine::Ref<engine::GameObject> mShowNumber;
    engine::Ref<engine::Text> mShowText;

    void Show();
    // The save's toggle list of this panel, made all false when missing or of another length.
    std::vector<bool>& CheckAndGetSelects();
    void SetSelectBtns();
    void UpdateChipValue();
    // The check mark (the descendant "gou") of a toggle button.
    static void SetBtnSelect(engine::GameObject* button, bool selected);
    void SelectClicks(int index);
    void ResolveBtn();
    void CancelBtn();

    BOOST_DESCRIBE_CLASS(uiSubFastSoldBase, (engine::MonoBehaviour),
                         (muiPageCharge, mSelects, mChips, mShowNumber, mShowText), (), ())

protected:
    virtual std::vector<bool>& Toggles() = 0;
    virtual std::size_t ToggleCount() const = 0;
    virtual void PreSelect() = 0;
    // The selection's count and the value line's two texts.
    virtual std::size_t SelectionValue(std::string& value, std::string& gain) const = 0;
    virtual void Resolve() = 0;
    virtual void Close() = 0;
};

class uiSubFastSold : public uiSubFastSoldBase {
    BOOST_DESCRIBE_CLASS(uiSubFastSold, (uiSubFastSoldBase), (), (), ())

protected:
    std::vector<bool>& Toggles() override;
    std::size_t ToggleCount() const override { return 4; }
    void PreSelect() override;
    std::size_t SelectionValue(std::string& value, std::string& gain) const override;
    void Resolve() override;
    void Close() override;
};

class uiSubFastSkillSold : public uiSubFastSoldBase {
    BOOST_DESCRIBE_CLASS(uiSubFastSkillSold, (uiSubFastSoldBase), (), (), ())

protected:
    std::vector<bool>& Toggles() override;
    std::size_t ToggleCount() const override { return 3; }
    void PreSelect() override;
    std::size_t SelectionValue(std::string& value, std::string& gain) const override;
    void Resolve() override;
    void Close() override;
};
