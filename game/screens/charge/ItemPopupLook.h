#pragma once
// What the weapon popup, its reroll panel and the skill popup draw alike: texts and colours set
// when their target exists, the quality effect of a quality, the hit count with its chance of
// one more, an affix's description, the range legend, and the notice of a decompose.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/save/BagSaveStructs.h"

struct ItemPopupLook {
    static constexpr const char* kDecomposeTitle = "分解";
    static constexpr const char* kDecomposeLine = "获得金钱:";
    static constexpr const char* kDecomposeSound = "event:/UI/UI_Decompose";
    static constexpr const char* kCloseSound = "event:/UI/UI_Return";

    static void SetText(const engine::Ref<engine::Text>& target, const std::string& content);
    static void SetColor(const engine::Ref<engine::Text>& target, engine::Color color);

    // Every effect hidden, then the one of `quality` clamped to the list shown (when set).
    static void ShowQualityEft(const std::vector<engine::Ref<engine::GameObject>>& efts,
                               int quality);
    // whole, followed when fraction > 0 by "+1(" fraction × 100 without decimals "%)":
    // 3 and 0.5 give "3+1(50%)".
    static std::string HitsText(int whole, float fraction);
    // The affix definition's description of a saved affix; "" (with the affix module's line)
    // when its id has no definition.
    static std::string AffixDesc(const AffixSaveStruct& affix);
    // The tips "分解" with "获得金钱:<money>", then "event:/UI/UI_Decompose".
    static void ShowDecomposed(std::int64_t money);
};
