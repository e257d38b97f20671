/*
 * Plays one seeded fight and boils it down to text that two runs can compare with plain equality.
 * Each frame is stepped first, then hit point changes are noted in the journal, then the fight's
 * state is checked for a census. The journal is emptied once, after the last frame, and the hash
 * is taken over its lines.
 */
#include "tests/game_fight/scenario/PackFightLog.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/fight/board/uiFightEnemyZone.h"

namespace fight_testing {
namespace {

int CountObjects(const engine::Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(*transform.GetChild(i));
    return count;
}

}  // namespace

PackFightLog::Result PackFightLog::Run(std::uint32_t seed, int frames, const Mode& mode) {
    Restart();
    engine::Application::SetHeadless(mode.headless);
    UsePackMachineStage({{0, 0}, {2, 1}, {4, 2}, {1, 3}, {3, 4}, {5, 5}, {2, 5}, {5, 0}}, 100.0f);
    // Seeded before Launch, so whatever Launch itself draws already follows from the seed.
    engine::Random::InitState(seed);
    Launch();
    if (mode.afterLaunch) mode.afterLaunch();
    Play(kSection, kLevel, 0);
    Result result;
    std::vector<int> hp;
    ehookFightProcess state = process().fightSign();
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        LogHits(hp);
        // Comparing with the last frame's state gives one census per entry into Fighting, not one
        // per frame of it.
        if (process().fightSign() != state && process().fightSign() == ehookFightProcess::Fighting)
            result.readies.push_back(Census());
        state = process().fightSign();
    }
    result.log = journal_.Take();
    // Matched by its ending, because each line starts with its frame number.
    std::erase_if(result.log, [](const std::string& line) {
        return line.ends_with(std::string("sound ") + SoundConst::Main_Coin_Collect);
    });
    return result;
}

std::string PackFightLog::LogHash(const Lines& log) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const std::string& line : log) {
        for (const char c : line) add(static_cast<unsigned char>(c));
        // The line feed keeps line borders in the hash: "ab", "c" and "a", "bc" differ.
        add('\n');
    }
    std::ostringstream text;
    text << std::hex << std::setw(16) << std::setfill('0') << hash;
    return text.str();
}

void PackFightLog::LogHits(std::vector<int>& hp) {
    const EnemyUnits& enemies = board().EnemyList();
    // A changed enemy count refills with -1, so every enemy is noted afresh; with an equal count
    // the old values carry over and only differences are noted.
    if (hp.size() != enemies.size()) hp.assign(enemies.size(), -1);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i]->mHp == hp[i]) continue;
        hp[i] = enemies[i]->mHp;
        journal_.Note("hp " + enemies[i]->mPos.ToString() + " " + std::to_string(hp[i]));
    }
}

std::string PackFightLog::Census() const {
    return std::to_string(CountObjects(*fightRoot_->transform())) + " objects, " +
           std::to_string(process().fightCoroutines().size()) + " routines";
}

}  // namespace fight_testing
