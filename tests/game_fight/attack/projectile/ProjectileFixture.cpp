/*
 * Drives a projectile rule through a real pipe and turns what happens into text a test can
 * compare. SetUpPipe has to come first: it builds the pipe and the origin run kept in from_, which
 * Throw passes on and Appends uses to find its group. Flight then watches S1's run list grow frame
 * by frame and writes a line for each new run.
 */
#include "tests/game_fight/attack/projectile/ProjectileFixture.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/ChaGridRunCache.h"

namespace fight_testing {

void ProjectileFixture::SetUpPipe(int baseHits) {
    WeaponPipe(1);
    NoCrit();
    ChaGridRunCache* cache = Vessel("S1")->runData();
    cache->mLRSkillCell->_baseHits = baseHits;
    cache->mLRSkillCell->_EmitterObj =
        engine::Resources::Load<engine::GameObject>("Prefab/Emitter/Emitter_SkillOrb");
    from_ = GameTool_Vals::PackAssailantAtkRun(
        Vessel("W"), std::make_shared<fight_testing::HeldRule>(), Enemy(2, 2), nullptr);
}

void ProjectileFixture::Throw(const std::shared_ptr<EmitterRuleBase>& rule,
                              const std::shared_ptr<EnemyUnit>& target) {
    GameTool_Vals::PackAssailantEmitterRun(Vessel("S1"), rule, target, from_);
}

ProjectileFixture::Lines ProjectileFixture::Flight(const std::shared_ptr<EmitterRuleBase>& rule,
                                                   const std::shared_ptr<EnemyUnit>& target,
                                                   const std::function<void(int)>& eachFrame,
                                                   int limit) {
    const std::shared_ptr<Assailantvessel> vessel = Vessel("S1");
    // Runs filed before the throw are skipped, so a second flight on the same vessel reports just
    // its own hits.
    std::size_t seen = vessel->mRunList.size();
    Lines lines;
    Throw(rule, target);
    // Frame 0 takes no step: it looks at what the throw itself did and prints as 1, so a rule that
    // ends inside Throw gives "1 over".
    for (int frame = 0; frame <= limit; ++frame) {
        if (frame > 0) Step();
        if (eachFrame) eachFrame(frame);
        for (; seen < vessel->mRunList.size(); ++seen) {
            const std::shared_ptr<EnemyUnit> hit = vessel->mRunList[seen]->mTargetEnemy.lock();
            lines.push_back(std::to_string(frame + 1) + " hit (" + std::to_string(hit->mPos.x) +
                            ", " + std::to_string(hit->mPos.y) + ")" +
                            (hit->isAlive() ? "" : " dead"));
        }
        // Checked after the run list, so a hit filed on the closing frame is listed before its
        // "over" line.
        if (rule->IsOver()) {
            lines.push_back(std::to_string(frame + 1) + " over");
            return lines;
        }
    }
    lines.push_back("not over");
    return lines;
}

int ProjectileFixture::Projectiles() const {
    int count = 0;
    for (const auto& child : board().EftRoot->transform()->children()) {
        if (child->GetComponent<LR_EmitterCell>()) ++count;
    }
    return count;
}

void ProjectileFixture::Appends(int rolled) {
    // Overwrites the group's own roll: with rolled = 2 and none handed out, two appends are left
    // to claim.
    std::shared_ptr<AssailantAppendGroup> group = Vessel("S1")->GetAppendGroup(from_);
    if (!group) group = Vessel("S1")->AddAppendGroup(from_);
    group->mMaxShootCount = rolled;
    group->mShootCount = 0;
}

}  // namespace fight_testing
