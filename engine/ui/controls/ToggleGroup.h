#pragma once
// Joins toggles so that at most one is on (Toggle.h names its group). With allowSwitchOff false
// the one that is on cannot be clicked off.

#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Behaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns off, with their notifications, the other toggles of the loaded scenes in this group.
    void NotifyToggleOn(const Toggle* toggle) const;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(ToggleGroup, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<ToggleGroup>& fields);

private:
    bool allowSwitchOff_ = false;
};

}  // namespace engine
