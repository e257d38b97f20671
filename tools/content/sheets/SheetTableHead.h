#pragma once
// The header of one column of a sheet: its five header rows.
//
//   row 0  field name      a field of the target object, matched exactly
//   row 1  type name       "int", "float[]", "eGameHarmType", ... (ToolEditor.h)
//   row 2  special type    "prefab", "custom", "reference" (case included), or anything else
//   row 3  sub parameter   for "reference": the folder of the referenced asset
//   row 4  annotation      for people; not read
//
// Init gives the column its kind: the three special types by their exact text; otherwise Write
// when it names a field and None when the field name is empty (the column is skipped).

#include <cstdint>
#include <string>

enum class ExHeadType : std::uint8_t { None = 0, Write = 1, prefab = 2, custom = 3, reference = 4 };

struct SheetTableHead {
    int mIndex = 0;  // the column, from 0
    std::string mFieldName;
    std::string mFieldType;
    std::string mSpecialType;
    std::string mSubParameter;
    std::string mAnnotation;
    ExHeadType _headType = ExHeadType::None;

    void Init();
};
