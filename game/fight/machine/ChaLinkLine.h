#pragma once
// The view of one link of the charge machine, between two cells: a line that fills with the
// energy flowing through it, a moving effect at the fill front, and break effects along the line
// when it is released. The machine template's editor tool places the lines and sets their ends
// (mFromGrid, mToGrid; ChargeMachineRes::doCreatePath); the fight's link units drive them.
//
// Geometry: the line points along the local +y of mRotateObj; mLineObj is scaled to
// (width, length, 1), so the fill sprite below it spans the line; the fill shows the lower
// 1 - "_Cutoff" of its picture (the content's "sprite-cutoff" material), and its renderer's own
// copy of the material carries the line's fill. The moving effect sits at the fill front.
//
// Shown and hidden: the fill sprite (mChargeImg) is hidden by Init and shown by SetLine; a
// release (SetLine(false) on a shown line) fades it out over 0.5 s (a routine on the line),
// stops the moving effect and plays the break effects. SetLine(false) on a hidden line shows it
// again with its last colour and nothing more.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/fight/machine/ChaGridBase.h"

class ChaLinkLine : public engine::MonoBehaviour {
public:
    static constexpr float kReleaseSeconds = 0.5f;
    static constexpr float kBreakSpacing = 0.5f;  // units between two break effects

    engine::Ref<engine::GameObject> mRotateObj;
    engine::Ref<engine::GameObject> mLineObj;
    engine::Ref<engine::GameObject> mChargeImg;
    engine::Ref<engine::GameObject> mArrow;
    engine::Ref<engine::GameObject> mMoveEft;
    engine::Ref<engine::GameObject> mBreakEftRoot;
    engine::Ref<engine::GameObject> mBreakEftSingle;
    engine::Ref<ChaGridBase> mFromGrid;
    engine::Ref<ChaGridBase> mToGrid;

    // Hides the fill sprite.
    void Init();
    // Scales the line to (width, height) and lays out its break effects.
    void CreatePath(float width, float height);
    // int(2 × height) + 1 break effects: the template one at the line's start and copies every
    // 0.5 units along it.
    void CreateBreaks(float height);
    // The fill, clamped to 0..1; the moving effect goes to the fill front. Headless
    // (engine::Application::isHeadless()) only the value is kept: the rest only shows.
    void SetLineValue(float value);
    void SetLine(bool visible);
    // Stops and hides the moving effect.
    void StopEft();

    float chargeValue() const { return mChargeValue; }
    engine::SpriteRenderer* fillRenderer() const { return _sprRender.get(); }

    BOOST_DESCRIBE_CLASS(ChaLinkLine, (engine::MonoBehaviour),
                         (mRotateObj, mLineObj, mChargeImg, mArrow, mMoveEft, mBreakEftRoot,
                          mBreakEftSingle, mFromGrid, mToGrid),
                         (), ())

protected:
    void Awake() override;

private:
    engine::Routine ChargeHide(float seconds);
    void SetFillColor(float alpha);

    engine::Ref<engine::SpriteRenderer> _sprRender;
    float mChargeValue = 0.0f;
    engine::Coroutine mChargeHideCoroutine;
};
