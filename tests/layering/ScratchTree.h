#pragma once
// A small source tree written into the build folder for one test, emptied first so that every
// run starts from the same files.
//
//   const fs::path root = ScratchTree::Write("upward", {{"engine/core/A.h", "#pragma once\n"}});

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace layering {

using TreeFiles = std::vector<std::pair<std::string, std::string>>;  // path, text

struct ScratchTree {
    static std::filesystem::path Write(const std::string& name, const TreeFiles& files) {
        const auto root = std::filesystem::path(CF_BINARY_DIR) / "layering_scratch" / name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / path, std::ios::binary) << text;
        }
        return root;
    }
};

}  // namespace layering
