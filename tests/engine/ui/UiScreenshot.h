#pragma once
// Draws the frame offscreen, saves it as PNG and reads it back, for UI screenshot tests. Pixels
// are addressed as screen points: from the bottom-left corner, y up.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PngImage.h"
#include "engine/backend/Backend.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace testing_support {

class UiScreenshot {
public:
    UiScreenshot() : backend_(engine::CreateOffscreenBackend()) {}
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
        std::string failure;
        picture_ = engine::PngImage::Read(file, failure);
        ASSERT_TRUE(picture_) << failure;
    }

    engine::Color32 At(engine::Vector2 screenPoint) const {
        const int column = static_cast<int>(screenPoint.x);
        const int row = picture_->height - 1 - static_cast<int>(screenPoint.y);
        return picture_->pixels[static_cast<std::size_t>(row * picture_->width + column)];
    }

private:
    std::unique_ptr<engine::Backend> backend_;
    std::optional<engine::PngImage> picture_;
};

}  // namespace testing_support
