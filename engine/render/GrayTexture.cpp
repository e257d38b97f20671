/*
 * Bakes greyed copies of textures and remembers them by the source's instance ID and the amount in
 * sixteenths. For rounds the amount, returns a live copy if the table has one, and otherwise runs
 * the texels through Mix and stores the result. The table does not keep copies alive, so an entry
 * is tested before use.
 */
#include "engine/render/GrayTexture.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

constexpr float kSteps = 16.0f;

// Steps reach 16 at most, so they fit below the shifted ID: ID 3 with step 5 gives 768 ^ 5 = 773.
struct KeyHash {
    std::size_t operator()(const std::pair<int, int>& key) const {
        return std::hash<long long>()((static_cast<long long>(key.first) << 8) ^ key.second);
    }
};

// Looked up by texture and step only; the order never shows.
std::unordered_map<std::pair<int, int>, Ref<Texture2D>, KeyHash>& Copies() {
    // Never deleted, so the Refs are not destroyed during static teardown at exit.
    static auto* copies = new std::unordered_map<std::pair<int, int>, Ref<Texture2D>, KeyHash>();
    return *copies;
}

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

}  // namespace

Color GrayTexture::Mix(Color color, float amount) {
    const float t = Mathf::Clamp01(amount);
    const float grey = Luminance(color.r, color.g, color.b);
    return {Mathf::Lerp(color.r, grey, t), Mathf::Lerp(color.g, grey, t),
            Mathf::Lerp(color.b, grey, t), color.a};
}

const Texture2D* GrayTexture::For(const Texture2D& texture, float amount) {
    const int step = Mathf::RoundToInt(Mathf::Clamp01(amount) * kSteps);
    if (step == 0) return &texture;
    auto& copies = Copies();
    const std::pair<int, int> key{texture.GetInstanceID(), step};
    if (const auto found = copies.find(key); found != copies.end() && found->second) {
        return found->second.get();
    }
    // Copies freed since are forgotten when a copy is made, not on every look-up: sprites ask
    // for theirs every frame.
    std::erase_if(copies, [](const auto& entry) { return !entry.second; });

    // Mixes by the rounded step, since the copy serves every amount that rounds to it: 0.3 gives
    // 4.8, so step 5 and t = 0.3125.
    const float t = static_cast<float>(step) / kSteps;
    std::vector<Color32> pixels(texture.pixels().begin(), texture.pixels().end());
    for (Color32& pixel : pixels) {
        const Color mixed = Mix(static_cast<Color>(pixel), t);
        pixel = Color32(mixed);
    }
    Texture2D* copy = Texture2D::Create(texture.name() + " (gray " + std::to_string(step) + "/16)",
                                        texture.width(), texture.height(), std::move(pixels));
    // A failed creation is not stored, so the next call tries again.
    if (!copy) return &texture;
    copies[key] = copy;
    return copy;
}

}  // namespace engine
