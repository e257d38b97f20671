/*
 * Turns a draw list into SDL calls and, when a surface is given, direct writes into its pixels.
 * Draw takes the passes in order; each item is projected into vertices_ and inFront_, then split
 * into quads that go to DrawCopy and triangles that wait in pending_ for FlushTriangles. Both ways
 * of drawing end in the same picture, so SDL's queued commands are flushed before a direct write.
 * textures_, runs_ and stretched_ own SDL textures; opaque_ and texels_ only refer to handles and
 * must forget one when it is destroyed. A sweep at the end of Draw drops runs and stretches that
 * the frame did not use.
 */
#include "engine/backend/SdlDrawer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/backend/RectBlend.h"
#include "engine/backend/TexelBlend.h"
#include "engine/backend/TexelCopy.h"
#include "engine/font/FontLibrary.h"
#include "engine/log/Debug.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int kSoftDotSize = 64;
// Corners closer than this to the camera plane (in clip w) count as behind it.
constexpr float kMinimumW = 1e-5f;

SDL_Color ToSdl(Color color) {
    const Color32 bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// The point means nothing when inFront is false; it is then a placeholder at (0, 0) that readers
// must skip.
struct Projected {
    SDL_FPoint point;
    bool inFront;
};

// Clip space to pixels of an SDL picture, whose y grows downward.
Projected Project(const DrawPass& pass, Vector3 position, int height) {
    const Vector4 clip = pass.viewProjection * Vector4(position.x, position.y, position.z, 1.0f);
    // Dividing by a w near zero would throw the point far away, and a negative w would mirror it,
    // so such corners are only marked.
    if (clip.w < kMinimumW) return {{0.0f, 0.0f}, false};
    const float x = (clip.x / clip.w + 1.0f) * 0.5f;
    const float y = (clip.y / clip.w + 1.0f) * 0.5f;
    const Rect& view = pass.viewport;
    // With a viewport of 800 by 600 at the origin and a height of 600, clip (0.5, 0.5) at w 1
    // gives x = y = 0.75, hence the pixel (600, 150).
    return {{view.x + x * view.width, static_cast<float>(height) - (view.y + y * view.height)},
            true};
}

// Whether SDL's software renderer fills the triangle pixel by pixel, as the filler does: not
// when it is of one colour and two of its edges lie along the picture's axes (SDL draws two such
// triangles that make a rectangle as a copy or a fill).
bool Fillable(const SDL_Vertex (&corners)[3]) {
    int onAxes = 0;
    bool oneColour = true;
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& a = corners[i];
        const SDL_Vertex& b = corners[(i + 1) % 3];
        // An edge lies along an axis when its ends share x or y exactly. For (0,0), (10,0), (10,5)
        // the first two edges count and the slanted one does not, so with one colour the triangle
        // is left to SDL.
        onAxes += a.position.x == b.position.x || a.position.y == b.position.y;
        const SDL_Color& x = a.color;
        const SDL_Color& y = b.color;
        oneColour = oneColour && x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    return onAxes < 2 || !oneColour;
}

// The rectangle's y is its lower edge with y growing upward, while SDL wants the upper edge
// measured from the top. At height 600, y 20 with a rectangle height of 50 becomes 600 - 70 = 530.
SDL_Rect ToSdlRect(const Rect& rect, int height) {
    return {Mathf::RoundToInt(rect.x), height - Mathf::RoundToInt(rect.y + rect.height),
            Mathf::RoundToInt(rect.width), Mathf::RoundToInt(rect.height)};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    // The direct writers work on 32-bit ARGB words. With a surface in another format they are
    // switched off and all drawing goes through SDL.
    if (surface_ && surface_->format->format != SDL_PIXELFORMAT_ARGB8888) surface_ = nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Both flags are needed: the stretch is only worth keeping on the software renderer, and
        // StretchedFor makes it by rendering into a texture. If the query fails the flag stays
        // false and copies are stretched as they are drawn.
        stretchesOnce_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                         (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
}

SdlDrawer::~SdlDrawer() {
    // The renderer must still exist here, since SDL destroys a renderer's textures together with
    // it. texels_ and opaque_ own no SDL object and need no step of their own.
    for (auto& [key, stretch] : stretched_) SDL_DestroyTexture(stretch.handle);
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.handle);
    for (auto& [id, run] : runs_) SDL_DestroyTexture(run.handle);
    if (softDot_) SDL_DestroyTexture(softDot_);
}

void SdlDrawer::Draw(const DrawList& list, int width, int height, SDL_Color background) {
    width_ = width;
    height_ = height;
    itemDrawCalls_ = 0;
    filledTriangles_ = 0;
    copiedPictures_ = 0;
    DropFreedTextures();
    // One fill of the whole picture: a first pass that clears all of it gives the colour.
    std::size_t clearedPass = list.passes.size();
    // Only the first pass qualifies: a later clear has to cover what earlier passes drew, so it
    // cannot be moved to the start of the frame.
    if (!list.passes.empty() && list.passes.front().clearFlags == CameraClearFlags::SolidColor) {
        const SDL_Rect area = ToSdlRect(list.passes.front().viewport, height);
        if (area.x <= 0 && area.y <= 0 && area.x + area.w >= width && area.y + area.h >= height) {
            background = ToSdl(list.passes.front().clearColor);
            // Without a pass in this role clearedPass stays at passes.size(), which no loop index
            // reaches, so each solid-colour pass then fills its own viewport.
            clearedPass = 0;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < list.passes.size(); ++i) {
        const DrawPass& pass = list.passes[i];
        if (pass.clearFlags == CameraClearFlags::SolidColor && i != clearedPass) {
            const SDL_Color clear = ToSdl(pass.clearColor);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
            const SDL_Rect area = ToSdlRect(pass.viewport, height);
            SDL_RenderFillRect(renderer_, &area);
        }
        DrawPassItems(pass, height);
    }
    // RunTextureFor and StretchedFor set the drawn marks while the passes run, so the sweeps that
    // read and reset them come after the last pass.
    DropUndrawnRuns();
    DropUndrawnStretches();
    FontLibrary::Shared().EndFrame();
}

void SdlDrawer::DrawPassItems(const DrawPass& pass, int height) {
    for (const DrawItem& item : pass.items) {
        // The direct writers do not go through SDL and so do not see its clip rectangle; clip_
        // carries the same limit to them, and is the whole picture for an unclipped item.
        clip_ = {0, 0, width_, height_};
        if (item.clipped) {
            clip_ = ToSdlRect(item.clipRect, height);
            SDL_RenderSetClipRect(renderer_, &clip_);
        }
        if (item.kind == DrawKind::Text) {
            DrawRun(pass, item, height);
        } else {
            DrawTriangles(pass, item, TextureFor(item), height);
        }
        // SDL keeps the clip rectangle until told otherwise, and it would cut the next item and
        // the next pass's clear.
        if (item.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlDrawer::DrawTriangles(const DrawPass& pass, const DrawItem& item, SDL_Texture* texture,
                              int height) {
    if (item.indices.empty()) return;
    vertices_.clear();
    inFront_.clear();
    vertices_.reserve(item.vertices.size());
    for (const DrawVertex& vertex : item.vertices) {
        const Projected projected = Project(pass, vertex.position, height);
        // Texture v grows upward while SDL's grows downward from the first row, so v = 1 becomes
        // 0.
        vertices_.push_back(
            {projected.point, ToSdl(vertex.color), {vertex.uv.x, 1.0f - vertex.uv.y}});
        // Pushed for hidden corners too, so that an index finds the same vertex in both vectors.
        inFront_.push_back(projected.inFront);
    }
    if (!ProjectedItemShows(item, height)) return;
    // Blending wholly opaque colours over the picture gives the colours themselves.
    const bool opaque = (!texture || opaque_.contains(texture)) &&
                        std::all_of(vertices_.begin(), vertices_.end(),
                                    [](const SDL_Vertex& v) { return v.color.a == 255; });
    // Additive is tested first because adding changes the picture even where the source is opaque.
    // Text runs and the soft dot are never put in opaque_, so they do not reach the unblended
    // case.
    const SDL_BlendMode blend = item.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD
                                : opaque                          ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND;
    int textureWidth = 0, textureHeight = 0;
    if (texture) {
        // The blend mode belongs to the texture and stays on it, so an earlier item may have left
        // another one.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }

    // A mesh's face drawn as a copy covers what its two triangles would have covered; sprites,
    // particles and pictures land on the pixels whose centres they cover.
    const PixelEdges edges =
        item.kind == DrawKind::Mesh ? PixelEdges::Truncated : PixelEdges::Nearest;

    const TexturePixels* texels = FillerTexelsFor(item, texture);
    // Triangles wait in `pending_` while they follow each other, so consecutive ones go in one
    // call; a quad drawn as a copy first draws those before it, keeping the order.
    pending_.clear();
    const auto count = static_cast<int>(vertices_.size());
    // Rejects indices outside the vertices as well as corners behind the camera; the range test
    // must come first because it guards the read of inFront_.
    const auto valid = [&](int index) {
        return index >= 0 && index < count && inFront_[static_cast<std::size_t>(index)];
    };
    for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        // Quads are looked for only where a group of six indices starts. The bound on i leaves out
        // an incomplete triangle at the end of the list, and the bound on i + 5 lets QuadAt read
        // both triangles.
        if (i % 6 == 0 && i + 5 < item.indices.size()) {
            if (const std::optional<int> first = QuadAt(item.indices, i);
                first && valid(*first) && valid(*first + 1) && valid(*first + 2) &&
                valid(*first + 3)) {
                // AsQuadCopy is given four consecutive vertices from this address, which is why
                // all four corners were checked first. When it declines, the two triangles go to
                // pending_ one after the other.
                if (const std::optional<QuadCopy> copy =
                        AsQuadCopy(&vertices_[static_cast<std::size_t>(*first)], textureWidth,
                                   textureHeight, edges)) {
                    FlushTriangles(texture, texels, blend);
                    DrawCopy(*copy, texture, blend);
                    // Together with the loop's own step this passes over six indices, so the next
                    // group is again tested as a quad.
                    i += 3;
                    continue;
                }
            }
        }
        const int a = item.indices[i], b = item.indices[i + 1], c = item.indices[i + 2];
        if (valid(a) && valid(b) && valid(c)) pending_.insert(pending_.end(), {a, b, c});
    }
    FlushTriangles(texture, texels, blend);
}

bool SdlDrawer::ProjectedItemShows(const DrawItem& item, int height) const {
    // With alpha 0 neither blending nor adding changes a pixel, and the unblended mode is not
    // chosen for such vertices. An item without vertices also ends here, since all_of holds for an
    // empty range.
    if (std::all_of(vertices_.begin(), vertices_.end(),
                    [](const SDL_Vertex& v) { return v.color.a == 0; })) {
        return false;
    }
    // The pixels the item may change, and the box of its corners in front of the camera.
    SDL_FRect area{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    if (item.clipped) {
        const SDL_Rect clip = ToSdlRect(item.clipRect, height);
        const SDL_FRect clipArea{static_cast<float>(clip.x), static_cast<float>(clip.y),
                                 static_cast<float>(clip.w), static_cast<float>(clip.h)};
        if (!SDL_IntersectFRect(&area, &clipArea, &area)) return false;
    }
    bool any = false;
    SDL_FPoint low{0.0f, 0.0f}, high{0.0f, 0.0f};
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // The placeholder point of a hidden corner would stretch the box towards (0, 0).
        if (!inFront_[i]) continue;
        const SDL_FPoint& p = vertices_[i].position;
        // The first visible corner starts the box; starting from the zeros above would always
        // include the picture's corner.
        low = any ? SDL_FPoint{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
        high = any ? SDL_FPoint{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
        any = true;
    }
    // Touching an edge is not enough: in a picture 800 wide, a box starting at x = 800 is dropped
    // and one starting at 799.5 is kept.
    return any && high.x > area.x && low.x < area.x + area.w && high.y > area.y &&
           low.y < area.y + area.h;
}

std::optional<int> SdlDrawer::QuadAt(const std::vector<int>& indices, std::size_t at) {
    // Two triangles over four consecutive corners that meet on the diagonal first, first + 2.
    const int first = std::min({indices[at], indices[at + 1], indices[at + 2]});
    const auto holds = [&](std::size_t triangle, int x, int y, int z) {
        int found = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = indices[triangle + k];
            found += index == x || index == y || index == z;
        }
        return found == 3;
    };
    if (!holds(at, first, first + 1, first + 2) || !holds(at + 3, first, first + 2, first + 3))
        return std::nullopt;
    return first;
}

void SdlDrawer::DrawCopy(const QuadCopy& copy, SDL_Texture* texture, SDL_BlendMode blend) {
    if (copy.target.w <= 0.0f || copy.target.h <= 0.0f) return;
    ++itemDrawCalls_;
    if (!texture && surface_ && blend != SDL_BLENDMODE_NONE) {
        // SDL queues its commands, and blending reads the picture, so what was drawn before must
        // already be in the surface.
        SDL_RenderFlush(renderer_);
        BlendRect(*surface_, clip_, copy.target, copy.color, blend);
        ++copiedPictures_;
        return;
    }
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
        SDL_RenderFillRectF(renderer_, &copy.target);
        return;
    }
    SDL_Texture* drawn = texture;
    const SDL_Rect* source = &copy.source;
    SDL_RendererFlip flip = copy.flip;
    // The stretched picture already holds the cut-out rectangle at its final size and mirrored, so
    // it is drawn whole and unflipped. It is a texture of its own and needs the blend mode set
    // again.
    if (SDL_Texture* stretched = StretchedFor(copy, texture)) {
        drawn = stretched;
        source = nullptr;
        flip = SDL_FLIP_NONE;
        SDL_SetTextureBlendMode(drawn, blend);
    }
    // CopyTexels takes the colour as an argument; the modulation below is only for SDL's copies.
    if (CopiedHere(copy, drawn, source, flip, blend)) return;
    SDL_SetTextureColorMod(drawn, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(drawn, copy.color.a);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, drawn, source, &copy.target);
    } else {
        SDL_RenderCopyExF(renderer_, drawn, source, &copy.target, 0.0, nullptr, flip);
    }
    // Modulation stays on the texture. StretchedFor copies a texture with the modulation it
    // carries, so a tint left here would be baked into a kept stretch.
    SDL_SetTextureColorMod(drawn, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn, 255);
}

bool SdlDrawer::CopiedHere(const QuadCopy& copy, SDL_Texture* drawn, const SDL_Rect* source,
                           SDL_RendererFlip flip, SDL_BlendMode blend) {
    if (!surface_ || flip != SDL_FLIP_NONE) return false;
    const auto found = texels_.find(drawn);
    // The soft dot, and a stretch whose pixels could not be read back, have no entry and are
    // copied by SDL.
    if (found == texels_.end()) return false;
    const TexturePixels& texels = found->second.view;
    const SDL_Rect rectangle = source ? *source : SDL_Rect{0, 0, texels.width, texels.height};
    // At its own size only: SDL stretches the others.
    if (static_cast<int>(copy.target.w) != rectangle.w ||
        static_cast<int>(copy.target.h) != rectangle.h) {
        return false;
    }
    SDL_RenderFlush(renderer_);
    CopyTexels(*surface_, clip_, texels, rectangle, copy.target, copy.color, blend);
    ++copiedPictures_;
    return true;
}

void SdlDrawer::KeepTexels(SDL_Texture* handle, std::vector<std::uint32_t> words, int width,
                           int height) {
    // The view points into the words of the same entry. Entries of an unordered_map keep their
    // address when others are added, and DrawTriangles relies on that: it holds a view from
    // FillerTexelsFor while StretchedFor may add texels for a new stretch.
    Texels& kept = texels_[handle];
    kept.words = std::move(words);
    kept.view = {kept.words.data(), width, height};
}

SDL_Texture* SdlDrawer::StretchedFor(const QuadCopy& copy, SDL_Texture* texture) {
    const int width = static_cast<int>(copy.target.w);
    const int height = static_cast<int>(copy.target.h);
    if (!stretchesOnce_) return nullptr;
    if (copy.flip == SDL_FLIP_NONE && width == copy.source.w && height == copy.source.h) {
        return nullptr;
    }
    const StretchKey key{texture,       copy.source.x, copy.source.y, copy.source.w,
                         copy.source.h, width,         height,        copy.flip};
    // The lookup comes before the size limit, so a stretch already held is used even when there is
    // no room for another.
    if (auto found = stretched_.find(key); found != stretched_.end()) {
        found->second.drawn = true;
        return found->second.handle;
    }
    const long pixels = static_cast<long>(width) * height;
    // In a picture of 800 by 600, or 480000 pixels, with 400000 held, a stretch of 300 by 300
    // would make 490000 and is refused; the copy is then stretched by SDL as it is drawn.
    if (stretchedPixels_ + pixels > static_cast<long>(width_) * height_) return nullptr;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    // A target less than one pixel wide or high truncates to 0, which SDL refuses as a texture
    // size, so it ends here as well.
    if (!handle) return nullptr;
    // The rectangle's pixels as they are, stretched the way a copy at that size stretches them;
    // going back to the picture restores its clip rectangle.
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetRenderTarget(renderer_, handle);
    // The new picture has no defined content yet, so the pixels, alpha included, must replace it
    // rather than blend with it. The item's mode is put back afterwards because its remaining
    // copies and triangles use the same texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(renderer_, texture, &copy.source, nullptr, 0.0, nullptr, copy.flip);
    SDL_SetTextureBlendMode(texture, blend);
    if (surface_) {
        // Read back for the drawer's own copies.
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(pixels));
        // Reads from the current render target, so it must happen before the target is set back to
        // the picture. If it fails the stretch is still kept and SDL copies it.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(),
                                 width * 4) == 0) {
            KeepTexels(handle, std::move(texels), width, height);
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // Marked as drawn at once, or the sweep at the end of this frame would drop it.
    stretched_[key] = {handle, pixels, true};
    stretchedPixels_ += pixels;
    return handle;
}

void SdlDrawer::DropUndrawnStretches() {
    for (auto at = stretched_.begin(); at != stretched_.end();) {
        // The mark is cleared for the next frame, so a stretch survives only while each frame asks
        // for it again.
        if (at->second.drawn) {
            at->second.drawn = false;
            ++at;
        } else {
            // The count must follow each removal, here and in DestroyTexture, or the limit in
            // StretchedFor would refuse new stretches while there is room.
            stretchedPixels_ -= at->second.pixels;
            texels_.erase(at->second.handle);
            SDL_DestroyTexture(at->second.handle);
            at = stretched_.erase(at);
        }
    }
}

void SdlDrawer::DestroyTexture(SDL_Texture* handle) {
    // A later texture may get the same address: its stretches must not be these.
    std::erase_if(stretched_, [this, handle](auto& entry) {
        // The first part of the key is the texture the stretch was made from, not the stretch's
        // own handle.
        if (std::get<0>(entry.first) != handle) return false;
        stretchedPixels_ -= entry.second.pixels;
        texels_.erase(entry.second.handle);
        SDL_DestroyTexture(entry.second.handle);
        return true;
    });
    // The same reuse of addresses applies here: a new texture could be taken for opaque and drawn
    // without blending, or be drawn with the old one's pixels.
    opaque_.erase(handle);
    texels_.erase(handle);
    SDL_DestroyTexture(handle);
}

void SdlDrawer::FlushTriangles(SDL_Texture* texture, const TexturePixels* texels,
                               SDL_BlendMode blend) {
    if (pending_.empty()) return;
    // Counts one for the whole batch, however it is divided between SDL and the filler below.
    ++itemDrawCalls_;
    // Without texture the filler writes colours as they are, which blending would change.
    const bool shades = surface_ && !texture && blend == SDL_BLENDMODE_NONE;
    if (!texels && !shades) {
        DrawGeometry(texture, pending_.data(), pending_.size());
        pending_.clear();
        return;
    }
    // SDL's run of triangles before each filled one is drawn first, keeping the order.
    std::size_t sdlRun = 0;
    for (std::size_t i = 0; i < pending_.size(); i += 3) {
        const SDL_Vertex corners[3] = {vertices_[static_cast<std::size_t>(pending_[i])],
                                       vertices_[static_cast<std::size_t>(pending_[i + 1])],
                                       vertices_[static_cast<std::size_t>(pending_[i + 2])]};
        if (!Fillable(corners)) continue;
        DrawGeometry(texture, pending_.data() + sdlRun, i - sdlRun);
        // The filler writes straight into the surface, so the triangles just handed to SDL must be
        // in it first.
        SDL_RenderFlush(renderer_);
        if (shades) {
            FillShadedTriangle(*surface_, clip_, corners);
            ++filledTriangles_;
        } else if (FillTexturedTriangle(*surface_, clip_, corners, *texels, blend)) {
            ++filledTriangles_;
        } else {
            // The filler declined this triangle. It is drawn at once, since its place is after the
            // run already sent and before the triangles that follow.
            DrawGeometry(texture, pending_.data() + i, 3);
        }
        sdlRun = i + 3;
    }
    DrawGeometry(texture, pending_.data() + sdlRun, pending_.size() - sdlRun);
    pending_.clear();
}

void SdlDrawer::DrawGeometry(SDL_Texture* texture, const int* indices, std::size_t count) {
    // Runs are empty when fillable triangles follow each other or end the batch.
    if (count == 0) return;
    // The whole of vertices_ is passed each time because the indices count from its start, even
    // for a part of pending_.
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices, static_cast<int>(count));
}

const TexturePixels* SdlDrawer::FillerTexelsFor(const DrawItem& item, SDL_Texture* texture) {
    // DrawRun passes a texture but leaves item.texture unset, so the triangles of a turned text
    // run go to SDL; the texels kept for runs serve CopiedHere.
    if (!surface_ || !texture || !item.texture) return nullptr;
    const auto found = texels_.find(texture);
    return found == texels_.end() ? nullptr : &found->second.view;
}

void SdlDrawer::DrawRun(const DrawPass& pass, const DrawItem& item, int height) {
    const DrawTextRun& run = item.text;
    const TextBitmap* bitmap =
        FontLibrary::Shared().Render(run.text, run.style.size, run.style.bold, run.style.italic);
    if (!bitmap) return;
    SDL_Texture* texture = RunTextureFor(*bitmap);
    if (!texture) return;
    // The quad is laid out in the run's local space at one unit per bitmap pixel, hanging down
    // from the origin. An origin of (10, 50) and a bitmap of 80 by 20 give x from 10 to 90 and y
    // from 50 down to 30.
    const float left = run.origin.x;
    const float top = run.origin.y;
    const float right = left + static_cast<float>(bitmap->width);
    const float bottom = top - static_cast<float>(bitmap->height);
    const auto corner = [&](float x, float y, float u, float v) {
        return DrawVertex{
            run.localToWorld.MultiplyPoint3x4({x, y, run.origin.z}), run.style.color, {u, v}};
    };
    // The quad carries no clip of its own. The clip that DrawPassItems set for the text item, in
    // clip_ and in SDL, still applies while it is drawn.
    DrawItem quad;
    quad.vertices = {corner(left, bottom, 0.0f, 0.0f), corner(left, top, 0.0f, 1.0f),
                     corner(right, top, 1.0f, 1.0f), corner(right, bottom, 1.0f, 0.0f)};
    // This order is the one QuadAt recognises, so a run lying along the picture's axes can be
    // drawn as a copy.
    quad.indices = {0, 1, 2, 0, 2, 3};
    DrawTriangles(pass, quad, texture, height);
}

SDL_Texture* SdlDrawer::RunTextureFor(const TextBitmap& bitmap) {
    auto found = runs_.find(bitmap.id);
    if (found != runs_.end()) {
        found->second.drawn = true;
        return found->second.handle;
    }
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!handle) return nullptr;
    // White glyphs whose coverage is the alpha; the vertex colour tints them.
    std::vector<Color32> pixels;
    pixels.reserve(bitmap.alpha.size());
    for (std::uint8_t coverage : bitmap.alpha) pixels.emplace_back(255, 255, 255, coverage);
    // Each row is taken as width times four bytes, so the bitmap must hold exactly one coverage
    // value per pixel, without padding.
    SDL_UpdateTexture(handle, nullptr, pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    if (surface_) KeepTexels(handle, ArgbWords(pixels), bitmap.width, bitmap.height);
    runs_[bitmap.id] = {handle, true};
    return handle;
}

void SdlDrawer::DropUndrawnRuns() {
    for (auto at = runs_.begin(); at != runs_.end();) {
        if (at->second.drawn) {
            at->second.drawn = false;
            ++at;
        } else {
            // A run may have been stretched, so it goes through DestroyTexture, which also drops
            // those stretches. That touches other containers but not runs_, so the iterator stays
            // valid.
            DestroyTexture(at->second.handle);
            at = runs_.erase(at);
        }
    }
}

SDL_Texture* SdlDrawer::TextureFor(const DrawItem& item) {
    if (item.texture) {
        const int id = item.texture->GetInstanceID();
        auto found = textures_.find(id);
        if (found != textures_.end()) return found->second.handle;
        SDL_Texture* handle = Upload(*item.texture);
        // A failed upload is not remembered, so the next item with this texture tries again.
        if (handle) {
            // The reference does more than name the texture: once it is empty, DropFreedTextures
            // knows that the handle can go.
            textures_[id] = {Ref<Texture2D>(const_cast<Texture2D*>(item.texture)), handle};
        }
        return handle;
    }
    if (item.builtinTexture == BuiltinTexture::SoftDot) return SoftDot();
    return nullptr;
}

SDL_Texture* SdlDrawer::Upload(const Texture2D& texture) {
    const int width = texture.width();
    const int height = texture.height();
    const std::span<const Color32> pixels = texture.pixels();
    // Released pixels that could not be read again have said why; the texture is not drawn.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Debug::LogError("Cannot upload texture " + texture.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, pixels.data(), width * 4);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // One pixel below 255 is enough to keep the texture out of opaque_, and its items are then
    // blended.
    if (std::all_of(pixels.begin(), pixels.end(), [](Color32 pixel) { return pixel.a == 255; })) {
        opaque_.insert(handle);
    }
    // The filler's copy is taken from the same decoded pixels: read again, they would be
    // decoded again.
    if (surface_) KeepTexels(handle, ArgbWords(pixels), width, height);
    // The renderer holds its own copy now.
    texture.ReleasePixels();
    return handle;
}

SDL_Texture* SdlDrawer::SoftDot() {
    if (softDot_) return softDot_;
    std::vector<Color32> pixels(static_cast<std::size_t>(kSoftDotSize * kSoftDotSize));
    const float half = static_cast<float>(kSoftDotSize) * 0.5f;
    for (int y = 0; y < kSoftDotSize; ++y) {
        for (int x = 0; x < kSoftDotSize; ++x) {
            // Measured from the pixel's centre and scaled so that the dot's radius is 1: x = 0
            // gives -0.984 and x = 63 gives 0.984, which keeps the dot symmetric.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // In the corners the distance exceeds 1 and the difference turns negative, so it is
            // clamped to fully transparent.
            const float fade = Mathf::Clamp01(1.0f - Mathf::Sqrt(dx * dx + dy * dy));
            // Squaring makes the edge softer: halfway out the fade is 0.5 and the alpha 0.25.
            pixels[static_cast<std::size_t>(y * kSoftDotSize + x)] =
                Color32(Color(1.0f, 1.0f, 1.0f, fade * fade));
        }
    }
    softDot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 kSoftDotSize, kSoftDotSize);
    // softDot_ stays null after a failure, so the next request builds the dot again.
    if (!softDot_) return nullptr;
    SDL_UpdateTexture(softDot_, nullptr, pixels.data(), kSoftDotSize * 4);
    SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
    return softDot_;
}

void SdlDrawer::DropFreedTextures() {
    std::erase_if(textures_, [this](auto& entry) {
        if (entry.second.texture) return false;
        // Erases from stretched_, opaque_ and texels_ but never from textures_, which is being
        // walked here.
        DestroyTexture(entry.second.handle);
        return true;
    });
}

}  // namespace engine
