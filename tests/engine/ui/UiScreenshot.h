#pragma once
// Draws the frame offscreen, saves it as PNG and reads it back, for UI screenshot tests. Pixels
// are addressed as screen points: from the bottom-left corner, y up.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace testing_support {

class UiScreenshot {
public:
    UiScreenshot() : backend_(engine::CreateOffscreenBackend()) {}
    ~UiScreenshot() {
        if (picture_) SDL_FreeSurface(picture_);
    }
    UiScreenshot(const UiScreenshot&) = delete;
    UiScreenshot& operator=(const UiScreenshot&) = delete;

    engine::Backend* backend() const { return backend_.get(); }

    // Renders the current state and keeps the saved picture.
    void Take() {
        ASSERT_NE(backend_, nullptr);
        backend_->Render();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto file = std::filesystem::path(CF_BINARY_DIR) / ("ui-" + test + ".png");
        ASSERT_TRUE(backend_->SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        if (picture_) SDL_FreeSurface(picture_);
        picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture_, nullptr);
    }

    engine::Color32 At(engine::Vector2 screenPoint) const {
        const int column = static_cast<int>(screenPoint.x);
        const int row = picture_->h - 1 - static_cast<int>(screenPoint.y);
        const auto* bytes =
            static_cast<const std::uint8_t*>(picture_->pixels) + row * picture_->pitch + column * 4;
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

private:
    std::unique_ptr<engine::Backend> backend_;
    SDL_Surface* picture_ = nullptr;
};

}  // namespace testing_support
