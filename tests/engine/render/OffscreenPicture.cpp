#include "tests/engine/render/OffscreenPicture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"

namespace render_testing {

void OffscreenPicture::Open() {
    backend_ = engine::CreateOffscreenBackend();
    ASSERT_NE(backend_, nullptr);
    engine::PlayerLoop::SetHooks({{}, [this] { backend_->Render(); }});
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    file_ = std::filesystem::path(CF_BINARY_DIR) / ("screenshot-" + test + ".png");
    std::filesystem::remove(file_);
}

OffscreenPicture::~OffscreenPicture() {
    if (picture_) SDL_FreeSurface(picture_);
}

void OffscreenPicture::Take() {
    ASSERT_TRUE(backend_->SaveScreenshot(file_));
    ASSERT_TRUE(std::filesystem::exists(file_));
    SDL_Surface* loaded = IMG_Load(file_.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture_, nullptr);
    ASSERT_EQ(picture_->w, 540);
    ASSERT_EQ(picture_->h, 960);
}

engine::Color32 OffscreenPicture::Pixel(int column, int row) const {
    if (!picture_) return {};  // Take failed, and said so
    const auto* bytes =
        static_cast<const std::uint8_t*>(picture_->pixels) + row * picture_->pitch + column * 4;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace render_testing
