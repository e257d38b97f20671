#pragma once
// Flat meshes in the x-y plane for editor tooling, each on a new object with a mesh filter and a
// mesh renderer (no material: the caller gives one). Their normals are (0, 0, 2 × cell width),
// not of unit length, as the tools have always written them; a renderer that lights them
// normalises them itself.
//
//   CreateMesh_Tile(w, h, wSize, hSize, …)  object "Tile": a grid of w × h cells spanning
//       wSize × hSize around the origin, (w + 1)(h + 1) vertices row by row from the bottom
//       left, UV (column, row), two triangles per cell. A count below 1 is refused with
//       "CreateMesh_Tile: counts must be at least 1 (width W, height H); no mesh" and gives none.
//       `_isUVRepeat` changes nothing.
//   CreateQuad2DDirectionUp(wSize, hSize)  object "Quad": one quad standing on y = 0, centred on
//       x, hSize high.

#include "engine/scene/GameObject.h"

struct ToolGenerateFrom {
    static engine::GameObject* CreateMesh_Tile(int _widthCount, int _heghtCount, float _wSize,
                                               float _hSize, bool _isUVRepeat);
    static engine::GameObject* CreateQuad2DDirectionUp(float _wSize, float _hSize);
};
