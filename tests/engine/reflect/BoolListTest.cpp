// Lists of bool: std::vector<bool> keeps its elements as bits without addresses, so the list
// operations reach them by value. Reading must fill every bit and refuse what is not a bool.

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeOf.h"
#include "tests/support/LogCapture.h"

namespace reflect_tests {

// The struct sits in a named namespace and is described right after its definition, in that same
// namespace, as Boost.Describe requires. The elements of rows are whole vectors with addresses of
// their own, while the bits inside each of them have none, so a read of rows has to work both
// ways.
struct Toggles {
    std::vector<bool> flags;
    std::vector<std::vector<bool>> rows;
};
BOOST_DESCRIBE_STRUCT(Toggles, (), (flags, rows))

}  // namespace reflect_tests

namespace {

using engine::JsonReader;
using engine::JsonReadResult;
using engine::TypeOf;
using reflect_tests::Toggles;

TEST(BoolListTest, IsAListOfBoolReachedByValue) {
    const engine::TypeInfo& type = TypeOf<std::vector<bool>>();
    EXPECT_EQ(type.kind(), engine::TypeKind::List);
    EXPECT_EQ(type.fullName(), "List<System.Boolean>");
    ASSERT_NE(type.list(), nullptr);
    EXPECT_TRUE(type.list()->ElementIsBit());
    EXPECT_FALSE(TypeOf<std::vector<int>>().list()->ElementIsBit());
    // This compares addresses, not contents: the list type reached from bool must be the very
    // TypeInfo object that TypeOf returns for the vector.
    EXPECT_EQ(TypeOf<bool>().listType(), &type);

    std::vector<bool> bits{false, false, false};
    // Only bit 1 may change; its neighbours share the same storage word, so the whole vector is
    // compared afterwards.
    type.list()->setBool(&bits, 1, true);
    EXPECT_EQ(bits, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(type.list()->getBool(&bits, 1));
    EXPECT_FALSE(type.list()->getBool(&bits, 2));
}

TEST(BoolListTest, ReadsEveryBitAndRefusesOtherValues) {
    testing_support::LogCapture log;
    Toggles target;
    // The target starts longer than the JSON list and all true. Reading must therefore shrink it
    // from five to three and also write the false values: a bit left as it was would show up at
    // index 0 or 2.
    target.flags = {true, true, true, true, true};
    JsonReadResult result = JsonReader::ReadTextInto(
        target, R"({"flags": [false, true, false], "rows": [[true], [], [false, true]]})");
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(target.flags, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(target.rows, (std::vector<std::vector<bool>>{{true}, {}, {false, true}}));

    struct Case {
        const char* json;
        const char* message;
    };
    // A number is not converted, so 1 does not count as true, and null does not become false. The
    // path in each message counts from zero at every level: "no" is the second element of the
    // first row, hence rows[0][1].
    const Case cases[] = {
        {R"({"flags": [true, 1]})",
         "Can't assign value '1' (type integer) to type System.Boolean (at flags[1])"},
        {R"({"flags": [null]})",
         "Can't assign null to an instance of type System.Boolean (at flags[0])"},
        {R"({"rows": [[true, "no"]]})",
         "Can't assign value 'no' (type string) to type System.Boolean (at rows[0][1])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Toggles fresh;
        result = JsonReader::ReadTextInto(fresh, c.json);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.ErrorMessage(), c.message);
    }
}

}  // namespace
