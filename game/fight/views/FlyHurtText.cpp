/*
 * Shows one floating number or miss text that rises and then removes itself. Both start calls
 * check the template's shape and start the timer mLife, and only then set text and motion, if
 * anything is drawn. The timer, stepped in Update, ends in EndCallback, so the object's lifetime
 * does not hang on the visible motion.
 */
#include "game/fight/views/FlyHurtText.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"

CF_REFLECT(FlyHurtText);

using engine::GameObject;
using engine::Vector3;

void FlyHurtText::StartToGo(const std::string& _text, bool _isCrit) {
    if (!HasText("StartToGo")) return;
    // Drawn before the headless return, so runs with and without drawing use up the same random
    // numbers.
    const int rise = engine::PresentationRandom::Range(kRiseMin, kRiseMaxExclusive);
    StartLife();
    if (engine::Application::isHeadless()) return;
    mHpBar->SetText(_text);
    GameObject* mover = mHpBar->transform()->parent()->gameObject();
    if (_isCrit) {
        TweenMotion_Scale::Create(mover, 1.0f, kCritScale, kCritTime, EaseType::easeOutQuad, {});
    }
    Rise(mover, static_cast<float>(rise));
}

void FlyHurtText::StartUnHit() {
    if (!HasText("StartUnHit")) return;
    StartLife();
    if (engine::Application::isHeadless()) return;
    mHpBar->SetText("未命中");
    Rise(mHpBar->gameObject(), kMissRise);
}

void FlyHurtText::SetColor(engine::Color color) {
    if (mHpBar) mHpBar->SetColor(color);
}

void FlyHurtText::EndCallback() {
    Destroy(gameObject());
}

void FlyHurtText::StartLife() {
    const engine::Ref<FlyHurtText> self(this);
    auto end = [self](float, bool isDone) {
        // Steps before the last are ignored, and the Ref is tested in case the number is already
        // gone.
        if (isDone && self) self->EndCallback();
    };
    mLife.Start(0.0f, 1.0f, kRiseTime, end, EaseType::linear);
    // An eased motion takes its first step when it starts; the life keeps to the rise's frames.
    mLife.Update();
}

void FlyHurtText::Rise(GameObject* mover, float rise) {
    // A text at (0, 0, 0) with a rise of 10 takes the mover to (0, 10, 0).
    const Vector3 from = mHpBar->transform()->localPosition();
    const Vector3 to = from + Vector3(0.0f, rise, 0.0f);
    TweenMotion_LocalVector3::Create(mover, from, to, kRiseTime, EaseType::easeOutCirc, {});
}

// On false the object is already being destroyed, so a caller must return at once.
bool FlyHurtText::HasText(const char* operation) {
    if (mHpBar && mHpBar->transform()->parent()) return true;
    Ex::logError(std::string("FlyHurtText.") + operation + " on \"" + gameObject()->name() +
                 "\": no text under a moving parent (mHpBar)");
    EndCallback();
    return false;
}
