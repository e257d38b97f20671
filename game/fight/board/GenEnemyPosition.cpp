/*
 * Turns a list of scene markers into cells and files each cell in an ordered list and in a map by
 * position, both sharing the same object. GenEnemyPos fills the marker list and Initialized reads
 * it, so a lookup finds nothing until Initialized has run. Laying out again leaves cells already
 * built as they are until the next Initialized.
 */
#include "game/fight/board/GenEnemyPosition.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"

CF_REFLECT(GenEnemyPosition);

// Both containers are emptied first, so a second call rebuilds the cells instead of adding to
// them; enemies listed on the old cells are not carried over.
void GenEnemyPosition::Initialized() {
    mPosRecord.clear();
    mGridList.clear();
    for (std::size_t i = 0; i < mAllBordPos.size(); ++i) {
        const engine::Ref<bordPos>& marker = mAllBordPos[i];
        if (!marker) {
            engine::Debug::LogError("GenEnemyPosition " + name() + ": marker " + std::to_string(i) +
                                    " is missing; the layout has no cell for it");
            continue;
        }
        const std::string key = PosKey(marker->_pos.x, marker->_pos.y);
        auto cell = std::make_shared<BattleZoneGrid>(marker->_pos, marker);
        // emplace changes nothing when the key is taken, so the first marker of a position wins
        // and the list holds just the cells the map can find.
        if (!mPosRecord.emplace(key, cell).second) {
            engine::Debug::LogError("GenEnemyPosition " + name() + ": a second marker of cell " +
                                    key + " is passed over");
            continue;
        }
        mGridList.push_back(std::move(cell));
    }
}

std::shared_ptr<BattleZoneGrid> GenEnemyPosition::GetZoneGrid(int x, int y) const {
    const auto found = mPosRecord.find(PosKey(x, y));
    return found == mPosRecord.end() ? nullptr : found->second;
}

void GenEnemyPosition::ClearEnemy() {
    for (const auto& cell : mGridList) cell->ClearEmy();
}

void GenEnemyPosition::GenEnemyPos() {
    // Emptied before the check, so a refused call leaves no markers listed.
    mAllBordPos.clear();
    if (!mRoot || !mPosProto || widthCount <= 0) {
        engine::Debug::LogError("GenEnemyPosition " + name() +
                                ": laying out needs mRoot, mPosProto and a widthCount above 0");
        return;
    }
    Ex_Transform::DeleteChildrenImmediate(mRoot->transform());
    const std::vector<engine::Vector2> points = ToolCore::GetPosSort2DField(
        engine::Vector2(0.0f, 0.0f), eDirectionType::Mid,
        engine::Vector2(static_cast<float>(widthCount), static_cast<float>(heightCount)),
        engine::Vector2(_pWidth, _pHeight), engine::Vector2(_pintervalx, _pintervaly), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int index = static_cast<int>(i);
        // With widthCount 5, point 7 becomes cell (2, 1), named "p_2_1".
        const Vector2I pos(index % widthCount, index / widthCount);
        engine::GameObject* copy = engine::Object::Instantiate(mPosProto.get(), mRoot->transform());
        copy->SetName("p_" + std::to_string(pos.x) + "_" + std::to_string(pos.y));
        // The point's y goes to local z, so the layout lies flat.
        copy->transform()->SetLocalPosition(engine::Vector3(points[i].x, 0.0f, points[i].y));
        copy->SetActive(true);
        bordPos* marker = copy->GetComponent<bordPos>();
        if (!marker) marker = copy->AddComponent<bordPos>();
        marker->_pos = pos;
        mAllBordPos.emplace_back(marker);
    }
}
