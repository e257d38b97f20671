#pragma once
// Keeps a UI panel clear of a notch or a status bar: it lowers the top edge of its object's
// layout rectangle by the height that the screen's safe area leaves out (top and bottom insets
// together, at most 80 pixels, applied in the rectangle's own units), and refits when that
// changes or when the application regains focus. Only the top edge moves. On a desktop the safe
// area is the whole window, so nothing moves.
//
// It compares safe-area ratios, not pixels: an unchanged ratio writes nothing, so an offset
// changed by other code meanwhile stays. While the screen has no size (a minimised window) it
// does nothing.
//
// Placed on panel templates; it has no stored fields and needs a RectTransform.

#include <boost/describe/class.hpp>

#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

class SafeAreaContent : public engine::MonoBehaviour {
public:
    static constexpr float kMaxInset = 80.0f;

    void CheckSafeArea();

    float nowRate() const { return _nowRate; }
    engine::Vector2 orgOffsetMax() const { return mOrgOffsetMax; }

protected:
    void Awake() override;
    void Update() override { CheckSafeArea(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    float _nowRate = 0.0f;  // -1 after regaining focus, so the next frame fits again
    engine::Vector2 mOrgOffsetMax;

    BOOST_DESCRIBE_CLASS(SafeAreaContent, (engine::MonoBehaviour), (), (), ())
};
