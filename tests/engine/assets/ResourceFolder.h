#pragma once
// A fresh engine per test with its own resource root and persistent data folder, built in a
// scratch folder, plus a folder outside both for the tests of what must stay unreachable. The
// log is captured.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace assets_testing {

class ResourceFolder : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto scratch = testing_support::ScratchFolder("resources_tests");
        root_ = scratch / "assets";
        data_ = scratch / "data";
        outside_ = scratch / "outside";
        for (const auto& folder : {root_, data_, outside_}) {
            std::filesystem::create_directories(folder);
        }
        engine::Application::SetPaths(root_, data_);
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetPaths({}, {});
    }

    // Writes `contents` to `relative` below `folder` (the resource root by default).
    static void Write(const std::filesystem::path& folder, const std::string& relative,
                      std::string_view contents) {
        const auto file = folder / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
    }
    void Write(const std::string& relative, std::string_view contents) const {
        Write(root_, relative, contents);
    }

    // Copies tests/fixtures/images/<image> to `relative` below the resource root.
    void CopyImage(const std::string& image, const std::string& relative) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/images" / image, file,
            std::filesystem::copy_options::overwrite_existing);
    }

    // A symbolic link at `relative` below the resource root, pointing at `target`.
    void Link(const std::string& relative, const std::filesystem::path& target) const {
        const auto link = root_ / relative;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(target, link);
    }

    std::filesystem::path root_;     // the resource root
    std::filesystem::path data_;     // the persistent data folder
    std::filesystem::path outside_;  // beside both, reachable by no resource path
    testing_support::LogCapture log_;
};

}  // namespace assets_testing
