/*
 * Exercises ToolCoreReflect on small types whose members are made known through Boost.Describe.
 * The types come first and vary in what matters to reflection: access, inheritance, nesting, empty
 * optionals and constructors. The tests then create, copy, clone, map and convert objects through
 * type-erased Value and ObjectView handles, and read the results back through the real types. The
 * log is part of the expected result, since several refusals show up only there.
 */
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "framework/core/reflect/ToolCoreReflect.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

enum class Element { Fire, Ice, LightBurst };
BOOST_DESCRIBE_ENUM(Element, Fire, Ice, LightBurst)

struct Inner {
    int mValue = 0;
    std::vector<int> mList;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (mValue, mList))

class Base {
public:
    // Virtual because a Record is later created and deleted through a Base pointer.
    virtual ~Base() = default;
    int mPublicBase = 0;
    int secret() const { return mSecret; }

private:
    int mSecret = 7;
    // The last list names the private members. Describing mSecret there is what lets raw access
    // and DeepClone reach it.
    BOOST_DESCRIBE_CLASS(Base, (), (mPublicBase), (), (mSecret))
};

// Mixes a nested record, a text, an optional, a number and a private field on top of a base, so
// one object takes the copy functions through their different cases.
class Record : public Base {
public:
    Inner mInner;
    std::string mName;
    std::optional<std::string> mNote;
    float mRate = 0.0f;
    int Item = 0;
    int Error = 0;

private:
    int mHidden = 0;
    BOOST_DESCRIBE_CLASS(Record, (Base), (mInner, mName, mNote, mRate, Item, Error), (), (mHidden))
};

// Same names, some of other types.
struct Model {
    // The defaults differ from those of Record, so a member that the mapper leaves alone can be
    // told from one it has written.
    std::string mName = "model";
    std::optional<std::string> mNote = "kept";
    double mRate = 9.0;  // another type: never written
    int Item = -1;
    int Error = -1;
};
BOOST_DESCRIBE_STRUCT(Model, (), (mName, mNote, mRate, Item, Error))

class PrivateMade {
    // Lets the reflection code call the private constructor; ordinary code cannot create this
    // type.
    friend class engine::ReflectAccess;
    PrivateMade() = default;

public:
    int mValue = 3;
    BOOST_DESCRIBE_CLASS(PrivateMade, (), (mValue), (), ())
};

// Its only constructor needs an argument, so creation without parameters has to fail.
class NoDefault {
public:
    explicit NoDefault(int value) : mValue(value) {}
    int mValue;
    BOOST_DESCRIBE_CLASS(NoDefault, (), (mValue), (), ())
};

