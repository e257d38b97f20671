#pragma once
// Draws a frame's draw list (DrawList.h) with an SDL renderer: each pass clears its viewport as
// its camera asks, then draws its items projected through the pass's viewProjection. The picture
// is filled once a frame: by the first pass's clear when it covers the whole picture, else by
// the background. Quads that are texture rectangles on the picture's axes (sprites, particles
// of an orthographic camera, UI images, text runs) are copies (QuadCopy.h); the rest are
// triangles through SDL_RenderGeometry, the consecutive triangles of an item in one call.
// Triangles with a corner behind the camera are skipped (there is no clipping against the near
// plane). An item that leaves no mark costs no call: one wholly outside the picture (or its
// clip rectangle), or wholly transparent. An item that is wholly opaque (its colours, and its
// texture's every pixel) is written without blending, which gives the same pixels at a fraction
// of the cost.
//
// Textures are uploaded once per texture (their pixels never
// change); the uploads of freed textures are dropped at the next frame. An uploaded texture
// lets its decoded pixels go (Texture2D::ReleasePixels): the renderer keeps the copy it draws.
//
// SDL's software renderer stretches a copy through two temporary pictures each time, the first
// as large as the whole texture. On that renderer a copy drawn at another size than its texture
// rectangle (or mirrored) is therefore stretched once into a picture of its own, kept while it is
// drawn at that size every frame and dropped after a frame without it; it is then copied pixel
// for pixel. The kept stretches hold at most as many pixels as the picture itself; copies past
// that are stretched as they are drawn.
//
// Drawing into a surface of its own in ARGB8888 (the offscreen picture), the drawer fills the
// triangles that SDL's software renderer would fill pixel by pixel (textured ones, and opaque
// ones without texture; not those of one colour with two edges along the axes: SDL may copy or
// fill rectangles made of such triangles) with its own filler (TriangleFill.h), and copies pictures
// drawn at their own size (kept stretches too) itself (TexelCopy.h): the same pixels several
// times faster. It keeps a copy of the pixels of each texture, stretch and text run so drawn.
//
// Text runs are rendered by the font module (FontLibrary.h), which keeps a rendered run while it
// is asked for; the drawer keeps the run's texture while the run is drawn every frame and drops
// it after a frame without it. Without the font, texts are not drawn.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/backend/QuadCopy.h"
#include "engine/backend/TriangleFill.h"
#include "engine/font/FontLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Ref.h"

namespace engine {

class SdlDrawer {
public:
    // `surface`, when given, is the ARGB8888 picture `renderer` (a software one) draws into.
    explicit SdlDrawer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // The whole picture, `width` × `height` pixels, starting from `background`.
    void Draw(const DrawList& list, int width, int height, SDL_Color background);
    // The SDL calls that drew the items of the last frame (copies, fills and geometry batches).
    int itemDrawCalls() const { return itemDrawCalls_; }
    // The triangles of the last frame filled by the drawer's own filler.
    int filledTriangles() const { return filledTriangles_; }
    // The pictures of the last frame copied by the drawer itself.
    int copiedPictures() const { return copiedPictures_; }
    // The stretched pictures held now: those drawn in the last frame.
    int stretchedPictures() const { return static_cast<int>(stretched_.size()); }

private:
    struct CachedTexture {
        Ref<Texture2D> texture;  // empty once the texture is freed
        SDL_Texture* handle = nullptr;
    };

    struct RunTexture {
        SDL_Texture* handle = nullptr;
        bool drawn = false;  // in the frame being drawn
    };

    // A texture rectangle at one size on the picture, mirrored or not.
    using StretchKey = std::tuple<SDL_Texture*, int, int, int, int, int, int, int>;
    struct Stretched {
        SDL_Texture* handle = nullptr;
        long pixels = 0;
        bool drawn = false;  // in the frame being drawn
    };

    void DrawPassItems(const DrawPass& pass, int height);
    // False when the item just projected (into vertices_) would change no pixel: it lies wholly
    // outside the picture or its clip rectangle, or it is wholly transparent.
    bool ProjectedItemShows(const DrawItem& item, int height) const;
    void DrawTriangles(const DrawPass& pass, const DrawItem& item, SDL_Texture* texture,
                       int height);
    // The first corner of the quad whose two triangles start at indices[at], if they make one.
    static std::optional<int> QuadAt(const std::vector<int>& indices, std::size_t at);
    void DrawCopy(const QuadCopy& copy, SDL_Texture* texture, SDL_BlendMode blend);
    // The copy's rectangle already stretched to its target size and mirrored; null when it is
    // drawn as it is (same size, a renderer that stretches for free, or no picture of that size).
    SDL_Texture* StretchedFor(const QuadCopy& copy, SDL_Texture* texture);
    // Whether the copy was drawn by the drawer itself (at its own size, from kept texels).
    bool CopiedHere(const QuadCopy& copy, SDL_Texture* drawn, const SDL_Rect* source,
                    SDL_RendererFlip flip, SDL_BlendMode blend);
    void KeepTexels(SDL_Texture* handle, std::vector<std::uint32_t> words, int width, int height);
    void DropUndrawnStretches();
    void DestroyTexture(SDL_Texture* handle);
    // The pending triangles in order: those the filler can take by it, the rest by SDL.
    void FlushTriangles(SDL_Texture* texture, const TexturePixels* texels, SDL_BlendMode blend);
    void DrawGeometry(SDL_Texture* texture, const int* indices, std::size_t count);
    // The texture's pixels for the filler; null when it does not fill this item's triangles.
    const TexturePixels* FillerTexelsFor(const DrawItem& item, SDL_Texture* texture);
    void DrawRun(const DrawPass& pass, const DrawItem& item, int height);
    SDL_Texture* TextureFor(const DrawItem& item);
    SDL_Texture* RunTextureFor(const TextBitmap& bitmap);
    void DropUndrawnRuns();
    SDL_Texture* Upload(const Texture2D& texture);
    SDL_Texture* SoftDot();
    void DropFreedTextures();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;        // drawn into by the filler as well, when set
    SDL_Rect clip_{};             // of the item being drawn, in pixels of the picture
    bool stretchesOnce_ = false;  // a software renderer that can draw into textures
    int width_ = 0, height_ = 0;  // of the picture being drawn
    int itemDrawCalls_ = 0;
    int filledTriangles_ = 0;
    int copiedPictures_ = 0;
    std::unordered_map<int, CachedTexture> textures_;     // by the texture's instance id
    std::unordered_map<std::uint64_t, RunTexture> runs_;  // by the rendered bitmap's id
    std::map<StretchKey, Stretched> stretched_;
    long stretchedPixels_ = 0;                 // held by stretched_
    std::unordered_set<SDL_Texture*> opaque_;  // uploads without a transparent pixel
    struct Texels {
        std::vector<std::uint32_t> words;
        TexturePixels view;
    };
    std::unordered_map<SDL_Texture*, Texels> texels_;  // copies for the filler
    SDL_Texture* softDot_ = nullptr;
    // Scratch of the item being drawn, kept so that a frame allocates nothing once warm.
    std::vector<SDL_Vertex> vertices_;
    std::vector<bool> inFront_;
    std::vector<int> pending_;
};

}  // namespace engine
