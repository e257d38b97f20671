#pragma once
// Draws a frame's draw list (DrawList.h) with an SDL renderer: each pass clears its viewport as
// its camera asks, then fills its items' triangles with SDL_RenderGeometry, projected through
// the pass's viewProjection. Triangles with a corner behind the camera are skipped (there is no
// clipping against the near plane). Textures are uploaded once per texture (their pixels never
// change); the uploads of freed textures are dropped at the next frame.
//
// Text runs are rendered by the font module (FontLibrary.h), which keeps a rendered run while it
// is asked for; the drawer keeps the run's texture while the run is drawn every frame and drops
// it after a frame without it. Without the font, texts are not drawn.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/font/FontLibrary.h"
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

    struct RunTexture {
        SDL_Texture* handle = nullptr;
        bool drawn = false;  // in the frame being drawn
    };

    void DrawPassItems(const DrawPass& pass, int height);
    void DrawTriangles(const DrawPass& pass, const DrawItem& item, SDL_Texture* texture,
                       int height);
    void DrawRun(const DrawPass& pass, const DrawItem& item, int height);
    SDL_Texture* TextureFor(const DrawItem& item);
    SDL_Texture* RunTextureFor(const TextBitmap& bitmap);
    void DropUndrawnRuns();
    SDL_Texture* Upload(const Texture2D& texture);
    SDL_Texture* SoftDot();
    void DropFreedTextures();

    SDL_Renderer* renderer_;
    std::unordered_map<int, CachedTexture> textures_;     // by the texture's instance id
    std::unordered_map<std::uint64_t, RunTexture> runs_;  // by the rendered bitmap's id
    SDL_Texture* softDot_ = nullptr;
};

}  // namespace engine
