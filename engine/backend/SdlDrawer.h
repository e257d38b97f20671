#pragma once
// Draws a frame's draw list (DrawList.h) with an SDL renderer: each pass clears its viewport as
// its camera asks, then fills its items' triangles with SDL_RenderGeometry, projected through
// the pass's viewProjection. Triangles with a corner behind the camera are skipped (there is no
// clipping against the near plane). Textures are uploaded once per texture (their pixels never
// change); the uploads of freed textures are dropped at the next frame.
//
// Texts are drawn as placeholders (a faint box of the text's estimated size) until the font
// module lays out glyphs.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Ref.h"

namespace engine {

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // The whole picture, `height` pixels high, starting from `background`.
    void Draw(const DrawList& list, int height, SDL_Color background);

private:
    struct CachedTexture {
        Ref<Texture2D> texture;  // empty once the texture is freed
        SDL_Texture* handle = nullptr;
    };

    void DrawPassItems(const DrawPass& pass, int height);
    void DrawTriangles(const DrawPass& pass, const DrawItem& item, int height);
    void DrawTextPlaceholder(const DrawPass& pass, const DrawItem& item, int height);
    SDL_Texture* TextureFor(const DrawItem& item);
    SDL_Texture* Upload(const Texture2D& texture);
    SDL_Texture* SoftDot();
    void DropFreedTextures();

    SDL_Renderer* renderer_;
    std::unordered_map<int, CachedTexture> textures_;  // by the texture's instance id
    SDL_Texture* softDot_ = nullptr;
};

}  // namespace engine
