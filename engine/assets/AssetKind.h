#pragma once
// What Resources needs to know about one kind of asset: the file extensions it is read from, in
// lookup order, and how to make the asset from the file.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// The file an asset is read from: a file below the resource root, or bytes held in memory (an
// entry of an asset bundle), in which case `file` only names it in messages.
struct AssetFile {
    std::string resourcePath;                     // "Sprites/hero", as asked for
    std::filesystem::path file;                   // the file found for it, with links followed
    std::shared_ptr<const std::string> contents;  // set for bytes held in memory
    std::string name() const;       // "hero": the last name of the path, the asset's name
    std::string shownName() const;  // "Sprites/hero.png": the resource path and the extension

    // The file's bytes, or its JSON; nullopt after one error line naming the file.
    std::optional<std::string> ReadBytes() const;
    // A file that a JsonReadAhead has read is taken from it (JsonReadAhead.h).
    std::optional<nlohmann::ordered_json> ReadJson() const;

private:
    void LogCannotRead(const std::string& failure) const;
};

struct AssetKind {
    std::string typeName;  // for messages: "Texture2D"
    std::vector<std::string_view> extensions;
    // The asset, or null after one error line naming the file.
    std::function<std::unique_ptr<Object>(const AssetFile& file)> load;
    // Kept until shutdown even when nothing refers to it (object templates and definition
    // objects, whose identity and run-time changes every later load must see).
    bool staysLoaded = false;
};

}  // namespace engine
