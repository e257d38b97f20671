#pragma once
// An animator controller kept as an asset: "<path>.json" holding the controller's JSON form
// (AnimatorController.h), so that templates name it by path in an Animator's "controller" field.
// Every Animator bound to the asset shares its one controller.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"

namespace engine {

class ControllerAsset final : public Asset {
public:
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    static const AssetKind& Kind();

private:
    ControllerAsset(std::string name, std::shared_ptr<AnimatorController> controller)
        : Asset(std::move(name)), controller_(std::move(controller)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    std::shared_ptr<AnimatorController> controller_;
};

}  // namespace engine
