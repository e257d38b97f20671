#pragma once
// A slot kind of an affix roll with its weight: a crowd whose main layer is the base weight
// (usually 1000), lowered for some affix counts by a removable addition layer.

#include <boost/describe/enum.hpp>
#include <memory>

#include "framework/core/values/LayeredCrowd.h"

enum class eAffixAssembleType {
    property1 = 0,
    property2 = 1,
    property3 = 2,
    property4 = 3,
    linetoward = 4,
    enchanActive1 = 5,
    enchanActive2 = 6,
    enchanActive3 = 7,
    enchanUpPb1 = 8,
    enchanUpPb2 = 9,
    enchanUpPb3 = 10,
    enchanUp1 = 11,
    enchanUp2 = 12,
};
BOOST_DESCRIBE_ENUM(eAffixAssembleType, property1, property2, property3, property4, linetoward,
                    enchanActive1, enchanActive2, enchanActive3, enchanUpPb1, enchanUpPb2,
                    enchanUpPb3, enchanUp1, enchanUp2)

class AffixAssemble {
public:
    AffixAssemble(eAffixAssembleType kind, float weight) : _type(kind), _pbvalue(weight) {}

    eAffixAssembleType type() const { return _type; }
    float Pbvalue() const { return _pbvalue.value(); }

    void AddPbValue(float add) { mAdds.push_back(_pbvalue.AddAdditionValue(add)); }
    void ClearAddValue() {
        for (const std::shared_ptr<floatlv>& layer : mAdds) layer->RemoveSelf();
        mAdds.clear();
    }

private:
    eAffixAssembleType _type;
    floatCrowd _pbvalue;
    std::vector<std::shared_ptr<floatlv>> mAdds;
};
