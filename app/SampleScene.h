#pragma once
// The sample scene (chargeforge --scene Sample): one of each thing the renderer draws, so that a
// window or a screenshot shows each piece working. Built in code until scenes are template files:
// a badge sprite, a fill bar with the cut-off shader whose fill moves, a lit cube that turns,
// a point light with its glow, a particle fountain, a world text, a gem moved by an animator,
// and a canvas with a sliced image and a rich text.

#include <memory>
#include <string_view>

namespace sample {

// What the scene's objects draw with (textures, sprites, materials, meshes); it must outlive the
// scene's objects.
class SampleAssets;

// Builds the named scene into the active scene. Null, with an error line naming the scenes
// there are, for an unknown name.
std::shared_ptr<SampleAssets> LoadScene(std::string_view name);

}  // namespace sample
