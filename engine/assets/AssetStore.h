#pragma once
// Writes content files below a root, into the folders it was allowed and nowhere else: the
// editor-side tools write definition templates and level maps through it; the game never does.
//
//   AssetStore store(sourceTree / "assets", {"Prefab/Weapon/", "Prefab/Skills/"});
//   store.Write("Prefab/Weapon/deploy_weapon_steelgrain.json", text);
//   AssetStore editor(assetsRoot, {"Maps/main/"});      // the level editor's store
//
// A path is relative to the root, with its extension, in the form of a resource path
// (AssetPath.h): names separated by single "/", no "." or "..", not absolute, no "\" or NUL. It
// must lie in one of the writable folders or below it ("Maps/main/s1/MapDesign1.json"); missing
// folders under a writable folder are made. Once links are followed the file must still lie in
// that folder, so a link out of it is refused too. A refused path writes one error line and
// nothing else:
//   AssetStore: "../x.json": ".." is not allowed
//   AssetStore: "Prefab/Enemy/x.json" is outside the folders it may write (Prefab/Weapon/, ...)
//   AssetStore: "Prefab/Weapon/link/x.json" leads out of "Prefab/Weapon/"
//
// Every write is atomic: the bytes go to a temporary file beside the target (".<name>.tmp"),
// which is flushed to the disk (fsync), renamed over the target, and the folder is flushed so
// that the rename itself lasts. A crash leaves the old file or the new one, never a part; a
// failed write removes its temporary file, keeps the old file, and writes one error line
//   AssetStore: could not write "Prefab/Weapon/x.json": <reason>
// Tests inject a failure between the temporary write and the rename (SetBeforeRenameHook).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore {
public:
    // `root` must be a folder; each writable folder is relative to it (a "/" is added to the
    // end of a folder without one).
    AssetStore(std::filesystem::path root, std::vector<std::string> writableFolders);

    // Replaces (or creates) the file at `path` with `bytes`; false after its error line.
    bool Write(std::string_view path, std::string_view bytes);

    // The file `path` names, links followed, when the store may write it; nullopt after the
    // refusal's error line.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& writableFolders() const { return writableFolders_; }

    // Runs after the temporary file is written and flushed, before the rename; when it returns
    // a reason, the write fails with that reason (for tests of what a failed write leaves).
    using BeforeRenameHook = std::function<std::optional<std::string>()>;
    void SetBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

private:
    std::optional<std::string> WriteAtomically(const std::filesystem::path& target,
                                               std::string_view bytes) const;

    std::filesystem::path root_;
    std::vector<std::string> writableFolders_;
    BeforeRenameHook beforeRename_;
};

}  // namespace engine
