#pragma once
// A fresh engine and a fresh game (GameTest.h) whose resource root is the game's content pack
// (assets/ of the source tree), or a scratch copy of it that a test may break, or an empty scratch
// root to fill; the log is captured and every asset is unloaded between tests. A copy of the pack
// goes when its test passed (a failed test's stays to be looked at).

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/game_data/support/GameTest.h"
#include "tests/support/LogCapture.h"

namespace game_data_testing {

class PackFixture : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The resource root is the pack itself (the default).
    void UsePack();
    // The resource root is a fresh copy of the pack in the scratch folder.
    void UsePackCopy();
    // The resource root is an empty scratch folder.
    void UseEmptyRoot();

    // Writes `contents` to `relative` below the current (scratch) root.
    void Write(const std::string& relative, std::string_view contents) const;
    // Reads the JSON file `relative` below the current (scratch) root, lets `edit` change it and
    // writes it back.
    void Edit(const std::string& relative,
              const std::function<void(nlohmann::ordered_json&)>& edit) const;
    void Remove(const std::string& relative) const;

    static std::filesystem::path PackRoot();

    std::filesystem::path root_;
    testing_support::LogCapture log_;

private:
    void SetRoot(const std::filesystem::path& root);
};

}  // namespace game_data_testing
