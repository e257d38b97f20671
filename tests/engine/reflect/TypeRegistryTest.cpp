/*
 * Checks how C++ types are described, named, looked up and created at run time. TypeOf yields the
 * one TypeInfo for a type, so the tests compare addresses, while Find works from a name and needs
 * the type to be registered. From a TypeInfo the tests go on to create objects, view them by their
 * real class, reach their fields and build lists. The registry's functions are static, so
 * registrations are shared between tests; the refused registration in the clash test leaves the
 * first holder of the name in place.
 */
#include <gtest/gtest.h>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/LogCapture.h"

namespace reflect_clash {
// Shares its short name with Outer's nested Inner, so registering it as nested in Outer asks for a
// name that is already taken.
struct Inner {
    std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (value))
}  // namespace reflect_clash

namespace {

using engine::TypeInfo;
using engine::TypeOf;
using engine::TypeRegistry;
using reflect_tests::Unit;

TEST(TypeRegistryTest, CreatesATypeFoundByNameAlone) {
    // Hero is registered in another file and never named here; its constructor is private.
    const TypeInfo* hero = TypeRegistry::Find("reflect_tests.Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->shortName(), "Hero");
    ASSERT_NE(hero->base(), nullptr);
    EXPECT_EQ(hero->base(), &TypeOf<Unit>());

    std::unique_ptr<Unit> unit = engine::CreateInstance<Unit>(*hero);
    ASSERT_NE(unit, nullptr);
    engine::ObjectView view = engine::ObjectView::Of(*unit);
    EXPECT_EQ(view.type, hero);
    const engine::FieldInfo* power = hero->FindField("mPower");
    ASSERT_NE(power, nullptr);
    // AddressIn returns an untyped pointer, so the cast has to name the field's exact type.
    EXPECT_EQ(*static_cast<std::int32_t*>(power->AddressIn(view)), 10);
}

TEST(TypeRegistryTest, FindsByFullOrUniqueShortName) {
    EXPECT_EQ(TypeRegistry::Find("reflect_tests.Unit"), &TypeOf<Unit>());
    EXPECT_EQ(TypeRegistry::Find("Unit"), &TypeOf<Unit>());
    // A nested class is joined to its outer class with a plus sign, while a namespace is joined
    // with a dot.
    EXPECT_EQ(TypeRegistry::Find("reflect_tests.Outer+Inner"),
              &TypeOf<reflect_tests::Outer::Inner>());
    EXPECT_EQ(TypeRegistry::Find("NoSuchType"), nullptr);
    // Known to TypeOf but not registered by name.
    (void)TypeOf<reflect_tests::Stats>();
    EXPECT_EQ(TypeRegistry::Find("reflect_tests.Stats"), nullptr);
    EXPECT_EQ(TypeRegistry::FindByCppType(typeid(reflect_tests::Stats)),
              &TypeOf<reflect_tests::Stats>());
}

TEST(TypeRegistryTest, NamesTypes) {
    struct Case {
        const TypeInfo& type;
        const char* shortName;
        const char* fullName;
    };
    // A container's short name is built from the short names of its elements and its full name
    // from their full names, as in "List<Int32>" against "List<System.Int32>".
    const Case cases[] = {
        {TypeOf<Unit>(), "Unit", "reflect_tests.Unit"},
        {TypeOf<reflect_tests::Outer::Inner>(), "Inner", "reflect_tests.Outer+Inner"},
        {TypeOf<reflect_tests::Element>(), "Element", "reflect_tests.Element"},
        {TypeOf<std::int32_t>(), "Int32", "System.Int32"},
        {TypeOf<std::uint8_t>(), "Byte", "System.Byte"},
        {TypeOf<float>(), "Single", "System.Single"},
        {TypeOf<std::string>(), "String", "System.String"},
        {TypeOf<std::vector<std::int32_t>>(), "List<Int32>", "List<System.Int32>"},
        {TypeOf<std::array<std::int16_t, 3>>(), "Int16[3]", "System.Int16[3]"},
        {TypeOf<engine::OrderedMap<std::string, reflect_tests::Stats>>(),
         "Dictionary<String,Stats>", "Dictionary<System.String,reflect_tests.Stats>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.shortName(), c.shortName);
        EXPECT_EQ(c.type.fullName(), c.fullName);
    }
}

TEST(TypeRegistryTest, AnswersIsAssignableTo) {
    const TypeInfo& unit = TypeOf<Unit>();
    // Find returns null for an unknown name, so this dereference relies on Hero being registered.
    const TypeInfo& hero = *TypeRegistry::Find("reflect_tests.Hero");
    EXPECT_TRUE(hero.IsAssignableTo(unit));
    EXPECT_TRUE(hero.IsAssignableTo(hero));
    EXPECT_FALSE(unit.IsAssignableTo(hero));
    EXPECT_FALSE(hero.IsAssignableTo(TypeOf<reflect_tests::Fixed>()));
    EXPECT_EQ(unit.base(), nullptr);
}

TEST(TypeRegistryTest, RefusesToCreateWhatItCannot) {
    testing_support::LogCapture log;
    EXPECT_FALSE(TypeOf<reflect_tests::Fixed>().CanCreate());
    EXPECT_EQ(engine::CreateInstance<Unit>(TypeOf<reflect_tests::Fixed>()), nullptr);
    EXPECT_EQ(engine::CreateInstance<reflect_tests::Fixed>(TypeOf<Unit>()), nullptr);
    // Stats has no virtual destructor, so only a Stats may own a Stats.
    EXPECT_NE(engine::CreateInstance<reflect_tests::Stats>(TypeOf<reflect_tests::Stats>()),
              nullptr);
    // Compares the whole log, so CanCreate and the successful creation of a Stats must not log
    // anything.
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "Reflection: type reflect_tests.Fixed has no constructor without arguments",
                  "Reflection: can't create reflect_tests.Unit as a reflect_tests.Fixed",
              }));
}

