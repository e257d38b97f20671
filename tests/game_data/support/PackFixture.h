#pragma once
// A fresh engine whose resource root is the game's content pack (assets/ of the source tree), or
// a scratch copy of it that a test may break, or an empty scratch root to fill; the log is
// captured and every asset is unloaded between tests.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace game_data_testing {

class PackFixture : public testing_support::EngineTest {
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
    std::filesystem::path scratch_;
};

}  // namespace game_data_testing
