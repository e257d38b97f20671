// The presentation components as content files place them: created by type from a template,
// with their stored fields, and working in the instance.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/utils/anim/AnimatorControl.h"
#include "framework/utils/effect/EFT_AutoDestructShuriken.h"
#include "framework/utils/effect/EFT_AutodestructWhenNoChildren.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/render/SpriteRendererHelp.h"
#include "framework/utils/render/TextRendererHelp.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class PresentationTemplateTest : public assets_testing::ResourceFolder {
protected:
    GameObject* Spawn(const char* path, const char* json) {
        Write(std::string(path) + ".json", json);
        GameObject* original = engine::Resources::Load<GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
};

TEST_F(PresentationTemplateTest, SpriteAndTextHelpersFitFromTheirStoredFields) {
    CopyImage("rgba4x2.png", "Sprites/gem.png");  // 4 × 2 pixels at 100 per unit
    GameObject* gem = Spawn("Prefab/Gem", R"({
      "components": [
        {"type": "engine.SpriteRenderer", "fields": {"sprite": "Sprites/gem"}},
        {"type": "SpriteRendererHelp", "fields": {"_mode": "AutoHeight", "_size": {"x": 2, "y": 9}}}
      ],
      "children": [{"name": "label", "components": [
        {"type": "engine.TextMesh"}, {"type": "TextRendererHelp", "fields": {"_sortOrder": 30}}]}]
    })");
    ASSERT_NE(gem, nullptr);
    auto* help = gem->GetComponent<SpriteRendererHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mode(), SpriteRendererHelp::UISpriteRendererHelpModeType::AutoHeight);
    EXPECT_EQ(gem->transform()->localScale(), Vector3(50, 50, 1));  // 2 units over 4 pixels
    GameObject* label = gem->transform()->Find("label")->gameObject();
    EXPECT_EQ(label->GetComponent<engine::TextMesh>()->sortingOrder(), 30);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(PresentationTemplateTest, EffectComponentsComeWithTheirSettings) {
    GameObject* burst = Spawn("Prefab/Burst", R"({
      "components": [
        {"type": "engine.ParticleSystem", "fields": {
          "main": {"duration": 1, "loop": false, "startLifetime": {"constantMax": 1},
                   "startDelay": {"constantMax": 9}}}},
        {"type": "EFT_AutoDestructShuriken", "fields": {
          "OnlyDeactivate": true, "DeleteDelyTime": true, "mLiveTime": 0.25}},
        {"type": "EffectPlayTraySingle", "fields": {"mIsLoop": true}},
        {"type": "AnimatorControl"}
      ],
      "children": [{"name": "holder", "components": [{"type": "EFT_AutodestructWhenNoChildren"}]}]
    })");
    ASSERT_NE(burst, nullptr);
    auto* ender = burst->GetComponent<EFT_AutoDestructShuriken>();
    ASSERT_NE(ender, nullptr);
    EXPECT_TRUE(ender->OnlyDeactivate);
    EXPECT_EQ(ender->mLiveTime, 0.25f);
    EXPECT_TRUE(burst->GetComponent<EffectPlayTraySingle>()->isLoop());
    ASSERT_NE(burst->GetComponent<AnimatorControl>(), nullptr);

    const Ref<GameObject> holder(burst->transform()->Find("holder")->gameObject());
    Step();
    EXPECT_FALSE(holder);  // no children: gone in its first frame
    Step(14);
    EXPECT_TRUE(burst->activeSelf());
    Step();  // 16 / 64 s after it was made
    EXPECT_FALSE(burst->activeSelf());
}

}  // namespace
