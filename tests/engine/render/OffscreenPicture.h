#pragma once
// The offscreen picture of a test's frames: opening it makes the loop render into an offscreen
// surface; Take saves the last frame as "screenshot-<test>.png" in the build folder (left there
// to be looked at) and reads the file back, so a test checks the pixels that reached the disk.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/PngImage.h"
#include "engine/backend/Backend.h"
#include "engine/math/Color32.h"

namespace render_testing {

class OffscreenPicture {
public:
    // Sets the loop's render hook; call in SetUp, after the engine's reset.
    void Open();

    // Saves and reads back the last rendered frame; the test fails when that cannot be done.
    void Take();
    // The pixel `column` from the left and `row` from the top of the taken picture.
    engine::Color32 Pixel(int column, int row) const;

private:
    std::unique_ptr<engine::Backend> backend_;
    std::filesystem::path file_;
    std::optional<engine::PngImage> picture_;
};

}  // namespace render_testing
