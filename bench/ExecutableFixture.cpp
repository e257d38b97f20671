/*
 * Writes the fight save once, sets a pristine copy of its store aside, and puts that copy back
 * before each command line goes to a child process. Run and PeakKiB both get their arguments from
 * CommandLine, which does the restoring, so building a command line already resets the save.
 */
#include "bench/ExecutableFixture.h"

#include "bench/FightFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/request/Interface.h"
#include "game/data/save/GameSaveMgr.h"

namespace bench {

ExecutableFixture::ExecutableFixture()
    : store_(engine_.dataDir() / "prefs.sqlite"), pristine_(engine_.dataDir() / "pristine.sqlite") {
    pack_ = WriteFightFixture(engine_.dataDir());
    GameSaveMgr::ReleaseInstance();
    engine::PlayerPrefs::Close();  // the log is copied into the file when it closes
    Interface::Clear();
    std::filesystem::copy_file(store_, pristine_);
}

std::vector<std::string> ExecutableFixture::CommandLine(const std::vector<std::string>& options) {
    std::vector<std::string> line = {
        CF_GAME_EXECUTABLE, "--fast",       "--seed",     "1",
        "--assets",         pack_.string(), "--data-dir", folder().string()};
    line.insert(line.end(), options.begin(), options.end());
    // A write-ahead log left by the previous run belongs to the old store, and SQLite could replay
    // it onto the restored one. Often there is none, which is fine.
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(store_.string() + suffix, ignored);
    std::filesystem::copy_file(pristine_, store_,
                               std::filesystem::copy_options::overwrite_existing);
    return line;
}

ChildRun ExecutableFixture::Run(const std::vector<std::string>& options,
                                ChildOptions childOptions) {
    return RunChild(CommandLine(options), childOptions);
}

std::optional<double> ExecutableFixture::PeakKiB(const std::vector<std::string>& options) {
    return PeakResidentKiB(CommandLine(options));
}

}  // namespace bench
