#pragma once
// Type names as the compiler spells them, turned into the registry's form: "::" between
// namespaces becomes ".", so engine::Transform is "engine.Transform". The compiler cannot tell a
// namespace from an enclosing class; a nested class gets its "+" from CF_REFLECT_NESTED.

#include <string>
#include <string_view>

namespace engine::detail {

template <typename T>
constexpr std::string_view CompilerTypeName() {
    // g++ writes "... [with T = engine::Transform; std::string_view = ...]".
    constexpr std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = text.find(marker) + marker.size();
    constexpr std::size_t end = text.find_first_of(";]", start);
    return text.substr(start, end - start);
}

// "a::b::C" -> "a.b.C".
std::string DottedName(std::string_view qualifiedName);
// "a::b::C" -> "C".
std::string_view LastNamePart(std::string_view qualifiedName);

}  // namespace engine::detail
