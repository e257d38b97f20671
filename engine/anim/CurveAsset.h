#pragma once
// An AnimationCurve kept as an asset: "<path>.json" holding the curve's JSON form
// (AnimationCurve.h), for tuning shapes shared by several objects.

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class CurveAsset final : public Asset {
public:
    const AnimationCurve& curve() const { return curve_; }
    float Evaluate(float time) const { return curve_.Evaluate(time); }

    static const AssetKind& Kind();

private:
    CurveAsset(std::string name, AnimationCurve curve)
        : Asset(std::move(name)), curve_(std::move(curve)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    AnimationCurve curve_;
};

}  // namespace engine
