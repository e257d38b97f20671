/*
 * Rewrites a C++ qualified name with dots, so "ns::Name" becomes "ns.Name".
 */
#include "framework/core/ex/FullTypeName.h"

namespace detail {

std::string DottedTypeName(std::string_view qualifiedName) {
    std::string dotted;
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        if (qualifiedName.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon of the pair.
            ++i;
        } else {
            dotted += qualifiedName[i];
        }
    }
    return dotted;
}

}  // namespace detail
