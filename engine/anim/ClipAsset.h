#pragma once
// An animation clip kept as an asset: "<path>.json" holding the clip's JSON form
// (AnimationClip.h), so that templates name it by path in an Animation's "clip" and "clips"
// fields. Every Animation that lists the asset plays its one clip.

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"

namespace engine {

class ClipAsset final : public Asset {
public:
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

    static const AssetKind& Kind();

private:
    ClipAsset(std::string name, std::shared_ptr<AnimationClip> clip)
        : Asset(std::move(name)), clip_(std::move(clip)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    std::shared_ptr<AnimationClip> clip_;
};

}  // namespace engine
