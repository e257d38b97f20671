/*
 * Points the loop's render hook at an offscreen backend and turns its last frame into a decoded
 * PNG; Open comes first, then the stepped frames, Take and Pixel.
 */
#include "tests/engine/render/OffscreenPicture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"
#include "tests/support/ScratchFolder.h"

namespace render_testing {

void OffscreenPicture::Open() {
    backend_ = engine::CreateOffscreenBackend();
    ASSERT_NE(backend_, nullptr);
    // The hook holds a bare pointer to this object, so no frame may render through it once the
    // object is gone.
    engine::PlayerLoop::SetHooks({{}, [this] { backend_->Render(); }});
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    file_ = testing_support::ScratchRoot() / ("screenshot-" + test + ".png");
    // A file left by an earlier run would satisfy the exists check in Take.
    std::filesystem::remove(file_);
}

void OffscreenPicture::Take() {
    ASSERT_TRUE(backend_->SaveScreenshot(file_));
    ASSERT_TRUE(std::filesystem::exists(file_));
    std::string failure;
    picture_ = engine::PngImage::Read(file_, failure);
    ASSERT_TRUE(picture_) << failure;
    ASSERT_EQ(picture_->width, 540);
    ASSERT_EQ(picture_->height, 960);
}

engine::Color32 OffscreenPicture::Pixel(int column, int row) const {
    if (!picture_) return {};  // Take failed, and said so
    return picture_->pixels[static_cast<std::size_t>(row * picture_->width + column)];
}

}  // namespace render_testing
