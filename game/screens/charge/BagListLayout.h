#pragma once
// What the two bag lists share: the width of a list's content for a number of cards laid out in
// rows at the column pitch, and the guid lookups of their card lists.

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

struct BagListLayout {
    // (count ÷ rows) × pitch + pitch, integer division: the columns plus one.
    static float ContentWidth(int count, int rows, float pitch) {
        return static_cast<float>(count / rows) * pitch + pitch;
    }
    static void SetContentWidth(engine::RectTransform* content, int count, int rows, float pitch) {
        if (!content) return;
        content->SetSizeDelta({ContentWidth(count, rows, pitch), content->sizeDelta().y});
    }

    // The card of `cards` whose record has the guid, taken out of the list; null when none.
    template <typename Card>
    static Card* TakeByGuid(std::vector<engine::Ref<Card>>& cards, const std::string& guid) {
        const auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& card) {
            return card && card->saveData()._Guid == guid;
        });
        if (found == cards.end()) return nullptr;
        Card* card = found->get();
        cards.erase(found);
        return card;
    }
};
