#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
    Debug::LogError("This run has no picture to save as " + file.string() + ".");
    return false;
}

namespace {

// The background every frame starts from.
constexpr SDL_Color kClearColor{24, 28, 38, 255};

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
        default: break;
    }
}

class SdlWindowBackend final : public Backend {
public:
    SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}
    ~SdlWindowBackend() override {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void PollEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Application::NotifyQuit();
            if (event.type == SDL_WINDOWEVENT) TranslateWindowEvent(event.window);
        }
    }

    void Render() override {
        SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b,
                               kClearColor.a);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

    int width() const override { return kDesignWidth; }
    int height() const override { return kDesignHeight; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

class OffscreenBackend final : public Backend {
public:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer) {}
    ~OffscreenBackend() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void PollEvents() override {}

    void Render() override {
        SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b,
                               kClearColor.a);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
            Debug::LogError("Cannot save the screenshot " + file.string() + ": " + IMG_GetError());
            return false;
        }
        return true;
    }

    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Scale the portrait design size down until it fits the usable area of the display.
    int width = kDesignWidth, height = kDesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / height,
                                      0.9f * static_cast<float>(usable.w) / width});
        width = static_cast<int>(static_cast<float>(width) * scale);
        height = static_cast<int>(static_cast<float>(height) * scale);
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, kDesignWidth, kDesignHeight);
    return std::make_unique<SdlWindowBackend>(window, renderer);
}

std::unique_ptr<Backend> CreateOffscreenBackend() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Cannot make the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("Cannot draw offscreen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenBackend>(surface, renderer);
}

}  // namespace engine
