#pragma once
// Imports definition sheets of a workbook into definition templates (assets/README.md): each
// data row of a sheet becomes one template file, "<folder><name>.json", whose root carries one
// component of the sheet's definition type with the row's fields.
//
//   std::unique_ptr<SheetReader> reader = ToolEditor::LoadWorkbook(root, folder, file);
//   AssetStore store(root / "assets", {"Prefab/Weapon/", "Prefab/Skills/"});
//   bool clean = DefinitionImport::ImportSheet(*reader, "weapons", store);
//
// The row shape. Every sheet has the five header rows of SheetTableHead.h; the columns are
// written by SheetTable::WriteFildAuto, and the custom ones by this import:
//   _resName   (custom) the definition's name: the template's file name. Its type row names
//              the definition type ("LR_WeaponCell"), its sub parameter the folder
//              ("Prefab/Weapon/"). A row whose name is empty is skipped.
//   a reference to a component (custom), such as _AbilityObj: the cell names the component's
//              class ("LRAW_seekdownfor1", a registered class of the field's type), made on a
//              child object of that name; its fields are the row of the sheet named by the sub
//              parameter ("weapon_abilities") whose _resName is the definition's. An empty cell
//              leaves the reference empty.
//   a list of references to components (custom), such as _SearchSys: the cell lists child
//              objects, "[Search_Front,Search_Strongest]", each made with a component of the
//              list's element type; its fields are the row of the sub parameter's sheet with the
//              definition's _resName and that name in its _object column.
//   a list of records (custom), such as mDynamicRange: "[0 0,1 0,2 0]", each element its
//              fields in order, separated by spaces.
// Every other column is an ordinary one (a field written by type, or a reference to an asset).
// The file holds the fields of the columns (not the others, which keep the type's defaults when
// the template loads), in column order.
//
// A row that stops (a text that does not convert, an unknown class, a missing row of a child
// sheet, a name given twice) writes no file and one error line,
//   导入出错:weapons第7行deploy_weapon_x: 解析类型int,数据出错abc
// and the import goes on with the next row; ImportSheet then gives false. Faults that leave a
// row standing are ToolEditor's lines (a missing field, a missing asset, ...).

#include <string_view>

#include "engine/assets/AssetStore.h"
#include "tools/content/sheets/SheetReader.h"

struct DefinitionImport {
    static constexpr std::string_view kNameColumn = "_resName";
    static constexpr std::string_view kChildColumn = "_object";

    static bool ImportSheet(const SheetReader& reader, std::string_view sheetName,
                            engine::AssetStore& store);
};