TEST(TypeRegistryTest, RefusesASecondTypeUnderATakenName) {
    testing_support::LogCapture log;
    EXPECT_TRUE(TypeRegistry::Register(TypeOf<Unit>()));  // the same type again: nothing happens
    // The outer class is given in C++ spelling, yet the name that clashes is the registry's form,
    // reflect_tests.Outer+Inner.
    EXPECT_FALSE(
        TypeRegistry::RegisterNested(TypeOf<reflect_clash::Inner>(), "reflect_tests::Outer"));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "Reflection: can't register type reflect_tests.Outer+Inner: "
                                "another type is registered under that name"}));
    EXPECT_EQ(TypeRegistry::Find("reflect_tests.Outer+Inner"),
              &TypeOf<reflect_tests::Outer::Inner>());
    // The refused type keeps its own name: a failed nested registration must not rename it.
    EXPECT_EQ(TypeOf<reflect_clash::Inner>().fullName(), "reflect_clash.Inner");
}

TEST(TypeRegistryTest, ViewsAnObjectByItsRunTimeType) {
    std::unique_ptr<Unit> hero =
        engine::CreateInstance<Unit>(*TypeRegistry::Find("reflect_tests.Hero"));
    // The static type is the const base class; the view must still report Hero.
    const Unit& asUnit = *hero;
    engine::ObjectView view = engine::ObjectView::Of(asUnit);
    EXPECT_EQ(view.type->shortName(), "Hero");
    EXPECT_EQ(view.As<Unit>(), hero.get());
    EXPECT_EQ(view.As<reflect_tests::Fixed>(), nullptr);
}

TEST(TypeRegistryTest, MakesAListOfATypeKnownAtRunTime) {
    const TypeInfo* listType = TypeOf<reflect_tests::Stats>().listType();
    ASSERT_NE(listType, nullptr);
    EXPECT_EQ(listType, &TypeOf<std::vector<reflect_tests::Stats>>());
    engine::Value list = engine::Value::DefaultOf(*listType);
    // The list is resized through functions of its TypeInfo that work on a raw pointer, without
    // the element type being named here.
    listType->list()->resize(list.data(), 2);
    ASSERT_NE(list.As<std::vector<reflect_tests::Stats>>(), nullptr);
    EXPECT_EQ(list.As<std::vector<reflect_tests::Stats>>()->size(), 2u);
    // Fixed can't be created without arguments, and no list type is offered for it.
    EXPECT_EQ(TypeOf<reflect_tests::Fixed>().listType(), nullptr);
}

}  // namespace
