// The math value kinds and references, read and copied through the registry.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/JsonReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"

namespace reflect_tests {

struct Placement {
    engine::Vector2 offset;
    engine::Vector3 position;
    engine::Vector4 plane;
    engine::Vector2Int cell;
    engine::Quaternion rotation;
    engine::Color tint;
    engine::Color32 tint32;
    engine::Rect area;
};
BOOST_DESCRIBE_STRUCT(Placement, (), (offset, position, plane, cell, rotation, tint, tint32, area))

// An asset kind of the tests' own; the asset layer's base class says kIsAsset the same way.
class TestAsset : public engine::Object {
public:
    // This flag decides the kind of a Ref to the class: a Ref to TestAsset is TypeKind::AssetRef
    // and reads from a path string through loadAsset, while a Ref to GameObject is TypeKind::Ref
    // and reads through resolveReference.
    static constexpr bool kIsAsset = true;
    explicit TestAsset(std::string name) : Object(std::move(name)) {}

protected:
    bool DestroyNow() override { return false; }
};

struct Links {
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::GameObject>> group;
    engine::Ref<TestAsset> icon;
};
BOOST_DESCRIBE_STRUCT(Links, (), (target, anchor, group, icon))

}  // namespace reflect_tests

namespace {

using engine::JsonReader;
using engine::JsonReadErrorKind;
using engine::JsonReadOptions;
using engine::TypeKind;
using engine::TypeOf;
using Json = nlohmann::ordered_json;
using reflect_tests::Links;
using reflect_tests::Placement;

TEST(ReflectedKindsTest, GivesMathValuesTheirKindsAndComponentFields) {
    struct Case {
        const engine::TypeInfo& type;
        TypeKind kind;
        const char* fields;
    };
    // The names are joined with a space after each one, so a single string comparison checks
    // count, order and spelling: a Vector2 that also listed z would give "x y z " and fail.
    const Case cases[] = {
        {TypeOf<engine::Vector2>(), TypeKind::Vector2, "x y "},
        {TypeOf<engine::Vector3>(), TypeKind::Vector3, "x y z "},
        {TypeOf<engine::Vector4>(), TypeKind::Vector4, "x y z w "},
        {TypeOf<engine::Vector2Int>(), TypeKind::Vector2Int, "x y "},
        {TypeOf<engine::Quaternion>(), TypeKind::Quaternion, "x y z w "},
        {TypeOf<engine::Color>(), TypeKind::Color, "r g b a "},
        {TypeOf<engine::Color32>(), TypeKind::Color32, "r g b a "},
        {TypeOf<engine::Rect>(), TypeKind::Rect, "x y width height "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.fullName());
        EXPECT_EQ(c.type.kind(), c.kind);
        std::string fields;
        for (const engine::FieldInfo& field : c.type.fields())
            fields += std::string(field.name()) + " ";
        EXPECT_EQ(fields, c.fields);
    }
    EXPECT_EQ(TypeOf<engine::Vector3>().fullName(), "engine.Vector3");
}

TEST(ReflectedKindsTest, ReadsMathValuesAsObjectsOfTheirComponents) {
    Placement placement;
    // Starts away from the default so the test can tell a rebuilt value from a merged one: a merge
    // would leave x at 9, a rebuild gives 0.
    placement.position = {9.0f, 9.0f, 9.0f};
    engine::JsonReadResult result = JsonReader::ReadInto(placement, Json::parse(R"({
        "offset": {"x": 1, "y": 2},
        "position": {"z": 3.5},
        "cell": {"x": -4, "y": 5},
        "rotation": {"x": 0.5},
        "tint": {"r": 1, "g": 0.5, "b": 0.25, "a": 1},
        "tint32": {"r": 255, "a": 128},
        "area": {"x": 1, "y": 2, "width": 30, "height": 40}
    })"));
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(placement.offset, engine::Vector2(1.0f, 2.0f));
    // Rebuilt from a new value: the components the text leaves out are the default's.
    EXPECT_EQ(placement.position.x, 0.0f);
    EXPECT_EQ(placement.position.z, 3.5f);
    EXPECT_EQ(placement.cell, engine::Vector2Int(-4, 5));
    EXPECT_EQ(placement.rotation.x, 0.5f);
    // The JSON sets just x, so w = 1 comes from the default rotation, not from zeroed components.
    EXPECT_EQ(placement.rotation.w, 1.0f);
    EXPECT_EQ(placement.tint.g, 0.5f);
    EXPECT_EQ(placement.tint32.r, 255);
    EXPECT_EQ(placement.tint32.a, 128);
    EXPECT_EQ(placement.area.width, 30.0f);
}

TEST(ReflectedKindsTest, RefusesNullAndOutOfRangeComponents) {
    Placement placement;
    // The failures are expected, so they come back in the result but stay out of the log.
    const JsonReadOptions quiet{.logErrors = false};
    engine::JsonReadResult null =
        JsonReader::ReadInto(placement, Json::parse(R"({"position": null})"), quiet);
    ASSERT_FALSE(null);
    EXPECT_EQ(null.ErrorMessage(),
              "Can't assign null to an instance of type engine.Vector3 (at position)");
    // 256 is one more than a byte holds, so the read has to fail rather than wrap to 0.
    engine::JsonReadResult wide =
        JsonReader::ReadInto(placement, Json::parse(R"({"tint32": {"g": 256}})"), quiet);
    ASSERT_FALSE(wide);
    // The path goes down to the component, and the type named is the component's, System.Byte, not
    // that of the whole colour.
    EXPECT_EQ(wide.error()->path, "tint32.g");
    EXPECT_EQ(wide.error()->typeName, "System.Byte");
}

// Owns two objects and one asset for references to point at. GoogleTest builds a new fixture for
// each test, so a test may destroy first_ without affecting the next.
class ReferenceFieldsTest : public ::testing::Test {
protected:
    ReferenceFieldsTest()
        : first_(engine::GameObject::CreateDetached("first")),
          second_(engine::GameObject::CreateDetached("second")),
          icon_("icon") {}