namespace {

using Lines = std::vector<std::string>;
using engine::ObjectView;
using engine::Value;
using ToolCoreReflectTest = FrameworkTest;

TEST_F(ToolCoreReflectTest, CreatesByTypeThroughAnyConstructorWithoutArguments) {
    ReflectedInstance made =
        ToolCoreReflect::CreateObjectByTypeNoParams(engine::TypeOf<PrivateMade>());
    ASSERT_TRUE(made);
    EXPECT_EQ(made.view().As<PrivateMade>()->mValue, 3);
    // The object made is a full Record, handed over as its base type.
    std::unique_ptr<Base> asBase =
        ToolCoreReflect::CreateObjectByTypeNoParams<Base>(engine::TypeOf<Record>());
    ASSERT_NE(asBase, nullptr);
    EXPECT_EQ(asBase->secret(), 7);

    EXPECT_FALSE(ToolCoreReflect::CreateObjectByTypeNoParams(engine::TypeOf<NoDefault>()));
    EXPECT_EQ(log.errors(),
              (Lines{"Reflection :Can,t Find Constructor In framework_test.NoDefault"}));
}

TEST_F(ToolCoreReflectTest, CopyObjectCopiesNestedRecordsAndLogsEmptyValues) {
    Record source;
    source.mInner.mValue = 4;
    source.mInner.mList = {1, 2};
    source.mName = "orc";
    source.mRate = 0.5f;
    source.mPublicBase = 8;
    Value copy = ToolCoreReflect::CopyObject(Value::Of(source));
    ASSERT_NE(copy.As<Record>(), nullptr);
    const Record& copied = *copy.As<Record>();
    EXPECT_EQ(copied.mInner.mValue, 4);
    EXPECT_EQ(copied.mInner.mList, (std::vector<int>{1, 2}));
    EXPECT_EQ(copied.mName, "orc");
    EXPECT_EQ(copied.mRate, 0.5f);
    EXPECT_EQ(copied.mPublicBase, 8);
    EXPECT_FALSE(copied.mNote.has_value());
    // The empty note is the one empty value met.
    EXPECT_EQ(log.messages(), (Lines{"copy obj is null"}));

    // A plain value is copied as it is, without any described members.
    EXPECT_EQ(*ToolCoreReflect::CopyObject(Value::Of(12)).As<int>(), 12);
    log.clear();
    EXPECT_FALSE(ToolCoreReflect::CopyObject(Value()));
    EXPECT_EQ(log.messages(), (Lines{"copy obj is null"}));
}

TEST_F(ToolCoreReflectTest, CopyObjectIntoATargetCopiesPublicFieldsOnly) {
    Record source;
    source.mName = "a";
    source.mNote = "n";
    // The field is private, so the test can set it only through raw access. The target must keep
    // its own 0, as this copy takes public fields only.
    ToolCoreReflect::rawSetField(ObjectView::Of(source), "mHidden", Value::Of(5));
    Record target;
    ToolCoreReflect::CopyObject(source, target);
    EXPECT_EQ(target.mName, "a");
    EXPECT_EQ(target.mNote, "n");
    EXPECT_EQ(*ToolCoreReflect::rawGetField(ObjectView::Of(target), "mHidden").As<int>(), 0);

    Inner wrong;
    // The two types are unrelated, so the copy is refused with an error naming both.
    ToolCoreReflect::CopyObject(ObjectView::Of(source), ObjectView::Of(wrong));
    EXPECT_EQ(log.errors(), (Lines{"CopyObject: can't copy a framework_test.Record into a "
                                   "framework_test.Inner"}));
}

TEST_F(ToolCoreReflectTest, DeepCloneCopiesEveryFieldPrivateOnesToo) {
    Record source;
    source.mInner.mList = {3};
    source.mNote = "n";
    ToolCoreReflect::rawSetField(ObjectView::Of(source), "mHidden", Value::Of(5));
    // mSecret belongs to the base, so this also checks that cloning covers inherited private
    // fields.
    ToolCoreReflect::rawSetField(ObjectView::Of(source), "mSecret", Value::Of(6));
    Value clone = ToolCoreReflect::DeepClone(Value::Of(source));
    ASSERT_NE(clone.As<Record>(), nullptr);
    // A view on the clone's own storage, needed to read its private field by name.
    const ObjectView view{clone.type(), clone.data()};
    EXPECT_EQ(*ToolCoreReflect::rawGetField(view, "mHidden").As<int>(), 5);
    EXPECT_EQ(clone.As<Record>()->secret(), 6);
    EXPECT_EQ(clone.As<Record>()->mInner.mList, (std::vector<int>{3}));
    EXPECT_EQ(clone.As<Record>()->mNote, "n");
}

TEST_F(ToolCoreReflectTest, DeepCloneCopiesListsOfBoolBitByBit) {
    // std::vector<bool> packs its elements and hands out proxies instead of references, so it
    // can't be copied like other lists. The empty inner list must survive as well.
    const std::vector<std::vector<bool>> source{{true, false}, {}, {false, false, true}};
    Value clone = ToolCoreReflect::DeepClone(Value::Of(source));
    ASSERT_NE(clone.As<std::vector<std::vector<bool>>>(), nullptr);
    EXPECT_EQ(*clone.As<std::vector<std::vector<bool>>>(), source);
}

// The two flags decide whether null and blank source values overwrite the target. With both off, "
// " and an empty note leave "model" and "kept"; with both on, they replace them.
TEST_F(ToolCoreReflectTest, MapperToModelCopiesSameNamedSameTypedMembersAsAsked) {
    struct Case {
        std::string name;
        std::optional<std::string> note;
        bool containsNull;
        bool containsEmpty;
        std::string wantName;
        std::optional<std::string> wantNote;
    };
    const Case cases[] = {
        {"orc", "n", false, false, "orc", "n"},
        {"  ", std::nullopt, false, false, "model", "kept"},  // blank text, empty note skipped
        {"  ", std::nullopt, true, true, "  ", std::nullopt},
        {"", "\t", false, true, "", "\t"},
    };
    for (const Case& c : cases) {
        Record source;
        source.mName = c.name;
        source.mNote = c.note;
        source.mRate = 1.0f;
        // Item and Error match in name and type, yet the mapper leaves them at -1: these two names
        // are skipped.
        source.Item = 5;
        source.Error = 5;
        Model target;
        ToolCoreReflect::MapperToModel(ObjectView::Of(target), ObjectView::Of(source),
                                       c.containsNull, c.containsEmpty);
        EXPECT_EQ(target.mName, c.wantName) << "name '" << c.name << "'";
        EXPECT_EQ(target.mNote, c.wantNote) << "name '" << c.name << "'";
        EXPECT_EQ(target.mRate, 9.0);
        EXPECT_EQ(target.Item, -1);
        EXPECT_EQ(target.Error, -1);
    }
}

TEST_F(ToolCoreReflectTest, RawAccessReachesPrivateFieldsOfBaseTypes) {
    Record record;
    const ObjectView view = ObjectView::Of(record);
    EXPECT_EQ(*ToolCoreReflect::rawGetField(view, "mSecret").As<int>(), 7);
    // The property functions reach plain fields too, so they can be mixed with the field
    // functions.
    ToolCoreReflect::rawSetProp(view, "mSecret", Value::Of(9));
    EXPECT_EQ(record.secret(), 9);
    EXPECT_EQ(*ToolCoreReflect::rawGetProp(view, "mName").As<std::string>(), "");
    // An unknown name gives an empty value on reading and is ignored on writing, both without a
    // log line.
    EXPECT_FALSE(ToolCoreReflect::rawGetField(view, "mMissing"));
    ToolCoreReflect::rawSetField(view, "mMissing", Value::Of(1));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ToolCoreReflectTest, CastConvertsBasicValuesAndFallsBackToTheDefault) {
    // The second argument sets the target type and is also the result when conversion fails: "12"
    // gives 12, while "abc" gives 5.
    EXPECT_EQ(ToolCoreReflect::cast(std::any(std::string("12")), 5), 12);
    EXPECT_EQ(ToolCoreReflect::cast(std::any(std::string("abc")), 5), 5);
    EXPECT_EQ(ToolCoreReflect::cast(std::any(), 5), 5);
    EXPECT_EQ(ToolCoreReflect::cast(std::any(2.5f), std::string()), "2.5");
    EXPECT_EQ(ToolCoreReflect::cast(std::any(true), 0), 1);
    Inner inner;
    inner.mValue = 4;
    // A value already of the wanted type is returned as it is, even when it is not a basic one.
    EXPECT_EQ(ToolCoreReflect::cast(std::any(inner), Inner()).mValue, 4);
    EXPECT_EQ(ToolCoreReflect::cast(std::any(inner), 7), 7);  // not an int, not basic
}

TEST_F(ToolCoreReflectTest, StringToEnumIgnoresAsciiCase) {
    EXPECT_EQ(ToolCoreReflect::StringToEnum<Element>("ice"), Element::Ice);
    EXPECT_EQ(ToolCoreReflect::StringToEnum<Element>("LIGHTBURST"), Element::LightBurst);
    EXPECT_EQ(ToolCoreReflect::StringToEnum<Element>("Fire"), Element::Fire);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(ToolCoreReflect::StringToEnum<Element>("Wind"), std::nullopt);
    EXPECT_EQ(log.errors(),
              (Lines{"StringToEnum: \"Wind\" is not a member of framework_test.Element"}));
    // For a type that is no enum the text is not parsed: "3" gives 0.
    EXPECT_EQ(ToolCoreReflect::StringToEnum<int>("3"), 0);
}

}  // namespace
}  // namespace framework_test
