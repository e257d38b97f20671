/*
 * Looks for a text as a substring of the elements in a list, stopping at the first hit, so an
 * empty list gives false.
 */
#include "framework/utils/ex/Ex_ArrayList.h"

bool Ex_ArrayList::containWord(const std::vector<std::string>& list, std::string_view val) {
    return std::any_of(list.begin(), list.end(), [val](const std::string& element) {
        return !element.empty() && element.find(val) != std::string::npos;
    });
}

bool Ex_ArrayList::containWord(const std::vector<std::optional<std::string>>& list,
                               std::string_view val) {
    return std::any_of(list.begin(), list.end(), [val](const std::optional<std::string>& element) {
        // Presence is tested first because reading through an empty optional is undefined.
        return element && !element->empty() && element->find(val) != std::string::npos;
    });
}
