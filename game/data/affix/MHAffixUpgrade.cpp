/*
 * Loads the affix table and rolls random affixes for weapons. ReloadJson owns the trays in _data
 * and sorts pointers to them into one pool per family, while Init makes one weighted slot for each
 * kind. A roll goes through RollInto: it resets the slot weights, takes the slots for the wanted
 * count, draws slots without repeats, and has CreateAffixSaveStruct pick a definition from the
 * slot's pool. The unlock flags set by SyncEnchanUpSkillActive steer the picks for enchant-up
 * slots.
 */
#include "game/data/affix/MHAffixUpgrade.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/tables/JsonTable.h"

CF_REFLECT(MHAffixUpgrade);

namespace {

using Kind = eAffixAssembleType;

// The slot kinds in the order Init makes them.
constexpr Kind kKinds[] = {Kind::property1,    Kind::property2,     Kind::property3,
                           Kind::property4,    Kind::linetoward,    Kind::enchanUp1,
                           Kind::enchanUp2,    Kind::enchanUpPb1,   Kind::enchanUpPb2,
                           Kind::enchanUpPb3,  Kind::enchanActive1, Kind::enchanActive2,
                           Kind::enchanActive3};

// Init stores the slots under this name and GetAffixAss looks them up by it, so both must go
// through here.
std::string NameOf(Kind kind) {
    return std::string(engine::Enums::NameOf(kind).value_or("?"));
}

// Relies on the integer Range leaving out its upper bound: a list of 3 gives index 0 to 2. An
// empty list has no valid index and gives null.
AffixJsonTray* Uniform(const std::vector<AffixJsonTray*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

MHAffixUpgrade* MHAffixUpgrade::instance() {
    return ToolInterface::GetMoudleHandler<MHAffixUpgrade>();
}

void MHAffixUpgrade::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    EventInterface::RegistEventListener(this);
    Init();
}

void MHAffixUpgrade::Destory() {
    ModuleHandlerBase::Destory();
    EventInterface::UnRegistEventListener(this);
}

void MHAffixUpgrade::Init() {
    ReloadJson();
    // The slots are rebuilt with the bare base weight, so slot pointers obtained before this call
    // must not be kept.
    AffixAsseDBF.clear();
    for (const Kind kind : kKinds) {
        AffixAsseDBF.InsertOrAssign(NameOf(kind), std::make_unique<AffixAssemble>(kind, _basePb));
    }
}

void MHAffixUpgrade::ReloadJson() {
    // The pools point into _data, so they are emptied together with it; every tray pointer held
    // elsewhere ends here too.
    _data.clear();
    for (auto* pool : {&mAllocPropertys, &mAllocLinetoward, &mAllocEnchanUp, &mAllocEnchanUpPB,
                       &mAllocEnchanActive}) {
        pool->clear();
    }
    for (affixability& row : JsonTable::Load<affixability>(kTable)) {
        // Copied out because the row is moved into the tray on the next line.
        const std::string id = row.id;
        auto tray = std::make_unique<AffixJsonTray>(std::move(row));
        AffixJsonTray* loaded = tray.get();
        _data.InsertOrAssign(id, std::move(tray));
        switch (loaded->mMainType) {
            case eAffixMainType::property:
                mAllocPropertys.push_back(loaded);
                break;
            case eAffixMainType::linetoward:
                mAllocLinetoward.push_back(loaded);
                break;
            // Append-chance rows get a pool of their own, which feeds the enchanUpPb slots; the
            // other enchant-up rows feed the enchanUp slots.
            case eAffixMainType::enchanUp:
                (loaded->eProperty == eAffixSubProperty::appendPb ? mAllocEnchanUpPB
                                                                  : mAllocEnchanUp)
                    .push_back(loaded);
                break;
            case eAffixMainType::enchanActive:
                mAllocEnchanActive.push_back(loaded);
                break;
        }
    }
}

// An unknown id gives null without a log line; GetSavedAffixJsonTray is the variant that reports
// it.
AffixJsonTray* MHAffixUpgrade::GetAffixJsonTray(const std::string& id) {
    const std::unique_ptr<AffixJsonTray>* tray = _data.Find(id);
    return tray ? tray->get() : nullptr;
}

AffixJsonTray* MHAffixUpgrade::GetSavedAffixJsonTray(const AffixSaveStruct& save) {
    AffixJsonTray* tray = GetAffixJsonTray(save._resName);
    if (!tray) {
        engine::Debug::LogError("MHAffixUpgrade: affix " + save._resName +
                                " is not in the affix table; it is skipped");
    }
    return tray;
}

void MHAffixUpgrade::ClearAffixAssemble() {
    for (auto& entry : AffixAsseDBF) entry.second->ClearAddValue();
}

AffixAssemble* MHAffixUpgrade::GetAffixAss(eAffixAssembleType kind) {
    const std::unique_ptr<AffixAssemble>* slot = AffixAsseDBF.Find(NameOf(kind));
    return slot ? slot->get() : nullptr;
}

// Each call puts one more layer on the shared slot, and it stays until ClearAffixAssemble. Without
// that reset a base of 1000 lowered by 700 would be 300 in one roll and -400 in the next.
AffixAssemble* MHAffixUpgrade::GetAffixAss(eAffixAssembleType kind, float addPb) {
    AffixAssemble* slot = GetAffixAss(kind);
    if (slot) slot->AddPbValue(addPb);
    return slot;
}

// Gives the slots that may be drawn for an affix count, more of them than will be drawn. For 2
// with a base of 1000, the weights are 1000, 1000, 500 and 500, so the first draw takes a given
// property slot with chance 1/3 and a given enchant-up slot with 1/6.
std::vector<AffixAssemble*> MHAffixUpgrade::GetAffixAssemblesByNumber(int number) {
    std::vector<AffixAssemble*> slots;
    const auto add = [&](Kind kind) { slots.push_back(GetAffixAss(kind)); };
    const auto lowered = [&](Kind kind, float by) { slots.push_back(GetAffixAss(kind, by)); };
    switch (number) {
        case 1:
            add(Kind::property1), add(Kind::property2);
            break;
        case 2:
            add(Kind::property1), add(Kind::property2);
            lowered(Kind::enchanUpPb1, -500.0f), lowered(Kind::enchanUp1, -500.0f);
            break;
        case 3:
            add(Kind::property1), add(Kind::property2), add(Kind::enchanActive1);
            lowered(Kind::linetoward, -400.0f);
            lowered(Kind::enchanUpPb1, -100.0f), lowered(Kind::enchanUp1, -100.0f);
            break;
        case 4:
        case 5:
        case 6:
            add(Kind::property1), add(Kind::property2), add(Kind::property3);
            add(Kind::linetoward), add(Kind::enchanUpPb1);
            lowered(Kind::enchanUpPb2, -700.0f);
            add(Kind::enchanUp1);
            lowered(Kind::enchanUp2, -700.0f);
            add(Kind::enchanActive1);
            lowered(Kind::enchanActive2, -700.0f);
            break;
        // A count outside 1 to 6 gives an empty list, and RollInto then adds nothing.
        default:
            break;
    }
    // GetAffixAss gives null for a slot Init hasn't made, and the draw dereferences every entry.
    std::erase(slots, nullptr);
    return slots;
}

// Weighted draw that also removes the slot from the caller's list. With weights 1000, 1000, 500,
// 500 and r = 2200, the first two are taken off, leaving 200, and 200 < 500 picks the third.
AffixAssemble* MHAffixUpgrade::RandomAffixAssembleOne(std::vector<AffixAssemble*>& list) {
    if (list.empty()) return nullptr;
    float total = 0.0f;
    for (const AffixAssemble* slot : list) total += slot->Pbvalue();
    float r = engine::Random::Range(0.0f, total);
    std::size_t chosen = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (r < list[i]->Pbvalue()) {
            chosen = i;
            break;
        }
        r -= list[i]->Pbvalue();
    }
    // A draw equal to the total, or rounding in the subtractions, can pass every slot; an even
    // pick then makes sure that a list with entries always yields one.
    if (chosen == list.size()) {
        chosen = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    }
    AffixAssemble* slot = list[chosen];
    // Removal keeps one roll from using the same slot twice.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
    return slot;
}

