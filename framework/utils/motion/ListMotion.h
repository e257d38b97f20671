#pragma once
// The part that every list-driven motion shares, in either family (Base is TweenMotion_TweenBase
// or Simplemotion_CurveTween): a list of values read as an evenly spaced path at the progress
// (ToolCore::ListLerp: the segment is chosen with the progress clamped to 0 to 1, the place in it
// with the progress itself, so overshooting progress carries the object past the end values),
// and the first value written when a run starts. The subclass says where a value goes.
//
// Create copies the list it is given, so the caller may change or free its own afterwards.
//
// ListMotionOf<Motion, List> (List a ListMotion) gives the motion class Motion the usual pair of
// Create functions, from a list of values or from a first and a last one, each taking the
// duration in seconds, the family's progress shape (Shape) and completion action (Action); the
// error lines name "<Motion>.Create". Motion describes List as its base: this layer adds no
// fields, so the registered fields and base stay those of the list motion.

#include <boost/describe/class.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/tool/ToolCore.h"

template <typename Base, typename V>
class ListMotion : public Base {
public:
    using Value = V;

    void OnStart() override {
        if (!HasValues("start")) return;
        if (this->BeginRun()) SetValue(mValueList.front());
    }
    void ValueUpdate() override {
        if (!mValueList.empty()) SetValue(ToolCore::ListLerp(mValueList, this->mCurveValue));
    }
    void OnReset() override {
        if (!HasValues("reset")) return;
        Base::OnReset();
        SetValue(mValueList.front());
    }

    // Writes one value to the object.
    virtual void SetValue(const V& x) = 0;

    std::vector<V> mValueList;

protected:
    // Configures the motion of class Motion on the object (found or attached) and starts it.
    // Null, with an error line, for a missing object or an empty list.
    template <typename Motion, typename Configure>
    static Motion* Begin(engine::GameObject* go, std::vector<V> list, const char* operation,
                         Configure&& configure) {
        if (go && list.empty()) {
            Ex::logError(std::string(operation) + ": the value list is empty");
            return nullptr;
        }
        Motion* motion = Base::template FindOrAttach<Motion>(go, operation);
        if (!motion) return nullptr;
        motion->mValueList = std::move(list);
        configure(*motion);
        motion->OnStart();
        return motion;
    }

private:
    bool HasValues(const char* what) const {
        if (!mValueList.empty()) return true;
        Ex::logError("Motion on \"" + this->name() + "\": can't " + what + " without values");
        return false;
    }

    BOOST_DESCRIBE_CLASS(ListMotion, (Base), (mValueList), (), ())
};

template <typename Motion, typename List>
class ListMotionOf : public List {
public:
    using V = typename List::Value;
    using Shape = typename List::Shape;
    using Action = typename List::Action;

    // Null, with an error line, for a missing object or an empty list.
    static Motion* Create(engine::GameObject* _go, std::vector<V> _list, float _time, Shape _shape,
                          Action _callback) {
        const std::string operation = engine::TypeOf<Motion>().shortName() + ".Create";
        return List::template Begin<Motion>(
            _go, std::move(_list), operation.c_str(), [&](Motion& motion) {
                motion.Configure(_time, std::move(_shape), std::move(_callback));
            });
    }
    // Through Motion's list form, which a motion with more to set up declares itself.
    static Motion* Create(engine::GameObject* _go, V _orgValue, V _target, float _time,
                          Shape _shape, Action _callback) {
        return Motion::Create(_go, std::vector<V>{_orgValue, _target}, _time, std::move(_shape),
                              std::move(_callback));
    }
};
