#pragma once
// Walks the layers of a source tree and names every include that the layer table refuses.
//
//   std::vector<std::string> refused = IncludeCheck::Run(root, rules);
//
// Every .h, .cpp and .inl below a layer's dir is read; tests/ and bench/ are no layers and are
// not read. Each `#include "..."` is taken first as relative to the including file's folder
// (when such a file exists), else as relative to the root; it is the tree's header when its
// first folder is a folder of the root, and is then judged by LayerRules::Refusal. Any other
// include whose name starts with "SDL" is judged by LayerRules::SdlRefusal. One line per refused
// include, in path and then line order:
//   <file>:<line>: includes <header as written>: <reason>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/layering/LayerRules.h"

namespace layering {

struct IncludeCheck {
    static std::vector<std::string> Run(const std::filesystem::path& root, const LayerRules& rules);
};

}  // namespace layering
