#include "engine/backend/SdlDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Texture2D.h"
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

struct Projected {
    SDL_FPoint point;
    bool inFront;
};

// Clip space to pixels of an SDL picture, whose y grows downward.
Projected Project(const DrawPass& pass, Vector3 position, int height) {
    const Vector4 clip = pass.viewProjection * Vector4(position.x, position.y, position.z, 1.0f);
    if (clip.w < kMinimumW) return {{0.0f, 0.0f}, false};
    const float x = (clip.x / clip.w + 1.0f) * 0.5f;
    const float y = (clip.y / clip.w + 1.0f) * 0.5f;
    const Rect& view = pass.viewport;
    return {{view.x + x * view.width, static_cast<float>(height) - (view.y + y * view.height)},
            true};
}

SDL_Rect ToSdlRect(const Rect& rect, int height) {
    return {Mathf::RoundToInt(rect.x), height - Mathf::RoundToInt(rect.y + rect.height),
            Mathf::RoundToInt(rect.width), Mathf::RoundToInt(rect.height)};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.handle);
    for (auto& [id, run] : runs_) SDL_DestroyTexture(run.handle);
    if (softDot_) SDL_DestroyTexture(softDot_);
}

void SdlDrawer::Draw(const DrawList& list, int height, SDL_Color background) {
    DropFreedTextures();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawPass& pass : list.passes) {
        if (pass.clearFlags == CameraClearFlags::SolidColor) {
            const SDL_Color clear = ToSdl(pass.clearColor);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
            const SDL_Rect area = ToSdlRect(pass.viewport, height);
            SDL_RenderFillRect(renderer_, &area);
        }
        DrawPassItems(pass, height);
    }
    DropUndrawnRuns();
    FontLibrary::Shared().EndFrame();
}

void SdlDrawer::DrawPassItems(const DrawPass& pass, int height) {
    for (const DrawItem& item : pass.items) {
        if (item.clipped) {
            const SDL_Rect clip = ToSdlRect(item.clipRect, height);
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        if (item.kind == DrawKind::Text) {
            DrawRun(pass, item, height);
        } else {
            DrawTriangles(pass, item, TextureFor(item), height);
        }
        if (item.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlDrawer::DrawTriangles(const DrawPass& pass, const DrawItem& item, SDL_Texture* texture,
                              int height) {
    if (item.indices.empty()) return;
    std::vector<SDL_Vertex> vertices;
    std::vector<bool> inFront;
    vertices.reserve(item.vertices.size());
    inFront.reserve(item.vertices.size());
    for (const DrawVertex& vertex : item.vertices) {
        const Projected projected = Project(pass, vertex.position, height);
        vertices.push_back(
            {projected.point, ToSdl(vertex.color), {vertex.uv.x, 1.0f - vertex.uv.y}});
        inFront.push_back(projected.inFront);
    }
    std::vector<int> indices;
    indices.reserve(item.indices.size());
    for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        const int a = item.indices[i], b = item.indices[i + 1], c = item.indices[i + 2];
        const auto count = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        if (!inFront[static_cast<std::size_t>(a)] || !inFront[static_cast<std::size_t>(b)] ||
            !inFront[static_cast<std::size_t>(c)]) {
            continue;
        }
        indices.insert(indices.end(), {a, b, c});
    }
    if (indices.empty()) return;

    const SDL_BlendMode blend =
        item.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlDrawer::DrawRun(const DrawPass& pass, const DrawItem& item, int height) {
    const DrawTextRun& run = item.text;
    const TextBitmap* bitmap =
        FontLibrary::Shared().Render(run.text, run.style.size, run.style.bold, run.style.italic);
    if (!bitmap) return;
    SDL_Texture* texture = RunTextureFor(*bitmap);
    if (!texture) return;
    const float left = run.origin.x;
    const float top = run.origin.y;
    const float right = left + static_cast<float>(bitmap->width);
    const float bottom = top - static_cast<float>(bitmap->height);
    const auto corner = [&](float x, float y, float u, float v) {
        return DrawVertex{
            run.localToWorld.MultiplyPoint3x4({x, y, run.origin.z}), run.style.color, {u, v}};
    };
    DrawItem quad;
    quad.vertices = {corner(left, bottom, 0.0f, 0.0f), corner(left, top, 0.0f, 1.0f),
                     corner(right, top, 1.0f, 1.0f), corner(right, bottom, 1.0f, 0.0f)};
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
    SDL_UpdateTexture(handle, nullptr, pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    runs_[bitmap.id] = {handle, true};
    return handle;
}

void SdlDrawer::DropUndrawnRuns() {
    for (auto at = runs_.begin(); at != runs_.end();) {
        if (at->second.drawn) {
            at->second.drawn = false;
            ++at;
        } else {
            SDL_DestroyTexture(at->second.handle);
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
        if (handle) {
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
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Debug::LogError("Cannot upload texture " + texture.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, texture.pixels().data(), width * 4);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

SDL_Texture* SdlDrawer::SoftDot() {
    if (softDot_) return softDot_;
    std::vector<Color32> pixels(static_cast<std::size_t>(kSoftDotSize * kSoftDotSize));
    const float half = static_cast<float>(kSoftDotSize) * 0.5f;
    for (int y = 0; y < kSoftDotSize; ++y) {
        for (int x = 0; x < kSoftDotSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float fade = Mathf::Clamp01(1.0f - Mathf::Sqrt(dx * dx + dy * dy));
            pixels[static_cast<std::size_t>(y * kSoftDotSize + x)] =
                Color32(Color(1.0f, 1.0f, 1.0f, fade * fade));
        }
    }
    softDot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 kSoftDotSize, kSoftDotSize);
    if (!softDot_) return nullptr;
    SDL_UpdateTexture(softDot_, nullptr, pixels.data(), kSoftDotSize * 4);
    SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
    return softDot_;
}

void SdlDrawer::DropFreedTextures() {
    std::erase_if(textures_, [](auto& entry) {
        if (entry.second.texture) return false;
        SDL_DestroyTexture(entry.second.handle);
        return true;
    });
}

}  // namespace engine
