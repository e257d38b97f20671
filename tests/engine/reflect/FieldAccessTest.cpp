/*
 * Exercises access to the fields of described objects at run time. An ObjectView pairs an object's
 * address with its type, a FieldInfo found through that type reads or writes one field of it, and
 * a Value carries the content in between as a copy of its own. FieldCopy applies the same field
 * descriptions to two objects at once. The tests use a Hero held through a Unit pointer, so they
 * also show which class's fields are reached when both declare the same name. Misuse is reported
 * by a false or empty result together with a logged error.
 */
#include <gtest/gtest.h>

#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FieldAccess;
using engine::FieldInfo;
using engine::ObjectView;
using engine::TypeInfo;
using engine::TypeOf;
using engine::Value;
using reflect_tests::Unit;

// A Hero made through the registry (its constructor is private), seen as a Unit.
std::unique_ptr<Unit> MakeHero() {
    return engine::CreateInstance<Unit>(*engine::TypeRegistry::Find("reflect_tests.Hero"));
}

TEST(FieldAccessTest, ListsBaseFieldsFirstThenOwnInDescriptionOrder) {
    struct Expected {
        const char* name;
        const char* declaringType;
        FieldAccess access;
        bool isStatic;
    };
    const Expected expected[] = {
        {"mName", "Unit", FieldAccess::Public, false},
        {"mLevel", "Unit", FieldAccess::Public, false},
        {"mSpeed", "Unit", FieldAccess::Protected, false},
        {"mHidden", "Unit", FieldAccess::Private, false},
        {"sCount", "Unit", FieldAccess::Public, true},
        {"mPower", "Hero", FieldAccess::Public, false},
        {"mTags", "Hero", FieldAccess::Public, false},
        {"mLevel", "Hero", FieldAccess::Public, false},
    };
    // Hero's span holds the inherited fields too: five from Unit, then three of its own. mLevel is
    // therefore listed twice, at index 1 for Unit and at index 7 for Hero, and only the declaring
    // type tells them apart.
    std::span<const FieldInfo> fields = engine::TypeRegistry::Find("reflect_tests.Hero")->fields();
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[i].name(), expected[i].name);
        EXPECT_EQ(fields[i].declaringType().shortName(), expected[i].declaringType);
        EXPECT_EQ(fields[i].access(), expected[i].access);
        EXPECT_EQ(fields[i].isStatic(), expected[i].isStatic);
    }
    EXPECT_EQ(fields[1].type().kind(), engine::TypeKind::Int32);
    EXPECT_EQ(fields[6].type().kind(), engine::TypeKind::List);
}

TEST(FieldAccessTest, GetsAndSetsFieldsByNameAcrossTheBaseClass) {
    std::unique_ptr<Unit> hero = MakeHero();
    // The static type here is Unit, yet the view carries the object's real type, Hero. That is why
    // the mLevel lookup below finds Hero's field.
    ObjectView view = ObjectView::Of(*hero);

    // A private field of the base class.
    const FieldInfo* hidden = view.type->FindField("mHidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(*hidden->GetValue(view).As<std::int32_t>(), 5);
    EXPECT_TRUE(hidden->SetValue(view, Value::Of(std::int32_t{42})));
    EXPECT_EQ(hero->Hidden(), 42);

    EXPECT_TRUE(view.type->FindField("mName")->SetValue(view, Value::Of(std::string("Ayla"))));
    EXPECT_EQ(hero->mName, "Ayla");

    // The derived class's mLevel hides the base class's.
    EXPECT_TRUE(view.type->FindField("mLevel")->SetValue(view, Value::Of(std::int32_t{7})));
    // Through a Unit pointer, mLevel names the base field, which still has its initial 1; the 7
    // went into Hero's separate field.
    EXPECT_EQ(hero->mLevel, 1);
    EXPECT_EQ(*view.type->FindField("mLevel")->GetValue(view).As<std::int32_t>(), 7);

    // A field of the base class read through a view of the base class alone.
    ObjectView asUnit{&TypeOf<Unit>(), hero.get()};
    EXPECT_EQ(*TypeOf<Unit>().FindField("mLevel")->GetValue(asUnit).As<std::int32_t>(), 1);
}

TEST(FieldAccessTest, ReachesStaticFieldsWithoutAnObject) {
    const FieldInfo* count = TypeOf<Unit>().FindField("sCount");
    ASSERT_NE(count, nullptr);
    // The empty view stands for no object, which a static field does not need.
    EXPECT_TRUE(count->SetValue({}, Value::Of(std::int32_t{3})));
    EXPECT_EQ(Unit::sCount, 3);
    // The static outlives this test, so it is put back to 0; otherwise a later test in the same
    // process would start with 3.
    Unit::sCount = 0;
}

TEST(FieldAccessTest, RefusesAValueOfAnotherTypeOrAForeignObject) {
    testing_support::LogCapture log;
    std::unique_ptr<Unit> hero = MakeHero();
    ObjectView view = ObjectView::Of(*hero);
    const FieldInfo* level = view.type->FindField("mLevel");

    // Types must match exactly: a 64-bit 7 would fit the 32-bit field, but no conversion is made.
    EXPECT_FALSE(level->SetValue(view, Value::Of(std::int64_t{7})));
    EXPECT_FALSE(level->SetValue(view, Value()));
    reflect_tests::Stats stats;
    // A read through a view of an unrelated type gives an empty Value, so callers have to check
    // HasValue before using the content.
    EXPECT_FALSE(level->GetValue(ObjectView::Of(stats)).HasValue());
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "Reflection: can't set field reflect_tests.Hero.mLevel of type "
                                "System.Int32 to a value of type "
                                "System.Int64",
                                "Reflection: can't set field reflect_tests.Hero.mLevel of type "
                                "System.Int32 to an empty value",
                                "Reflection: field reflect_tests.Hero.mLevel used on an object of "
                                "type reflect_tests.Stats",
                            }));
}

