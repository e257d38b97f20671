/*
 * Computes positions for rows, columns and grids placed around an anchor. Rows run towards larger
 * x and columns towards smaller y; the direction never changes that order, it only shifts the
 * whole line so that its first, middle or last position falls on the anchor. The grid combines one
 * row and one column, both computed around zero, and adds the anchor once at the end.
 */
#include "engine/math/Mathf.h"
#include "framework/utils/tool/ToolCore.h"

using engine::Vector2;

namespace {

struct GridSides {
    eDirectionType row;
    eDirectionType column;
};

// Splits a grid direction into one side per axis: LeftUp gives a Left row and an Up column. A
// plain side such as Left centres the other axis, and Mid or an unknown value centres both.
GridSides SplitGridDirection(eDirectionType direction) {
    switch (direction) {
        case eDirectionType::Left:
            return {eDirectionType::Left, eDirectionType::Mid};
        case eDirectionType::Right:
            return {eDirectionType::Right, eDirectionType::Mid};
        case eDirectionType::Up:
            return {eDirectionType::Mid, eDirectionType::Up};
        case eDirectionType::Down:
            return {eDirectionType::Mid, eDirectionType::Down};
        case eDirectionType::LeftUp:
            return {eDirectionType::Left, eDirectionType::Up};
        case eDirectionType::LeftDown:
            return {eDirectionType::Left, eDirectionType::Down};
        case eDirectionType::RightUp:
            return {eDirectionType::Right, eDirectionType::Up};
        case eDirectionType::RightDown:
            return {eDirectionType::Right, eDirectionType::Down};
        default:
            return {eDirectionType::Mid, eDirectionType::Mid};
    }
}

}  // namespace

// Size 100 and interval 20 make a step of 120, so three positions start as 0, 120, 240. Right
// shifts them to -240, -120, 0 and Mid to -120, 0, 120; other directions leave them as they are. A
// count of zero or less gives an empty list.
std::vector<Vector2> ToolCore::GetPosSort2DHortizontal(Vector2 _AnchorPos, eDirectionType _sortType,
                                                       int _number, float _sizex, float Interval,
                                                       bool _isHalfAdd) {
    std::vector<Vector2> positions;
    if (_number <= 0) return positions;
    const float step = _sizex + Interval;
    // The distance from the first position to the last, hence one step fewer than there are
    // positions.
    const float span = step * static_cast<float>(_number - 1);
    // The raw offsets are a running sum, as the screens were laid out with.
    float raw = 0.0f;
    for (int i = 0; i < _number; ++i) {
        float x = raw;
        // Moves the whole row by half a cell towards smaller x, whatever the alignment.
        if (_isHalfAdd) x -= _sizex * 0.5f;
        if (_sortType == eDirectionType::Right)
            x -= span;
        else if (_sortType == eDirectionType::Mid)
            x -= span * 0.5f;
        positions.push_back(Vector2(x, 0.0f) + _AnchorPos);
        raw += step;
    }
    return positions;
}

// The vertical counterpart, running downwards: size 50 and interval 10 give 0, -60, -120 for three
// positions. Down shifts them to 120, 60, 0 and Mid to 60, 0, -60.
std::vector<Vector2> ToolCore::GetPosSort2DVertical(Vector2 _AnchorPos, eDirectionType _sortType,
                                                    int _number, float _size, float Interval,
                                                    bool _isHaldAdd) {
    std::vector<Vector2> positions;
    if (_number <= 0) return positions;
    const float step = _size + Interval;
    const float span = step * static_cast<float>(_number - 1);
    float raw = 0.0f;
    for (int i = 0; i < _number; ++i) {
        float y = raw;
        if (_isHaldAdd) y -= _size * 0.5f;
        if (_sortType == eDirectionType::Down)
            y += span;
        else if (_sortType == eDirectionType::Mid)
            y += span * 0.5f;
        positions.push_back(Vector2(0.0f, y) + _AnchorPos);
        raw -= step;
    }
    return positions;
}

std::vector<Vector2> ToolCore::GetPosSort2DField(Vector2 _AnchorPos, eDirectionType _sortType,
                                                 Vector2 _number, Vector2 _size, Vector2 _Interval,
                                                 bool _isHaldAdd) {
    // A single cell sits on the anchor itself, without the half-cell shift. Counts of zero on both
    // axes also end here and give one position, whereas 3 by 0 gives an empty list below.
    if (_number.x <= 1.0f && _number.y <= 1.0f) return {_AnchorPos};
    const GridSides sides = SplitGridDirection(_sortType);
    const std::vector<Vector2> row =
        GetPosSort2DHortizontal(Vector2::zero, sides.row, engine::Mathf::TruncToInt(_number.x),
                                _size.x, _Interval.x, _isHaldAdd);
    const std::vector<Vector2> column =
        GetPosSort2DVertical(Vector2::zero, sides.column, engine::Mathf::TruncToInt(_number.y),
                             _size.y, _Interval.y, _isHaldAdd);
    std::vector<Vector2> positions;
    positions.reserve(row.size() * column.size());
    // Row by row, so a cell's index is row * columns + column: with three columns, row 1, column 2
    // is index 5.
    for (const Vector2 rowStart : column) {
        for (const Vector2 cell : row)
            positions.push_back(Vector2(cell.x, rowStart.y) + _AnchorPos);
    }
    return positions;
}

// Measures between the outermost positions and does not include the cells' own size: -120, 0, 120
// in a row gives (240, 0), a single point gives zero.
Vector2 ToolCore::GetFieldSize(const std::vector<Vector2>& _list) {
    if (_list.empty()) return Vector2::zero;
    Vector2 lowest = _list.front();
    Vector2 highest = _list.front();
    for (const Vector2 point : _list) {
        lowest = Vector2::Min(lowest, point);
        highest = Vector2::Max(highest, point);
    }
    return highest - lowest;
}
