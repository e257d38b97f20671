#pragma once
// One board layout (5×5 or 6×6): its cell markers, made in the editor and stored with the scene,
// and at run time its cells, built once from the markers (Initialized) and looked up by position.
// The lookup is the board's only bounds test: a position the layout has no marker for has no
// cell.
//
// GenEnemyPos is the editor's step that lays the markers out: widthCount × heightCount markers,
// copies of mPosProto under mRoot, centred on mRoot, one row after the other with cells of
// _pWidth × _pHeight and gaps of _pintervalx, _pintervaly; the i-th is cell
// (i mod widthCount, i div widthCount), named "p_x_y", at local (px, 0, py).

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/bordPos.h"

class GenEnemyPosition : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<bordPos>> mAllBordPos;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::GameObject> mPosProto;
    int widthCount = 5;
    int heightCount = 5;
    float _pWidth = 1.0f;
    float _pHeight = 1.0f;
    float _pintervalx = 0.0f;
    float _pintervaly = 0.0f;

    // Builds the cells from the markers, in marker order, each filed under "x_y". A marker that
    // is gone, or a second marker of one position, is passed over with an error line.
    void Initialized();
    // The cell filed under "x_y", or null.
    std::shared_ptr<BattleZoneGrid> GetZoneGrid(int x, int y) const;
    // Empties every cell.
    void ClearEnemy();
    // Lays the markers out anew (see above); the old ones below mRoot are destroyed at once.
    void GenEnemyPos();

    const ZoneGridList& GridList() const { return mGridList; }

    static std::string PosKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }

private:
    ZoneGridList mGridList;
    // Order never shows: only looked up.
    std::unordered_map<std::string, std::shared_ptr<BattleZoneGrid>> mPosRecord;

    BOOST_DESCRIBE_CLASS(GenEnemyPosition, (engine::MonoBehaviour),
                         (mAllBordPos, mRoot, mPosProto, widthCount, heightCount, _pWidth, _pHeight,
                          _pintervalx, _pintervaly),
                         (), ())
};
