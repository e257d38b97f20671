#pragma once
// The eased motions along a list of values (TweenMotion_TweenBase): each Create takes a list, or
// a first and a last value, the duration, the ease and a completion action (may be empty).

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/motion/ListMotion.h"
#include "framework/utils/motion/TweenMotion_TweenBase.h"

using TweenMotionAction = std::function<void()>;

using TweenMotion_Vector3List = ListMotion<TweenMotion_TweenBase, engine::Vector3>;
using TweenMotion_FloatList = ListMotion<TweenMotion_TweenBase, float>;
using TweenMotion_ColorList = ListMotion<TweenMotion_TweenBase, engine::Color>;

// The object's world position.
class TweenMotion_PostionVector3 final
    : public ListMotionOf<TweenMotion_PostionVector3, TweenMotion_Vector3List> {
public:
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_PostionVector3, (TweenMotion_Vector3List), (), (), ())
};

// The object's local position.
class TweenMotion_LocalVector3 final
    : public ListMotionOf<TweenMotion_LocalVector3, TweenMotion_Vector3List> {
public:
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_LocalVector3, (TweenMotion_Vector3List), (), (), ())
};

// The anchored position of the object's UI rectangle (x and y), or its world position when it
// has no rectangle.
class TweenMotion_UIRectPos final
    : public ListMotionOf<TweenMotion_UIRectPos, TweenMotion_Vector3List> {
public:
    using ListMotionOf::Create;
    // Also takes the object's UI rectangle.
    static TweenMotion_UIRectPos* Create(engine::GameObject* _go,
                                         std::vector<engine::Vector3> _list, float _time,
                                         EaseType _type, TweenMotionAction _callback);
    void SetValue(const engine::Vector3& x) override;

    engine::Ref<engine::RectTransform> mRect;

    BOOST_DESCRIBE_CLASS(TweenMotion_UIRectPos, (TweenMotion_Vector3List), (), (), ())
};

// A uniform local scale (x, x, x).
class TweenMotion_Scale final : public ListMotionOf<TweenMotion_Scale, TweenMotion_FloatList> {
public:
    void SetValue(const float& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_Scale, (TweenMotion_FloatList), (), (), ())
};

// The object's world rotation (not its local one), from Euler angles in degrees.
class TweenMotion_LocalRotate final
    : public ListMotionOf<TweenMotion_LocalRotate, TweenMotion_Vector3List> {
public:
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_LocalRotate, (TweenMotion_Vector3List), (), (), ())
};

// A colour property of the material of the first mesh renderer on the object or its active
// descendants (that renderer's own material instance). Create gives null, attaching nothing,
// when there is no mesh renderer.
class TweenMotion_Color final : public TweenMotion_ColorList {
public:
    static TweenMotion_Color* Create(engine::GameObject* _go, std::string _property,
                                     std::vector<engine::Color> _list, float _time, EaseType _type,
                                     TweenMotionAction _callback);
    static TweenMotion_Color* Create(engine::GameObject* _go, std::string _property,
                                     engine::Color _orgcolor, engine::Color _target, float _time,
                                     EaseType _type, TweenMotionAction _callback);
    void SetValue(const engine::Color& x) override;

    engine::Ref<engine::Material> mMaterial;
    std::string mPropertyName;

    BOOST_DESCRIBE_CLASS(TweenMotion_Color, (TweenMotion_ColorList), (), (), ())
};
