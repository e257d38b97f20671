/*
 * Says where each eased list motion puts its value: a transform, a UI rectangle or a material
 * property. Most need only SetValue, since the shared list layer picks the value. The rectangle
 * and colour motions also look up their target in Create, inside the function that Begin calls
 * after storing the list and before starting, because the start already writes a value.
 */
#include "framework/utils/motion/TweenMotion_ListMotions.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

CF_REFLECT(TweenMotion_PostionVector3);
CF_REFLECT(TweenMotion_LocalVector3);
CF_REFLECT(TweenMotion_UIRectPos);
CF_REFLECT(TweenMotion_Scale);
CF_REFLECT(TweenMotion_LocalRotate);
CF_REFLECT(TweenMotion_Color);

void TweenMotion_PostionVector3::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

void TweenMotion_LocalVector3::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}

TweenMotion_UIRectPos* TweenMotion_UIRectPos::Create(GameObject* _go, std::vector<Vector3> _list,
                                                     float _time, EaseType _type,
                                                     TweenMotionAction _callback) {
    // The form with a first and a last value also arrives here, through Motion::Create, so both
    // forms look up the rectangle.
    return Begin<TweenMotion_UIRectPos>(
        _go, std::move(_list), "TweenMotion_UIRectPos.Create", [&](TweenMotion_UIRectPos& motion) {
            motion.Configure(_time, _type, _callback);
            motion.mRect = _go->GetComponent<engine::RectTransform>();
        });
}

void TweenMotion_UIRectPos::SetValue(const Vector3& x) {
    if (mRect) {
        // The z value is dropped: (10, 20, 5) sets the anchored position (10, 20).
        mRect->SetAnchoredPosition(engine::Vector2(x.x, x.y));
    } else {
        transform()->SetPosition(x);
    }
}

void TweenMotion_Scale::SetValue(const float& x) {
    transform()->SetLocalScale(Vector3(x, x, x));
}

// The angles are blended before they become a rotation, so a list from y 0 to y 360 makes a full
// turn although both ends are the same rotation.
void TweenMotion_LocalRotate::SetValue(const Vector3& x) {
    transform()->SetRotation(engine::Quaternion::Euler(x));
}

TweenMotion_Color* TweenMotion_Color::Create(GameObject* _go, std::string _property,
                                             std::vector<Color> _list, float _time, EaseType _type,
                                             TweenMotionAction _callback) {
    engine::MeshRenderer* renderer =
        _go ? _go->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    // A missing object ends here too, with no error line; an empty list is still reported by
    // Begin.
    if (!renderer) return nullptr;
    return Begin<TweenMotion_Color>(_go, std::move(_list), "TweenMotion_Color.Create",
                                    [&](TweenMotion_Color& motion) {
                                        motion.Configure(_time, _type, _callback);
                                        // Fetched only once Begin has accepted the list, so a
                                        // refused call leaves the renderer's material alone.
                                        motion.mMaterial = renderer->material();
                                        motion.mPropertyName = _property;
                                    });
}

TweenMotion_Color* TweenMotion_Color::Create(GameObject* _go, std::string _property,
                                             Color _orgcolor, Color _target, float _time,
                                             EaseType _type, TweenMotionAction _callback) {
    return Create(_go, std::move(_property), std::vector<Color>{_orgcolor, _target}, _time, _type,
                  std::move(_callback));
}

void TweenMotion_Color::SetValue(const Color& x) {
    if (mMaterial) mMaterial->SetColor(mPropertyName, x);
}