    // References in the tests' JSON are {"id": n}: 1 and 2 name the objects, 3 the first
    // object's Transform, 0 nothing.
    JsonReadOptions Options() {
        JsonReadOptions options;
        options.logErrors = false;
        // The wanted type is ignored here, so the hook can hand back an object of the wrong class;
        // the reader itself must catch that, as the anchor case with id 1 shows. The lambda
        // captures this, so the options must not outlive the fixture.
        options.resolveReference = [this](const engine::TypeInfo&,
                                          const Json& value) -> std::optional<engine::Object*> {
            // A missing id counts as 0 and lands in the default branch, where nullopt says that
            // the reference names nothing. value() needs a JSON object and throws on other types.
            switch (value.value("id", 0)) {
                case 1:
                    return first_.get();
                case 2:
                    return second_.get();
                case 3:
                    return first_->transform();
                default:
                    return std::nullopt;
            }
        };
        options.loadAsset = [this](const engine::TypeInfo&,
                                   std::string_view path) -> std::optional<engine::Object*> {
            if (path == "Sprites/icon") return &icon_;
            return std::nullopt;
        };
        return options;
    }

    // These own the objects. A Ref doesn't keep its target alive, which CopiesHandlesNotObjects
    // relies on.
    std::unique_ptr<engine::GameObject> first_;
    std::unique_ptr<engine::GameObject> second_;
    reflect_tests::TestAsset icon_;
};

TEST_F(ReferenceFieldsTest, KnowsReferenceKinds) {
    EXPECT_EQ(TypeOf<engine::Ref<engine::GameObject>>().kind(), TypeKind::Ref);
    EXPECT_EQ(TypeOf<engine::Ref<engine::GameObject>>().fullName(), "Ref<engine.GameObject>");
    EXPECT_EQ(TypeOf<engine::Ref<reflect_tests::TestAsset>>().kind(), TypeKind::AssetRef);
    EXPECT_EQ(*TypeOf<engine::Ref<engine::Transform>>().ref()->target, typeid(engine::Transform));
}

TEST_F(ReferenceFieldsTest, ReadsReferencesThroughTheHooks) {
    Links links;
    engine::JsonReadResult result = JsonReader::ReadInto(links, Json::parse(R"({
        "target": {"id": 2},
        "anchor": {"id": 3},
        "group": [{"id": 1}, null, {"id": 2}],
        "icon": "Sprites/icon"
    })"),
                                                         Options());
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(links.target.get(), second_.get());
    EXPECT_EQ(links.anchor.get(), first_->transform());
    ASSERT_EQ(links.group.size(), 3u);
    EXPECT_EQ(links.group[0].get(), first_.get());
    // A null in a list keeps its place as an empty Ref, so the size is still 3 and the next
    // element stays at index 2.
    EXPECT_FALSE(links.group[1]);
    EXPECT_EQ(links.icon.get(), &icon_);

    // Reads into the same links again, so this shows null clearing a reference that was set
    // before.
    ASSERT_TRUE(JsonReader::ReadInto(links, Json::parse(R"({"target": null})"), Options()));
    EXPECT_FALSE(links.target);
}

TEST_F(ReferenceFieldsTest, RefusesReferencesThatNameNothingOrAnotherKind) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Id 0 resolves to nothing; ids 1 and 3 resolve to an object of the wrong class for their
    // field; the last two give the asset an unknown path and an object where a path belongs. List
    // elements appear in the error path by index.
    const Case cases[] = {
        {R"({"target": {"id": 0}})", "target"},
        {R"({"anchor": {"id": 1}})", "anchor"},  // a GameObject is not a Transform
        {R"({"group": [{"id": 3}]})", "group[0]"},
        {R"({"icon": "Sprites/none"})", "icon"},
        {R"({"icon": {"id": 1}})", "icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Links links;
        // Set beforehand so the last check can see that a failed read leaves the target as it was,
        // even in the first case, where target is the field that fails.
        links.target = second_.get();
        engine::JsonReadResult result = JsonReader::ReadInto(links, Json::parse(c.json), Options());
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error()->kind, JsonReadErrorKind::ValueDoesNotFit);
        EXPECT_EQ(result.error()->path, c.path);
        EXPECT_EQ(links.target.get(), second_.get());
    }
    // Without hooks only null reads.
    Links links;
    EXPECT_FALSE(
        JsonReader::ReadInto(links, Json::parse(R"({"target": {"id": 1}})"), {.logErrors = false}));
    EXPECT_FALSE(JsonReader::ReadInto(links, Json::parse(R"({"icon": "Sprites/icon"})"),
                                      {.logErrors = false}));
    EXPECT_TRUE(JsonReader::ReadInto(links, Json::parse(R"({"target": null, "icon": null})")));
}

TEST_F(ReferenceFieldsTest, CopiesHandlesNotObjects) {
    Links source;
    source.target = first_.get();
    source.group = {second_.get()};
    Links copy;
    ASSERT_TRUE(engine::FieldCopy::CopyFields(source, copy));
    EXPECT_EQ(copy.target.get(), first_.get());
    EXPECT_EQ(copy.group[0].get(), second_.get());
    // Destroying the object empties the copied handle, which shows that the copy refers to the
    // same object and doesn't own it.
    first_.reset();
    EXPECT_FALSE(copy.target);
}

}  // namespace
