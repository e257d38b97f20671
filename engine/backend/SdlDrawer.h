#pragma once
// Draws a frame's draw list (DrawList.h) with an SDL renderer: each pass clears its viewport as
// its camera asks, then draws its items projected through the pass's viewProjection. The picture
// is filled once a frame: by the first pass's clear when it covers the whole picture, else by
// the background. Quads that are texture rectangles on the picture's axes (sprites, particles
// of an orthographic camera, UI images, text runs) are copies (QuadCopy.h); the rest are
// triangles through SDL_RenderGeometry, the consecutive triangles of an item in one call.
// Triangles with a corner behind the camera are skipped (there is no clipping against the near
// plane). Textures are uploaded once per texture (their pixels never
// change); the uploads of freed textures are dropped at the next frame. An uploaded texture
// lets its decoded pixels go (Texture2D::ReleasePixels): the renderer keeps the copy it draws.
//
// Text runs are rendered by the font module (FontLibrary.h), which keeps a rendered run while it
// is asked for; the drawer keeps the run's texture while the run is drawn every frame and drops
// it after a frame without it. Without the font, texts are not drawn.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/backend/QuadCopy.h"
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

    // The whole picture, `width` × `height` pixels, starting from `background`.
    void Draw(const DrawList& list, int width, int height, SDL_Color background);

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
    // The first corner of the quad whose two triangles start at indices[at], if they make one.
    static std::optional<int> QuadAt(const std::vector<int>& indices, std::size_t at);
    void DrawCopy(const QuadCopy& copy, SDL_Texture* texture, SDL_BlendMode blend);
    void FlushTriangles(SDL_Texture* texture);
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
    // Scratch of the item being drawn, kept so that a frame allocates nothing once warm.
    std::vector<SDL_Vertex> vertices_;
    std::vector<bool> inFront_;
    std::vector<int> pending_;
};

}  // namespace engine