AffixJsonTray* MHAffixUpgrade::GetAffixJsonTray(const std::vector<AffixJsonTray*>& list,
                                                const std::vector<AffixSaveStruct>& existing) {
    // Starts with the whole list and then adds every absent affix again, so an absent one is twice
    // as likely as one already present. With three definitions and one present there are five
    // candidates: 1/5 for the present one and 2/5 for each other. Repeats therefore stay possible.
    std::vector<AffixJsonTray*> candidates = list;
    for (AffixJsonTray* tray : list) {
        const bool present = std::any_of(existing.begin(), existing.end(), [&](const auto& a) {
            return a._resName == tray->mJsonData.id;
        });
        if (!present) candidates.push_back(tray);
    }
    return Uniform(candidates);
}

AffixJsonTray* MHAffixUpgrade::GetAffixJsonTray(const std::vector<AffixJsonTray*>& _list,
                                                bool _isweedUnative) {
    // Unlocked skills are preferred, not required: if no tray is active, the pick falls through to
    // the whole list, so the slot still gets an affix.
    if (_isweedUnative) {
        std::vector<AffixJsonTray*> active;
        std::copy_if(_list.begin(), _list.end(), std::back_inserter(active),
                     [](const AffixJsonTray* tray) { return tray->misActive; });
        if (!active.empty()) return Uniform(active);
    }
    return Uniform(_list);
}

