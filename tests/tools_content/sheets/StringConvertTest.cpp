// Cell texts converted by type name: the aliases in any case, lists, enumerations, dates, and
// the three outcomes (a value, none after a line, a failure that stops the row).

#include <gtest/gtest.h>

#include "engine/reflect/Enums.h"
#include "tests/support/LogCapture.h"
#include "tests/tools_content/sheets/support/SheetTestTypes.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

using engine::Value;
using sheet_tests::SheetKind;

// Gives nothing when the conversion holds no value or one that is not a T, so a wrong result type
// fails the comparison instead of dereferencing a null pointer.
template <typename T>
std::optional<T> As(const SheetValue& converted) {
    if (const T* value = converted.value.As<T>()) return *value;
    return std::nullopt;
}

TEST(StringConvertTest, ScalarAliasesInAnyCaseGiveTheirTypes) {
    testing_support::LogCapture log;
    EXPECT_EQ(As<std::int32_t>(ToolEditor::StringConvertValue("INT", "42")), 42);
    // Blanks around a number are ignored, whereas the string case below keeps its blanks as part
    // of the value.
    EXPECT_EQ(As<std::int32_t>(ToolEditor::StringConvertValue("int", " -7 ")), -7);
    EXPECT_EQ(As<std::uint8_t>(ToolEditor::StringConvertValue("Byte", "255")), 255);
    EXPECT_EQ(As<std::int64_t>(ToolEditor::StringConvertValue("long", "9000000000")), 9000000000);
    // This is the largest 64-bit unsigned number, about twice what a signed one can hold, so it
    // cannot take the path of long.
    EXPECT_EQ(As<std::uint64_t>(ToolEditor::StringConvertValue("ulong", "18446744073709551615")),
              18446744073709551615u);
    EXPECT_EQ(As<float>(ToolEditor::StringConvertValue("Float", "1.5")), 1.5f);
    EXPECT_EQ(As<double>(ToolEditor::StringConvertValue("decimal", "0.1")), 0.1);
    EXPECT_EQ(As<bool>(ToolEditor::StringConvertValue("bool", "TRUE")), true);
    EXPECT_EQ(As<std::string>(ToolEditor::StringConvertValue("String", "  spaced ")), "  spaced ");
    EXPECT_EQ(As<std::string>(ToolEditor::StringConvertValue("object", "")), "");
    // A char is one 16-bit code unit, not a byte: the character takes three bytes in UTF-8 and
    // becomes the single unit 0x5B57.
    EXPECT_EQ(As<std::uint16_t>(ToolEditor::StringConvertValue("char", "字")), 0x5B57);
    // Dates are held as text in one full form. A missing time becomes midnight, and the slashes
    // and the single-digit month of the next case are normalised.
    EXPECT_EQ(As<std::string>(ToolEditor::StringConvertValue("date", "2024-02-29")),
              "2024-02-29 00:00:00");
    EXPECT_EQ(As<std::string>(ToolEditor::StringConvertValue("DateTime", "2024/2/29 13:45:30")),
              "2024-02-29 13:45:30");
    EXPECT_TRUE(log.errors().empty());
}

