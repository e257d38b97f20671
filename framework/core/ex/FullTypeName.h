#pragma once
// The full name of a type the way the type registry writes it: namespaces joined with "." (a
// type outside any namespace is its plain name), taken from the compiler's own spelling.

#include <string>
#include <string_view>

namespace detail {
std::string DottedTypeName(std::string_view qualifiedName);
}  // namespace detail

template <typename T>
std::string FullTypeName() {
    // g++ writes "... [with T = ns::Name; std::string = ...]".
    std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    text.remove_prefix(text.find(marker) + marker.size());
    return detail::DottedTypeName(text.substr(0, text.find_first_of(";]")));
}
