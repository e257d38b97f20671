/*
 * Checks that a class described in two ways, by Boost.Describe's macro and by a hook that adds
 * fields one at a time, still acts as one flat list of fields for lookup, get, set and JSON
 * reading. Fields from the macro come first, then those from the hook in call order.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <nlohmann/json.hpp>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"

namespace reflect_tests {

// More members than Boost.Describe takes: the first 52 are described, the rest listed by hand.
class WideRecord {
public:
    // Each numbered field defaults to its own number, so a value fetched through the wrong field
    // shows up: f57 must read 57.
    std::int32_t f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9;
    std::int32_t f10 = 10, f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17,
                 f18 = 18, f19 = 19;
    std::int32_t f20 = 20, f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27,
                 f28 = 28, f29 = 29;
    std::int32_t f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37,
                 f38 = 38, f39 = 39;
    std::int32_t f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46, f47 = 47,
                 f48 = 48, f49 = 49;
    std::int32_t f50 = 50, f51 = 51, f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56, f57 = 57,
                 f58 = 58, f59 = 59;

    std::int32_t Secret() const { return mSecret; }

    // The order of these calls is the order of the fields after f51.
    static void DescribeMoreFields(engine::FieldListBuilder<WideRecord>& fields) {
        CF_FIELD(fields, f52);
        CF_FIELD(fields, f53);
        CF_FIELD(fields, f54);
        CF_FIELD(fields, f55);
        CF_FIELD(fields, f56);
        CF_FIELD(fields, f57);
        CF_FIELD(fields, f58);
        CF_FIELD(fields, f59);
        // The access is passed by hand, and isPublic() then reports false for this field.
        fields.Add<&WideRecord::mSecret>("mSecret", engine::FieldAccess::Private);
    }

private:
    std::int32_t mSecret = -1;

    // The protected and private lists are empty; mSecret gets its description from
    // DescribeMoreFields instead.
    BOOST_DESCRIBE_CLASS(WideRecord, (),
                         (f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16,
                          f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31,
                          f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45, f46,
                          f47, f48, f49, f50, f51),
                         (), ())
};

}  // namespace reflect_tests

namespace {

using reflect_tests::WideRecord;

TEST(WideRecordTest, ListsDescribedThenExtraFieldsInOrder) {
    const engine::TypeInfo& type = engine::TypeOf<WideRecord>();
    // 52 described fields, 8 numbered ones from the hook and mSecret make 61. The checks below
    // index up to 60, so a wrong count has to stop the test here.
    ASSERT_EQ(type.fields().size(), 61u);
    for (std::size_t i = 0; i < 60; ++i)
        EXPECT_EQ(type.fields()[i].name(), "f" + std::to_string(i));
    EXPECT_EQ(type.fields()[60].name(), "mSecret");
    EXPECT_FALSE(type.fields()[60].isPublic());
}

TEST(WideRecordTest, ReadsAndWritesFallbackFields) {
    WideRecord record;
    engine::ObjectView view = engine::ObjectView::Of(record);
    const engine::TypeInfo& type = *view.type;
    EXPECT_EQ(*type.FindField("f57")->GetValue(view).As<std::int32_t>(), 57);
    EXPECT_TRUE(type.FindField("f55")->SetValue(view, engine::Value::Of(std::int32_t{-55})));
    EXPECT_EQ(record.f55, -55);
    // Private marks the field but does not block writing it through reflection.
    EXPECT_TRUE(type.FindField("mSecret")->SetValue(view, engine::Value::Of(std::int32_t{8})));
    EXPECT_EQ(record.Secret(), 8);

    // f0 and f51 are the two ends of the described part, and f59 is the last numbered field from
    // the hook.
    engine::JsonReadResult result = engine::JsonReader::ReadInto(
        record, nlohmann::ordered_json{{"f0", 100}, {"f51", 151}, {"f59", 159}});
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(record.f0, 100);
    EXPECT_EQ(record.f51, 151);
    EXPECT_EQ(record.f59, 159);
}

}  // namespace