TEST(FieldAccessTest, ValuesAreDeepCopies) {
    reflect_tests::AllKinds source;
    source.statList = {{1, 1.0f}, {2, 2.0f}};
    const FieldInfo* statList = TypeOf<reflect_tests::AllKinds>().FindField("statList");
    // From here three lists must be independent: the source's, the one in copy and the one in
    // second. Changing the source's attack to 99 and clearing second must leave copy with two
    // elements, the first still holding attack 1.
    Value copy = statList->GetValue(ObjectView::Of(source));
    source.statList[0].attack = 99;
    Value second = copy;
    second.As<std::vector<reflect_tests::Stats>>()->clear();
    ASSERT_EQ(copy.As<std::vector<reflect_tests::Stats>>()->size(), 2u);
    EXPECT_EQ((*copy.As<std::vector<reflect_tests::Stats>>())[0].attack, 1);
    // Asking a Value for a type it does not hold gives a null pointer, not a converted value.
    EXPECT_EQ(copy.As<std::int32_t>(), nullptr);
}

TEST(FieldCopyTest, CopiesTheSourceTypesFieldsOntoADerivedTarget) {
    Unit source;
    source.mName = "copied";
    source.mLevel = 9;
    std::unique_ptr<Unit> target = MakeHero();
    ObjectView targetView = ObjectView::Of(*target);
    *static_cast<std::int32_t*>(targetView.type->FindField("mPower")->AddressIn(targetView)) = 77;

    // The source is a plain Unit, so only Unit's fields are copied, and by default only the public
    // ones. Hero's mPower has no counterpart in the source and keeps its 77.
    EXPECT_TRUE(engine::FieldCopy::CopyFields(source, *target));
    EXPECT_EQ(target->mName, "copied");
    EXPECT_EQ(target->mLevel, 9);
    EXPECT_EQ(target->Hidden(), 5);  // not public: left alone
    EXPECT_EQ(
        *static_cast<std::int32_t*>(targetView.type->FindField("mPower")->AddressIn(targetView)),
        77);

    // Taking the field's address gets past its private access, so the source's hidden value can
    // differ from the target's 5 before the next copy.
    ObjectView sourceView = ObjectView::Of(source);
    *static_cast<std::int32_t*>(TypeOf<Unit>().FindField("mHidden")->AddressIn(sourceView)) = 8;
    // With FieldSelection::All the non-public fields are copied as well, so mHidden goes from 5 to
    // 8.
    EXPECT_TRUE(engine::FieldCopy::CopyFields(source, *target, engine::FieldSelection::All));
    EXPECT_EQ(target->Hidden(), 8);
}

TEST(FieldCopyTest, CopiesNestedValuesDeeply) {
    reflect_tests::AllKinds source;
    source.statList = {{3, 3.0f}};
    source.counts["a"] = 1;
    reflect_tests::AllKinds target;
    EXPECT_TRUE(engine::FieldCopy::CopyFields(source, target));
    // The source is changed after the copy. If the list or the map were shared, the target would
    // show 4 and 2 instead of 3 and 1.
    source.statList[0].attack = 4;
    source.counts["a"] = 2;
    EXPECT_EQ(target.statList[0].attack, 3);
    EXPECT_EQ(*target.counts.Find("a"), 1);
}

TEST(FieldCopyTest, RefusesATargetThatIsNotOfTheSourcesType) {
    testing_support::LogCapture log;
    std::unique_ptr<Unit> hero = MakeHero();
    hero->mName = "hero";
    Unit unit;
    // This is the reverse of copying a Unit onto a Hero: a plain Unit has no room for Hero's own
    // fields. The copy is refused as a whole, so even the shared mName stays "unit".
    EXPECT_FALSE(engine::FieldCopy::CopyFields(ObjectView::Of(*hero), ObjectView::Of(unit)));
    EXPECT_EQ(unit.mName, "unit");
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Reflection: can't copy the fields of a reflect_tests.Hero "
                                        "onto a reflect_tests.Unit"}));
}

}  // namespace
