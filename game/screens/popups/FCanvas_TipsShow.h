#pragma once
// The tips popup: a title over result lines, open until the player closes it with its button
// (bound to "Hide" in the template), then destroyed with "event:/UI/UI_Return". Titles in use:
// "离线奖励", "分解", "快速分解", "获得武器".
//
//   FCanvas_TipsShow::Instance()->Show(nullptr);
//   FCanvas_TipsShow::Instance()->Set("离线奖励", {"金币 +120", "经验 +30"});
//
// The text is every line followed by "\n", in order (no lines: an empty text).

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_TipsShow : public ABaseSingletonFloatCanvas<FCanvas_TipsShow> {
public:
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mContext;

    void Set(const std::string& _title, const std::vector<std::string>& lines);
    void Hide() override;

    static constexpr const char* kCloseSound = "event:/UI/UI_Return";

private:
    BOOST_DESCRIBE_CLASS(FCanvas_TipsShow, (AFloatCanvas), (mTitle, mContext), (), ())
};

CF_POPUP_PATH(FCanvas_TipsShow, "Prefab/UI/FCanvas_TipsShow", true, true)
