#pragma once
// The part that every list-driven motion shares, in either family (Base is TweenMotion_TweenBase
// or Simplemotion_CurveTween): a list of values read as an evenly spaced path at the progress
// (ToolCore::ListLerp: the segment is chosen with the progress clamped to 0 to 1, the place in it
// with the progress itself, so overshooting progress carries the object past the end values),
// and the first value written when a run starts. The subclass says where a value goes.
//
// Create copies the list it is given, so the caller may change or free its own afterwards.

#include <boost/describe/class.hpp>
#include <vector>

#include "framework/core/ex/Ex.h"
#include "framework/utils/tool/ToolCore.h"

template <typename Base, typename V>
class ListMotion : public Base {
public:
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
