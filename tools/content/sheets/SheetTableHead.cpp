/*
 * Derives a column's kind from its header texts; a special type counts even when the field name is
 * empty.
 */
#include "tools/content/sheets/SheetTableHead.h"

void SheetTableHead::Init() {
    if (mSpecialType == "prefab") {
        _headType = ExHeadType::prefab;
    } else if (mSpecialType == "custom") {
        _headType = ExHeadType::custom;
    } else if (mSpecialType == "reference") {
        _headType = ExHeadType::reference;
    } else {
        _headType = mFieldName.empty() ? ExHeadType::None : ExHeadType::Write;
    }
}
