#pragma once
// The floating number over a struck, healed or missed enemy. The damage model makes one copy of
// the template "Prefab/Utils/FlyHurtText" per number, hangs it under the board's world-space
// canvas at the enemy's hit-point anchor and sets its colour; the number then rises by itself
// and its root is destroyed when the rise ends (0.75 s of scaled time, kept by a timer of its
// own that steps as the rise does, so the number goes at the same frame whether it is drawn or
// not). Headless (Application::isHeadless(): nothing will be drawn) the number keeps its object,
// its timer and its draws, and neither rises, grows nor takes its text.
//
//   FlyHurtText* text = Object::Instantiate(FightViewRes::GetFlyHurtText());
//   text->mHpBar->SetColor(Color::red);
//   text->StartToGo("-1.2k", true);
//
// Template shape: the root carries this component; the text's parent is the object that moves
// and scales; the text (mHpBar) is its child, sitting at the parent's origin.
//
//   call              text          moves            rise (canvas units)  scale
//   StartToGo(t, c)   t             the text's parent 8 to 14, a whole     1 -> 1.4 in 0.25 s
//                                                    number drawn in       (ease-out-quad) when c
//                                                    [8, 15)
//   StartUnHit()      "未命中"       the text itself   45                   never
// Both rise over 0.75 s with the ease-out-circ curve: the moving object is put at the text's
// own local position at once and eased to the target above it, so the number rises from where
// the creator placed the root. A number without mHpBar (or whose text has no parent) logs one
// error line and destroys its root.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/utils/tween/ValueTween.h"

class FlyHurtText : public engine::MonoBehaviour {
public:
    // The UI text that shows the number (set in the template).
    engine::Ref<engine::Text> mHpBar;

    // `_text` is the whole text ("-" or "+" and the short-unit number).
    void StartToGo(const std::string& _text, bool _isCrit);
    void StartUnHit();
    void SetColor(engine::Color color);
    // Destroys the whole floating number (its root, this object).
    void EndCallback();

    // Seconds a number rises, and a critical number's growth.
    static constexpr float kRiseTime = 0.75f;
    static constexpr float kCritTime = 0.25f;
    static constexpr float kCritScale = 1.4f;
    static constexpr float kMissRise = 45.0f;
    static constexpr int kRiseMin = 8;
    static constexpr int kRiseMaxExclusive = 15;

protected:
    void Update() override { mLife.Update(); }

private:
    // The 0.75 s after which the number ends.
    void StartLife();
    // Moves `mover` from the text's local position to `rise` above it.
    void Rise(engine::GameObject* mover, float rise);
    bool HasText(const char* operation);

    ValueTween mLife;

    BOOST_DESCRIBE_CLASS(FlyHurtText, (engine::MonoBehaviour), (mHpBar), (), ())
};
