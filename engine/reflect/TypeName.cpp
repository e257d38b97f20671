/*
 * Rewrites qualified C++ names as dotted names and cuts out their last part.
 */
#include "engine/reflect/TypeName.h"

namespace engine::detail {

std::string DottedName(std::string_view qualifiedName) {
    std::string dotted;
    dotted.reserve(qualifiedName.size());
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        // Near the end compare looks at the characters that are left, so a final single character
        // is copied as it is.
        if (qualifiedName.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += qualifiedName[i];
        }
    }
    return dotted;
}

// The result is a view into the argument's text and must not outlive it.
std::string_view LastNamePart(std::string_view qualifiedName) {
    std::size_t separator = qualifiedName.rfind("::");
    return separator == std::string_view::npos ? qualifiedName
                                               : qualifiedName.substr(separator + 2);
}

}  // namespace engine::detail
