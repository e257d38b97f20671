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

TweenMotion_PostionVector3* TweenMotion_PostionVector3::Create(GameObject* _go,
                                                               std::vector<Vector3> _list,
                                                               float _time, EaseType _type,
                                                               TweenMotionAction _callback) {
    return Begin<TweenMotion_PostionVector3>(
        _go, std::move(_list), "TweenMotion_PostionVector3.Create",
        [&](TweenMotion_PostionVector3& motion) { motion.Configure(_time, _type, _callback); });
}

TweenMotion_PostionVector3* TweenMotion_PostionVector3::Create(GameObject* _go, Vector3 _orgValue,
                                                               Vector3 _target, float _time,
                                                               EaseType _type,
                                                               TweenMotionAction _callback) {
    return Create(_go, std::vector<Vector3>{_orgValue, _target}, _time, _type,
                  std::move(_callback));
}

void TweenMotion_PostionVector3::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

TweenMotion_LocalVector3* TweenMotion_LocalVector3::Create(GameObject* _go,
                                                           std::vector<Vector3> _list, float _time,
                                                           EaseType _type,
                                                           TweenMotionAction _callback) {
    return Begin<TweenMotion_LocalVector3>(
        _go, std::move(_list), "TweenMotion_LocalVector3.Create",
        [&](TweenMotion_LocalVector3& motion) { motion.Configure(_time, _type, _callback); });
}

TweenMotion_LocalVector3* TweenMotion_LocalVector3::Create(GameObject* _go, Vector3 _orgValue,
                                                           Vector3 _target, float _time,
                                                           EaseType _type,
                                                           TweenMotionAction _callback) {
    return Create(_go, std::vector<Vector3>{_orgValue, _target}, _time, _type,
                  std::move(_callback));
}

void TweenMotion_LocalVector3::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}

TweenMotion_UIRectPos* TweenMotion_UIRectPos::Create(GameObject* _go, std::vector<Vector3> _list,
                                                     float _time, EaseType _type,
                                                     TweenMotionAction _callback) {
    return Begin<TweenMotion_UIRectPos>(
        _go, std::move(_list), "TweenMotion_UIRectPos.Create", [&](TweenMotion_UIRectPos& motion) {
            motion.Configure(_time, _type, _callback);
            motion.mRect = _go->GetComponent<engine::RectTransform>();
        });
}

TweenMotion_UIRectPos* TweenMotion_UIRectPos::Create(GameObject* _go, Vector3 _orgValue,
                                                     Vector3 _target, float _time, EaseType _type,
                                                     TweenMotionAction _callback) {
    return Create(_go, std::vector<Vector3>{_orgValue, _target}, _time, _type,
                  std::move(_callback));
}

void TweenMotion_UIRectPos::SetValue(const Vector3& x) {
    if (mRect) {
        mRect->SetAnchoredPosition(engine::Vector2(x.x, x.y));
    } else {
        transform()->SetPosition(x);
    }
}

TweenMotion_Scale* TweenMotion_Scale::Create(GameObject* _go, std::vector<float> _list, float _time,
                                             EaseType _type, TweenMotionAction _callback) {
    return Begin<TweenMotion_Scale>(
        _go, std::move(_list), "TweenMotion_Scale.Create",
        [&](TweenMotion_Scale& motion) { motion.Configure(_time, _type, _callback); });
}

TweenMotion_Scale* TweenMotion_Scale::Create(GameObject* _go, float _orgValue, float _target,
                                             float _time, EaseType _type,
                                             TweenMotionAction _callback) {
    return Create(_go, std::vector<float>{_orgValue, _target}, _time, _type, std::move(_callback));
}

void TweenMotion_Scale::SetValue(const float& x) {
    transform()->SetLocalScale(Vector3(x, x, x));
}

TweenMotion_LocalRotate* TweenMotion_LocalRotate::Create(GameObject* _go,
                                                         std::vector<Vector3> _list, float _time,
                                                         EaseType _type,
                                                         TweenMotionAction _callback) {
    return Begin<TweenMotion_LocalRotate>(
        _go, std::move(_list), "TweenMotion_LocalRotate.Create",
        [&](TweenMotion_LocalRotate& motion) { motion.Configure(_time, _type, _callback); });
}

TweenMotion_LocalRotate* TweenMotion_LocalRotate::Create(GameObject* _go, Vector3 _orgValue,
                                                         Vector3 _target, float _time,
                                                         EaseType _type,
                                                         TweenMotionAction _callback) {
    return Create(_go, std::vector<Vector3>{_orgValue, _target}, _time, _type,
                  std::move(_callback));
}

void TweenMotion_LocalRotate::SetValue(const Vector3& x) {
    transform()->SetRotation(engine::Quaternion::Euler(x));
}

TweenMotion_Color* TweenMotion_Color::Create(GameObject* _go, std::string _property,
                                             std::vector<Color> _list, float _time, EaseType _type,
                                             TweenMotionAction _callback) {
    engine::MeshRenderer* renderer =
        _go ? _go->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    if (!renderer) return nullptr;
    return Begin<TweenMotion_Color>(_go, std::move(_list), "TweenMotion_Color.Create",
                                    [&](TweenMotion_Color& motion) {
                                        motion.Configure(_time, _type, _callback);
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
