/*
 * Supplies the sample types that the reflection tests read into and look up. Each type is paired
 * with a Boost.Describe macro listing its members, and the classes that tests find by name are
 * registered in ReflectTestTypes.cpp. Default values are mostly distinctive, so a test can tell an
 * untouched or rebuilt field from a written one.
 */
#pragma once
// Reflected types shared by the reflection tests.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"

namespace reflect_tests {

// The gap between 2 and 7 lets tests use a number, such as 3, that has no enumerator.
enum class Element : std::int32_t { Fire = 1, Water = 2, Earth = 7 };
BOOST_DESCRIBE_ENUM(Element, Fire, Water, Earth)

enum class Rank : std::uint8_t { Low, High };
BOOST_DESCRIBE_ENUM(Rank, Low, High)

struct Stats {
    std::int32_t attack = 1;
    float speed = 1.5f;
};
BOOST_DESCRIBE_STRUCT(Stats, (), (attack, speed))

// Every field kind but the math values and references.
struct AllKinds {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string text = "keep";
    std::optional<std::string> note = "keep";
    Element element = Element::Fire;
    Rank rank = Rank::Low;
    std::vector<std::int32_t> numbers;
    std::array<std::int16_t, 3> triple{};
    Stats stats;
    std::vector<Stats> statList;
    engine::OrderedMap<std::string, std::int32_t> counts;
    engine::OrderedMap<std::string, Stats> statMap;
    std::vector<std::vector<std::int32_t>> grid;
};
// A field added to the struct must be added here too, or the description will not contain it.
BOOST_DESCRIBE_STRUCT(AllKinds, (),
                      (flag, i8, u8, i16, u16, i32, u32, i64, u64, f, d, text, note, element, rank,
                       numbers, triple, stats, statList, counts, statMap, grid))

// A small class hierarchy with public, protected, private and static members.
class Unit {
public:
    virtual ~Unit() = default;
    std::string mName = "unit";
    std::int32_t mLevel = 1;
    static std::int32_t sCount;
    std::int32_t Hidden() const { return mHidden; }

protected:
    float mSpeed = 2.0f;

private:
    std::int32_t mHidden = 5;

    // The lists are bases, public, protected and private members. The macro stands inside the
    // class because it needs access to the non-public ones.
    BOOST_DESCRIBE_CLASS(Unit, (), (mName, mLevel, sCount), (mSpeed), (mHidden))
};

class Hero : public Unit {
public:
    std::int32_t mPower = 10;
    std::vector<std::string> mTags;
    // Hides Unit::mLevel.
    std::int32_t mLevel = 100;

private:
    Hero(std::int32_t power) : mPower(power) {}
    // Lets ReflectAccess reach the private default constructor below.
    friend class engine::ReflectAccess;
    Hero() = default;

    BOOST_DESCRIBE_CLASS(Hero, (Unit), (mPower, mTags, mLevel), (), ())
};

// No constructor without arguments: no factory.
class Fixed : public Unit {
public:
    explicit Fixed(std::int32_t value) : mValue(value) {}
    std::int32_t mValue;
    BOOST_DESCRIBE_CLASS(Fixed, (Unit), (mValue), (), ())
};

struct Outer {
    struct Inner {
        std::int32_t value = 0;
    };
    Inner inner;
};
BOOST_DESCRIBE_STRUCT(Outer::Inner, (), (value))
BOOST_DESCRIBE_STRUCT(Outer, (), (inner))

// A record that holds a list of itself.
struct TreeNode {
    std::int32_t value = 0;
    // A vector may be declared with the still incomplete TreeNode since C++17; a std::array of it
    // could not.
    std::vector<TreeNode> children;
};
BOOST_DESCRIBE_STRUCT(TreeNode, (), (value, children))

}  // namespace reflect_tests
