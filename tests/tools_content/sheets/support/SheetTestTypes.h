/*
 * Declares an enum and four components whose members are described to Boost.Describe, so that
 * generic code can list them by name. SheetCell ties them together: it refers to an ability by its
 * base type, so a SheetStrongAbility fits there too, and it keeps a list of parts. Each
 * BOOST_DESCRIBE_CLASS names the bases, then the public, protected and private members; a field
 * left out of it stays invisible to such code.
 */
#pragma once
// Reflected components that the sheet tests write rows into: a definition with every kind of
// field a sheet fills, its ability (a base and a subclass) and its parts (children of a list).

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Vector2Int.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace sheet_tests {

enum class SheetKind { Plain = 0, FireBolt = 1, IceShard = 2 };
BOOST_DESCRIBE_ENUM(SheetKind, Plain, FireBolt, IceShard)

class SheetAbility : public engine::MonoBehaviour {
public:
    int mPower = 0;
    BOOST_DESCRIBE_CLASS(SheetAbility, (engine::MonoBehaviour), (mPower), (), ())
};

class SheetStrongAbility : public SheetAbility {
public:
    std::string mShout;
    BOOST_DESCRIBE_CLASS(SheetStrongAbility, (SheetAbility), (mShout), (), ())
};

class SheetPart : public engine::MonoBehaviour {
public:
    std::vector<engine::Vector2Int> mCells;
    std::string mLabel;
    BOOST_DESCRIBE_CLASS(SheetPart, (engine::MonoBehaviour), (mCells, mLabel), (), ())
};

class SheetCell : public engine::MonoBehaviour {
public:
    std::int32_t mInt = 0;
    float mFloat = 0;
    std::string mName;
    bool mFlag = false;
    SheetKind mKind = SheetKind::Plain;
    std::vector<std::int32_t> mList;
    std::array<std::int32_t, 3> mFixed{};
    std::string mWhen;
    engine::Ref<engine::Sprite> mIcon;
    engine::Ref<engine::GameObject> mEffect;
    engine::Ref<SheetAbility> mAbility;
    std::vector<engine::Ref<SheetPart>> mParts;
    // Boost.Describe hands a static member only to a query that asks for mod_static.
    static inline int sCount = 0;

    // Shows the private field to a test; there is no setter.
    int secret() const { return mSecret; }

private:
    int mSecret = 0;

    BOOST_DESCRIBE_CLASS(SheetCell, (engine::MonoBehaviour),
                         (mInt, mFloat, mName, mFlag, mKind, mList, mFixed, mWhen, mIcon, mEffect,
                          mAbility, mParts, sCount),
                         (), (mSecret))
};

}  // namespace sheet_tests
