// The game's save (GameSaveMgr::SaveAll) of a bag of 500 entries, beside a crash-safe write of
// the same bytes (a temporary file, fsync, rename over the old one, fsync of the folder): what a
// save that survives a power cut costs at the least. The JSON text of the same save, written by
// our writer, beside nlohmann's dump(4) of the same tree.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/BenchRounds.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"

namespace {

// 300 + 150 + 50 = 500 entries in the bag.
constexpr int kWeapons = 300;
constexpr int kSkills = 150;
constexpr int kItems = 50;

// Entries as the item factory makes them: identifiers, definition names, levels, affixes.
void FillBag(GameSave_Bagpack& bag) {
    // Everything comes from the index and nothing is random, so each run fills the same bag and
    // the benchmarks work on equal data. Entries are appended; what the bag already holds stays.
    for (int i = 0; i < kWeapons; ++i) {
        BagWeaponSaveStruct weapon;
        // Adding the index to a twelve-digit number keeps the last group twelve digits long and
        // each identifier different: entry 299 ends in 100000000299.
        weapon._Guid = "5f0c7a4e-91d2-4b7e-8a3c-" + std::to_string(100000000000 + i);
        weapon._resName = "Weapon_" + std::to_string(i % 40);
        weapon._level = i % 30;
        weapon._intensifylevel = i % 7;
        weapon._quality = 1 + i % 5;
        weapon._moreEnergy = i % 3;
        weapon._baseAtk = 12.5f + static_cast<float>(i) * 0.37f;
        weapon._droplevel = i / 10;
        for (int a = 0; a < 3; ++a) {
            // Three affixes with neighbouring numbers, wrapping at 60: weapon 58 gets Affix_58,
            // Affix_59 and Affix_0, with values 0.5, 0.625 and 0.75, as 58 % 9 is 4.
            weapon._affixs.push_back({"Affix_" + std::to_string((i + a) % 60), a + 1,
                                      a == 0 ? "t1" : "None",
                                      0.125f * static_cast<float>(a + i % 9)});
        }
        bag.mListBagWeapon.push_back(std::move(weapon));
    }
    for (int i = 0; i < kSkills; ++i) {
        BagSkillSaveStruct skill;
        skill._Guid = "9a1b2c3d-0e4f-4a5b-9c6d-" + std::to_string(200000000000 + i);
        skill._resName = "Skill_" + std::to_string(i % 25);
        skill._level = i % 20;
        skill._exEnergy = i % 4;
        skill._exAtk = 0.05f * static_cast<float>(i % 11);
        skill._quality = 1 + i % 5;
        bag.mListBagSkill.push_back(std::move(skill));
    }
    for (int i = 0; i < kItems; ++i) {
        BagItemSaveStruct item;
        item._iteminfoname = "Item_" + std::to_string(i % 12);
        // The cast takes the values 1 to 6 in turn, so eItemType must keep meaning something for
        // each of them.
        item._type = static_cast<eItemType>(1 + i % 6);
        item._value = 100.0f + static_cast<float>(i);
        item._opencost = 50.0f;
        item._soldcost = 12.75f;
        item._wepaonname = "Weapon_1,Weapon_2,Weapon_3";
        bag.mListBagItem.push_back(std::move(item));
    }
}

// The player's save with a full bag, in a store of its own.
class SaveWithFullBag {
public:
    // engine_ is a member, so its data folder exists before this body opens the store in it.
    SaveWithFullBag() {
        engine::PlayerPrefs::Open(engine_.dataDir() / "prefs.sqlite");
        FillBag(*GameSave_Bagpack::instance());
    }
    // The manager is released while the store is still open. engine_ goes last, after this body,
    // so the folder outlasts both.
    ~SaveWithFullBag() {
        GameSaveMgr::ReleaseInstance();
        engine::PlayerPrefs::Close();
    }

    GameSaveMgr& manager() { return GameSaveMgr::Instance(); }
    // Asks the save for its text anew on every call, which is what lets JsonWriter time it in a
    // loop.
    std::string Text() { return manager().mGameSave->getSaveString(); }
    const std::filesystem::path& dataDir() const { return engine_.dataDir(); }

private:
    bench::BenchEngine engine_;
};

void SaveAll(benchmark::State& state) {
    SaveWithFullBag save;
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    // Counted once before the loop. The first weapon's level starts at 0 and rises with each
    // iteration, so later saves can be a few digits longer.
    state.counters["bytes"] = static_cast<double>(save.Text().size());
    for (auto _ : state) {
        ++bag.mListBagWeapon.front()._level;  // a change, as after a won board
        if (!save.manager().SaveAll()) state.SkipWithError("the save was not stored");
    }
}
// A save may wait for the disk, which CPU time does not show, so wall time is the measure.
CF_BENCH_TABLE_ROW(SaveAll, "Save/SaveAll", [](bench::Row* row) { row->UseRealTime(); });

// write may take fewer bytes than it was given, so the rest is offered again: if 4096 of 10000
// bytes go out first, the next call starts at offset 4096 and asks for 5904. An error or a step of
// zero gives false; empty text succeeds without a call.
bool WriteAll(int file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step <= 0) return false;
        written += static_cast<std::size_t>(step);
    }
    return true;
}

void SafeWriteOfTheSameBytes(benchmark::State& state) {
    SaveWithFullBag save;
    const std::string bytes = save.Text();
    const std::filesystem::path target = save.dataDir() / "save.json";
    // In the same folder as the target, because rename works only within one file system.
    const std::filesystem::path temporary = save.dataDir() / "save.json.tmp";
    // Opened once, outside the timed loop, since fsync needs a descriptor to flush the folder's
    // entries.
    const int folder = open(save.dataDir().c_str(), O_RDONLY | O_DIRECTORY);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) {
        // The rename took the temporary name away, so each successful iteration creates a new
        // file, as a real save would.
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The order is what makes the write safe. The bytes reach the disk before the rename, so
        // the target's name leads to either the old text or the complete new one, and the last
        // fsync makes the rename itself last. Each step runs only if those before it succeeded.
        const bool ok = file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 &&
                        close(file) == 0 && rename(temporary.c_str(), target.c_str()) == 0 &&
                        fsync(folder) == 0;
        if (!ok) state.SkipWithError("the safe write failed");
    }
    close(folder);
}
CF_BENCH_TABLE_ROW(SafeWriteOfTheSameBytes, "Save/Anchor_SafeWriteSameBytes",
                   [](bench::Row* row) { row->UseRealTime(); });

// Times the making of the text alone, with no store involved; DoNotOptimize keeps the unused
// string from being optimised away.
void JsonWriter(benchmark::State& state) {
    SaveWithFullBag save;
    for (auto _ : state) benchmark::DoNotOptimize(save.Text());
}
CF_BENCH_TABLE_ROW(JsonWriter, "Json/Writer");

void NlohmannDump4(benchmark::State& state) {
    SaveWithFullBag save;
    // Parsed once, outside the loop. ordered_json keeps the keys in the order the writer gave
    // them, so dump walks the same tree in the same order.
    const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(save.Text());
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump(4));
}
CF_BENCH_TABLE_ROW(NlohmannDump4, "Json/Anchor_NlohmannDump4");

}  // namespace
