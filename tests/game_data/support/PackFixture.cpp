/*
 * Points the engine's resource root at the pack, a scratch copy or an empty folder, and lets a
 * test change files below it. Every switch goes through SetRoot, which also sets root_, the base
 * of the file helpers.
 */
#include "tests/game_data/support/PackFixture.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"

namespace game_data_testing {

void PackFixture::SetUp() {
    GameTest::SetUp();
    UsePack();
}

void PackFixture::TearDown() {
    GameTest::TearDown();
    engine::Resources::UnloadAll();
    engine::Application::SetPaths({}, {});
    // A copy of the pack is large and every test makes its own: only a failed test's stays.
    if (!HasFailure()) std::filesystem::remove_all(scratch() / "pack");
}

std::filesystem::path PackFixture::PackRoot() {
    return std::filesystem::path(CF_SOURCE_DIR) / "assets";
}

void PackFixture::SetRoot(const std::filesystem::path& root) {
    // Assets loaded from the old root are dropped, so the next load reads from the new one.
    engine::Resources::UnloadAll();
    root_ = root;
    engine::Application::SetPaths(root_, dataFolder());
}

void PackFixture::UsePack() {
    SetRoot(PackRoot());
}

void PackFixture::UsePackCopy() {
    const auto copy = scratch() / "pack";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(PackRoot(), copy, std::filesystem::copy_options::recursive);
    SetRoot(copy);
}

void PackFixture::UseEmptyRoot() {
    const auto empty = scratch() / "empty";
    std::filesystem::remove_all(empty);
    std::filesystem::create_directories(empty);
    SetRoot(empty);
}

// The file goes below whatever root is current, and the default is the pack in the source tree, so
// call UsePackCopy() or UseEmptyRoot() first. Nothing is unloaded here.
void PackFixture::Write(const std::string& relative, std::string_view contents) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

void PackFixture::Edit(const std::string& relative,
                       const std::function<void(nlohmann::ordered_json&)>& edit) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An ordered_json keeps the keys in file order. The file must exist and hold valid JSON, as
    // parse() throws otherwise.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str());
    edit(json);
    Write(relative, json.dump(1));
}

void PackFixture::Remove(const std::string& relative) const {
    std::filesystem::remove(root_ / relative);
}

}  // namespace game_data_testing
