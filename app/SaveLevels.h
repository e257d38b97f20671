#pragma once
// Level maps saved through the level editor's store (EditorMapStore, installed behind
// GameTool_MapEditor as `chargeforge --editor` does), so that a script's levels are the files
// the editor itself would write: what tools/content/make-levels hands to cf-save-levels.
//
//   SaveLevels::Run(descriptions);   // Resources' root is the content folder written into
//
// The descriptions are a JSON array of levels, each
//   {"path": "Maps/main/s1/MapDesign4", "fields": {"sectionIndex": 1, ..., "pageList": [...]}}
// with the map's fields by name, as a map file holds them. A level whose file is there is loaded
// and its described fields set over it (the editor edits a loaded map too); one without a file is
// made by the store first. Every level is marked, and all are written at the end.
//
// Error lines (each level with one is left unwritten; the rest are still written):
//   "cf-save-levels: level <i>: no \"path\" text" / "... no \"fields\" object"
//   "cf-save-levels: <path>: <the reader's fault>"  (a field of no map, a value of the wrong kind)
//   the store's own lines (a path outside "Maps/main/", a file there that does not read)

#include <nlohmann/json.hpp>

struct SaveLevels {
    // True when every level was written.
    static bool Run(const nlohmann::ordered_json& descriptions);
};
