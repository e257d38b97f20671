/*
 * Collects the source files below each layer's dir, scans them line by line for includes, and
 * turns each one the table refuses into a line of text. A quoted name is first resolved to a path
 * of the tree; the result picks which question the rules are asked, the one on layers or the one
 * on SDL. Nothing is kept between runs, and the rules must have been read before.
 */
#include "tests/layering/IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace layering {

namespace fs = std::filesystem;

namespace {

struct Include {
    bool quoted;  // "..." rather than <...>
    std::string name;
};

// The include a line holds, if it holds one: `#`, spaces, `include`, spaces, then the name.
std::optional<Include> IncludeOn(std::string_view line) {
    const auto skipSpaces = [&] {
        // A line of blanks only gives npos here; the clamp to size() then removes the whole line,
        // where remove_prefix(npos) would be undefined.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    };
    skipSpaces();
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include")) {
        return std::nullopt;
    }
    line.remove_prefix(7);
    skipSpaces();
    if (line.empty() || (line[0] != '"' && line[0] != '<')) {
        return std::nullopt;
    }
    const char close = line[0] == '"' ? '"' : '>';
    // The search starts at 1 to step over the opening mark. For "a.h" in quotes, end is 4 and
    // substr(1, 3) gives a.h, so a trailing comment does no harm.
    const auto end = line.find(close, 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return Include{close == '"', std::string(line.substr(1, end - 1))};
}

bool IsSource(const fs::path& path) {
    const auto extension = path.extension();
    return extension == ".h" || extension == ".cpp" || extension == ".inl";
}

// The root-relative path of the tree's header that `name`, included by `file`, names, or
// nullopt when it names no header of the tree (a system or package header).
std::optional<std::string> TreeHeader(const fs::path& root, const std::string& file,
                                      const std::string& name) {
    const fs::path besideFile = (fs::path(file).parent_path() / name).lexically_normal();
    // A first part of ".." means the name climbs out of the root. From engine/core/Routine.h,
    // ../scene/Scene.h becomes engine/scene/Scene.h and stays inside.
    if (!besideFile.empty() && *besideFile.begin() != ".." &&
        fs::is_regular_file(root / besideFile)) {
        return besideFile.generic_string();
    }
    // Here the header itself need not exist, just its first folder, so an include of a missing
    // game/ai/Plan.h is still judged.
    const fs::path fromRoot = fs::path(name).lexically_normal();
    if (fromRoot.empty() || fromRoot.is_absolute() || *fromRoot.begin() == ".." ||
        !fs::is_directory(root / *fromRoot.begin())) {
        return std::nullopt;
    }
    return fromRoot.generic_string();
}

}  // namespace

std::vector<std::string> IncludeCheck::Run(const fs::path& root, const LayerRules& rules) {
    std::set<std::string> files;  // sorted, and each read once when layers nest
    for (const std::string& layer : rules.Layers()) {
        std::error_code error;
        // A layer whose dir is absent sets error and adds no files, so a tree may hold just some
        // of the layers.
        for (fs::recursive_directory_iterator it(root / layer, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_regular_file() && IsSource(it->path())) {
                files.insert(it->path().lexically_relative(root).generic_string());
            }
        }
    }

    std::vector<std::string> refused;
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::optional<Include> include = IncludeOn(line);
            if (!include) {
                continue;
            }
            // Names in angle brackets are never looked up in the tree; they can be refused by the
            // SDL rule alone.
            const std::optional<std::string> header =
                include->quoted ? TreeHeader(root, file, include->name) : std::nullopt;
            std::optional<std::string> why;
            if (header) {
                why = rules.Refusal(file, *header);
            } else if (include->name.starts_with("SDL")) {
                why = rules.SdlRefusal(file);
            }
            if (why) {
                refused.push_back(file + ":" + std::to_string(number) + ": includes " +
                                  include->name + ": " + *why);
            }
        }
    }
    return refused;
}

}  // namespace layering
