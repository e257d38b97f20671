#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/PngImage.h"
#include "engine/backend/Backend.h"
#include "engine/backend/SdlDrawer.h"
#include "engine/backend/SdlInputEvents.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

void Backend::PollScriptedEvents() {
    ScriptedInput::PollInstalled();
    EventSystem::DispatchInput();
}

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
    Debug::LogError("This run has no picture to save as " + file.string() + ".");
    return false;
}

namespace {

// The background every frame starts from, under the cameras' own clears.
constexpr SDL_Color kClearColor{24, 28, 38, 255};
constexpr float kDefaultDpi = 96.0f;

// Needs no SDL_Init: SDL hands the address to the desktop's opener.
void OpenUrlWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogError("Cannot open " + url + ": " + SDL_GetError());
    }
}

[[maybe_unused]] const bool kUrlOpenerSet = (Application::SetUrlOpener(&OpenUrlWithSdl), true);

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Application::NotifyPause(false);
            break;
        default:
            break;
    }
}

// The window draws at the design size; SDL scales that picture to fit the window (keeping its
// shape, with bars beside it) and to the display's pixels on high-density displays. Geometry is
// scaled as geometry, so it stays sharp.
class SdlWindowBackend final : public Backend {
public:
    SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer), drawer_(renderer) {}
    ~SdlWindowBackend() override {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // With a scripted input installed (a replayed session), the script is the input: the
    // window's own pointer and keys are left out, its close and focus still count.
    void PollEvents() override {
        const bool scripted = ScriptedInput::Installed() != nullptr;
        if (scripted) {
            ScriptedInput::PollInstalled();
        } else {
            Input::BeginFrame();
        }
        const Vector2 picture(kDesignWidth, kDesignHeight);
        // A mouse resting over the window is reported at the first frame and on entering.
        bool askMouse = firstPoll_;
        firstPoll_ = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Application::NotifyQuit();
            if (event.type == SDL_WINDOWEVENT) TranslateWindowEvent(event.window);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_ENTER) {
                askMouse = true;
            }
            if (!scripted) FeedInputEvent(event, picture);
        }
        if (askMouse && !scripted) FeedRestingMouse(window_, renderer_, picture);
        EventSystem::DispatchInput();
    }

    void Render() override {
        drawer_.Draw(BuildDrawList(), kDesignWidth, kDesignHeight, kClearColor);
        SDL_RenderPresent(renderer_);
    }

    int width() const override { return kDesignWidth; }
    int height() const override { return kDesignHeight; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlDrawer drawer_;
    bool firstPoll_ = true;
};

class OffscreenBackend final : public Backend {
public:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer), drawer_(renderer, surface) {}
    ~OffscreenBackend() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void PollEvents() override { PollScriptedEvents(); }

    void Render() override {
        drawer_.Draw(BuildDrawList(), surface_->w, surface_->h, kClearColor);
        SDL_RenderPresent(renderer_);
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        // The file takes RGBA bytes, rows from the top.
        const int w = surface_->w, h = surface_->h;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                       4);
        if (SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                              SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
            Debug::LogError("Cannot save the screenshot " + file.string() + ": " + SDL_GetError());
            return false;
        }
        std::string failure;
        if (!PngImage::Write(file, w, h, rgba.data(), w * 4, failure)) {
            Debug::LogError("Cannot save the screenshot " + file.string() + ": " + failure);
            return false;
        }
        return true;
    }

    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SdlDrawer drawer_;
};

float DisplayDpi(int display) {
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
        return kDefaultDpi;
    }
    return diagonal;
}

// SDL falls back to a video driver that shows nothing when no display can be reached: a window
// there opens invisibly and the run would go on unseen. Only when the environment names that
// driver (SDL_VIDEODRIVER) is it what the caller wants.
bool ShowsNothingUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    if (ShowsNothingUnasked()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Scale the portrait design size down until it fits the usable area of the display.
    int width = kDesignWidth, height = kDesignHeight;
    float scale = 1.0f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / height,
                          0.9f * static_cast<float>(usable.w) / width});
        width = static_cast<int>(static_cast<float>(width) * scale);
        height = static_cast<int>(static_cast<float>(height) * scale);
    }
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    // One design pixel covers 1 / scale window points on the display.
    Screen::SetSize(kDesignWidth, kDesignHeight, DisplayDpi(0) * scale);
    return std::make_unique<SdlWindowBackend>(window, renderer);
}

std::unique_ptr<Backend> CreateOffscreenBackend() {
    // SDL's software renderer blends fills and copies fastest into ARGB8888 words; for other
    // layouts of the same bytes it takes a per-pixel path several times slower.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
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
    Screen::SetSize(surface->w, surface->h, kDefaultDpi);
    return std::make_unique<OffscreenBackend>(surface, renderer);
}

void ShutDownPlatform() {
    SDL_Quit();
}

}  // namespace engine
