/*
 * Redraws a range legend from scratch: GenGZone empties mStuffRoot, then runs PlaceMarkers for the
 * range and again for the enemies, so a cell in both lists gets both markers.
 */
#include "game/data/defs/LR_ScopeLegend.h"

#include "engine/reflect/Reflect.h"
#include "game/data/defs/MapBordPos.h"

CF_REFLECT(LR_ScopeLegend);

void LR_ScopeLegend::GenGZone(const std::vector<Vector2I>& range,
                              const std::vector<Vector2I>& enemy) {
    if (!mStuffRoot) return;
    // The loop ends only because DestroyImmediate detaches the child at once; a deferred destroy
    // would leave the count unchanged.
    while (mStuffRoot->childCount() > 0)
        engine::Object::DestroyImmediate(mStuffRoot->GetChild(0)->gameObject());
    PlaceMarkers(range, mOccupied.get());
    PlaceMarkers(enemy, menemy.get());
}

void LR_ScopeLegend::PlaceMarkers(const std::vector<Vector2I>& cells,
                                  const engine::GameObject* marker) {
    // A legend without this marker skips its list, and the other list is still drawn.
    if (!marker) return;
    const std::vector<MapBordPos*> board = GetComponentsInChildren<MapBordPos>(true);
    for (const Vector2I& cell : cells) {
        for (const MapBordPos* boardCell : board) {
            if (boardCell->_pos != cell) continue;
            engine::GameObject* copy = engine::Object::Instantiate(marker, mStuffRoot.get());
            copy->transform()->SetPosition(boardCell->transform()->position());
            copy->SetActive(true);
            break;
        }
    }
}