std::optional<AffixSaveStruct> MHAffixUpgrade::CreateAffixSaveStruct(
    const AffixAssemble& slot, const std::vector<AffixSaveStruct>& existing) {
    AffixJsonTray* tray = nullptr;
    switch (slot.type()) {
        case Kind::property1:
        case Kind::property2:
        case Kind::property3:
        case Kind::property4:
            // The numbered property slots share one pool, and only they look at the affixes
            // already rolled; the other kinds may repeat a definition freely.
            tray = GetAffixJsonTray(mAllocPropertys, existing);
            break;
        case Kind::linetoward:
            tray = Uniform(mAllocLinetoward);
            break;
        case Kind::enchanActive1:
        case Kind::enchanActive2:
        case Kind::enchanActive3:
            tray = Uniform(mAllocEnchanActive);
            break;
        case Kind::enchanUpPb1:
        case Kind::enchanUpPb2:
        case Kind::enchanUpPb3:
            tray = GetAffixJsonTray(mAllocEnchanUpPB, true);
            break;
        case Kind::enchanUp1:
        case Kind::enchanUp2:
            tray = GetAffixJsonTray(mAllocEnchanUp, true);
            break;
    }
    // Happens only when the pool for this slot kind is empty.
    if (!tray) {
        engine::Debug::LogError("MHAffixUpgrade: no affix definition for slot " +
                                NameOf(slot.type()) + "; the affix is left out");
        return std::nullopt;
    }
    AffixSaveStruct affix;
    affix._level = 0;
    affix._resName = tray->mJsonData.id;
    // Rows other than enchanActive store "None" here.
    affix._eActivetype = tray->RandomAeactive();
    const std::vector<float>& group = tray->mJsonData.upgradeGroup;
    // One entry is a fixed value and two are the ends of a random range; another size leaves
    // _compressValue as the new struct has it.
    if (group.size() == 1) {
        affix._compressValue = group[0];
    } else if (group.size() == 2) {
        affix._compressValue = engine::Random::Range(group[0], group[1]);
    }
    return affix;
}

// Appends up to count affixes, so callers pass an emptied list. The lowered weights stay on the
// slots afterwards, which is why the reset comes at the start of each roll.
void MHAffixUpgrade::RollInto(std::vector<AffixSaveStruct>& into, int count) {
    ClearAffixAssemble();
    std::vector<AffixAssemble*> slots = GetAffixAssemblesByNumber(count);
    for (int i = 0; i < count; ++i) {
        AffixAssemble* slot = RandomAffixAssembleOne(slots);
        if (!slot) break;
        // The affixes rolled so far are passed in, so each pick sees the earlier ones. A slot
        // without a definition still uses up its turn, and the result can be shorter than count.
        if (std::optional<AffixSaveStruct> affix = CreateAffixSaveStruct(*slot, into)) {
            into.push_back(std::move(*affix));
        }
    }
}

void MHAffixUpgrade::FillAffix(BagWeaponSaveStruct& weapon) {
    // The quality is the number of affixes; at 0 or below the weapon keeps what it has.
    if (weapon._quality <= 0) return;
    weapon._affixs.clear();
    RollInto(weapon._affixs, weapon._quality);
}

void MHAffixUpgrade::FillAffix(BagWeaponSaveStruct& weapon, const std::vector<std::string>& ids) {
    // An empty id list leaves the weapon untouched, but a list of unknown ids still clears it, as
    // the clearing comes before the lookups.
    if (ids.empty()) return;
    weapon._affixs.clear();
    for (const std::string& id : ids) {
        AffixSaveStruct affix;
        affix._resName = id;
        AffixJsonTray* tray = GetSavedAffixJsonTray(affix);
        if (!tray) continue;
        affix._level = 0;
        // Affixes given by id get a fixed value of 1, and upgradeGroup isn't consulted; only the
        // active slot is random.
        affix._compressValue = 1.0f;
        affix._eActivetype = tray->RandomAeactive();
        weapon._affixs.push_back(std::move(affix));
    }
}

std::vector<AffixSaveStruct> MHAffixUpgrade::RandomAffix(
    const std::vector<AffixSaveStruct>& affixs) {
    // Only the number of old affixes counts; their ids and values have no influence on the new
    // roll.
    return GetAffixs(static_cast<int>(affixs.size()));
}

std::vector<AffixSaveStruct> MHAffixUpgrade::GetAffixs(int count) {
    std::vector<AffixSaveStruct> affixs;
    RollInto(affixs, count);
    return affixs;
}

void MHAffixUpgrade::SetSkillActive(const std::vector<AffixJsonTray*>& list, bool active) {
    for (AffixJsonTray* tray : list) tray->misActive = active;
}

// Only ever sets the flag, on the first tray whose enchanres matches each name. Names without a
// tray are passed over.
void MHAffixUpgrade::UpdateSkillAcitve(const std::vector<AffixJsonTray*>& list,
                                       const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const AffixJsonTray* tray) {
            return tray->mJsonData.enchanres == name;
        });
        if (found != list.end()) (*found)->misActive = true;
    }
}

void MHAffixUpgrade::SyncEnchanUpSkillActive() {
    // Everything is switched off first because UpdateSkillAcitve never clears a flag; without
    // this, a skill that left the drop list would still count as unlocked. Trays from a fresh
    // ReloadJson start locked until this runs.
    SetSkillActive(mAllocEnchanUp, false);
    SetSkillActive(mAllocEnchanUpPB, false);
    UpdateSkillAcitve(mAllocEnchanUp, GameTool_DropOut::_SkillDropList);
    UpdateSkillAcitve(mAllocEnchanUpPB, GameTool_DropOut::_SkillDropList);
}
