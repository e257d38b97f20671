/*
 * Shows a star count and its speed line on the level banner, then starts the slide.
 */
#include "game/screens/popups/FCanvas_TopShow_level.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/formula/GameTool_Vals.h"

CF_REFLECT(FCanvas_TopShow_level);

std::string FCanvas_TopShow_level::LevelSpeedText(int _star) {
    const char* format = "关卡速度提升: 慢. 经验x{0}";
    switch (_star) {
        case 3:
            format = "关卡速度提升: 超快. 经验x{0}";
            break;
        case 2:
            format = "关卡速度提升: 较快. 经验x{0}";
            break;
        case 1:
            format = "关卡速度提升: 一般. 经验x{0}";
            break;
        default:
            break;
    }
    return engine::TextFormat::Format(format, GameTool_Vals::GetMulSpeedFromStar(_star));
}

void FCanvas_TopShow_level::Set(int _star) {
    // Clears the stars of an earlier Set: a 1 after a 3 leaves just the first one shown.
    for (const engine::Ref<engine::GameObject>& star : mStars) Ex_GameObject::to(star, false);
    // Keeps the loop inside mStars: with three objects, 5 shows 3 and -1 shows none. The text
    // below still gets the count as passed.
    const int shown = std::clamp(_star, 0, static_cast<int>(mStars.size()));
    for (int i = 0; i < shown; ++i) Ex_GameObject::to(mStars[static_cast<std::size_t>(i)], true);
    if (mContext) mContext->SetText(LevelSpeedText(_star));
    StartSlide();
}