TEST(StringConvertTest, ATextThatIsNoValueOfItsTypeIsAFailureAndNotALine) {
    testing_support::LogCapture log;
    // Several cases sit just past an edge: 256 and -129 are one beyond the range of their types,
    // and 2023-02-29 is a day that only leap years have.
    const std::pair<const char*, const char*> cases[] = {
        {"int", "abc"},    {"int", "1.5"},         {"int", ""},      {"byte", "256"},
        {"sbyte", "-129"}, {"uint", "-1"},         {"float", "x"},   {"bool", "yes"},
        {"char", "ab"},    {"date", "2023-02-29"}, {"date", "soon"}, {"int[]", "[1,x,3]"},
    };
    for (const auto& [type, text] : cases) {
        const SheetValue converted = ToolEditor::StringConvertValue(type, text);
        EXPECT_FALSE(converted.value) << type << " " << text;
        // For a list the failure names the element type and the offending element, so "[1,x,3]" as
        // int[] reports "int" and "x" rather than the whole cell.
        EXPECT_EQ(converted.failure, std::string("解析类型") +
                                         (std::string(type) == "int[]" ? "int" : type) +
                                         ",数据出错" + (std::string(type) == "int[]" ? "x" : text));
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST(StringConvertTest, ListsNeedTheirBracketsAndTheEmptyListIsEmpty) {
    testing_support::LogCapture log;
    EXPECT_EQ(As<std::vector<std::int32_t>>(ToolEditor::StringConvertValue("int[]", "[1,2,3]")),
              (std::vector<std::int32_t>{1, 2, 3}));
    // "[]" must be recognised before splitting: one empty element would be a failure for int, as
    // the case {"int", ""} above shows.
    EXPECT_EQ(As<std::vector<std::int32_t>>(ToolEditor::StringConvertValue("INT[]", "[]")),
              std::vector<std::int32_t>{});
    // Elements are split at the commas and strings are not trimmed, so " b" keeps its blank and
    // the comma before the bracket yields a last, empty element.
    EXPECT_EQ(As<std::vector<std::string>>(ToolEditor::StringConvertValue("string[]", "[a, b,]")),
              (std::vector<std::string>{"a", " b", ""}));
    EXPECT_EQ(As<std::vector<bool>>(ToolEditor::StringConvertValue("bool[]", "[true,False]")),
              (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.errors().empty());

    // Without brackets the outcome is the third one: neither a value nor a failure, but a line
    // with the whole cell text.
    const SheetValue bare = ToolEditor::StringConvertValue("int[]", "1,2,3");
    EXPECT_FALSE(bare.value);
    EXPECT_FALSE(bare.failure);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"解析类型int[],数据出错1,2,3"});
}

TEST(StringConvertTest, EnumerationsTakeNamesInAnyCaseAndNumbers) {
    testing_support::LogCapture log;
    // An enumeration is found by its bare name in any case, or with its namespace joined by a dot.
    for (const char* type : {"SheetKind", "sheetkind", "sheet_tests.SheetKind"}) {
        for (const auto& [text, kind] :
             {std::pair{"FireBolt", SheetKind::FireBolt},
              std::pair{"icesHARD", SheetKind::IceShard}, std::pair{"0", SheetKind::Plain},
              std::pair{"2", SheetKind::IceShard}}) {
            EXPECT_EQ(As<SheetKind>(ToolEditor::StringConvertValue(type, text)), kind)
                << type << " " << text;
        }
    }
    EXPECT_EQ(ToolEditor::StringConvertValue("SheetKind", "Steam").failure,
              "解析类型SheetKind,数据出错Steam");
    // Names and numbers may be mixed in one list, since each element is converted on its own.
    EXPECT_EQ(
        As<std::vector<SheetKind>>(ToolEditor::StringConvertValue("SheetKind[]", "[plain,1]")),
        (std::vector<SheetKind>{SheetKind::Plain, SheetKind::FireBolt}));
    EXPECT_TRUE(log.errors().empty());
}

TEST(StringConvertTest, UnknownAndUnwritableTypesGiveNoneAfterALine) {
    testing_support::LogCapture log;
    const SheetValue unknown = ToolEditor::StringConvertValue("NoSuchType", "1");
    // SheetPart is a type that is found but cannot be written from a cell, so its line differs
    // from that of a name that resolves to nothing.
    const SheetValue record = ToolEditor::StringConvertValue("SheetPart", "1");
    EXPECT_FALSE(unknown.value || unknown.failure || record.value || record.failure);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"没有找到类型NoSuchType",
                                                      "解析类型SheetPart,不是可写的类型"}));
}

TEST(StringConvertTest, TypeNamesResolveThroughTheAliasesTheRegistryAndTheEngine) {
    // Types are compared by address, so a name must lead to the very object TypeOf returns. "DATE"
    // gives the string type because dates are kept as text.
    EXPECT_EQ(ToolEditor::GetTypeByString("DATE"), &engine::TypeOf<std::string>());
    EXPECT_EQ(ToolEditor::GetTypeByString("Short"), &engine::TypeOf<std::int16_t>());
    EXPECT_EQ(ToolEditor::GetTypeByString("float[]"), &engine::TypeOf<std::vector<float>>());
    EXPECT_EQ(ToolEditor::GetTypeByString("sheetcell"), &engine::TypeOf<sheet_tests::SheetCell>());
    EXPECT_EQ(ToolEditor::GetEngineType("Button"), ToolEditor::GetEngineType("engine.Button"));
    // Without this check, two failed lookups would both be null and the comparison above would
    // still hold.
    EXPECT_NE(ToolEditor::GetEngineType("Button"), nullptr);
    EXPECT_EQ(ToolEditor::GetTypeByString("button"), ToolEditor::GetEngineType("Button"));
    EXPECT_EQ(ToolEditor::GetTypeByString("guid"), nullptr);
}

}  // namespace
