/*
 * Checks the meshes an Image is drawn with, first as pure geometry and then through a real canvas.
 * The ImageGeometry tests pass a rectangle and its texture coordinates straight to the fill, slice
 * and aspect functions and compare corners, index counts and areas with values worked out by hand.
 * The ImageOnCanvas tests go the longer way, from texture to sprite to Image, where pixels per
 * unit and the sprite's part of the texture decide the sizes and coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::FillMethod;
using engine::ImageGeometry;
using engine::ImageMesh;
using engine::Rect;
using engine::Vector2;

// Centred on the origin with an area of 5000; as the texture coordinates run from 0 to 1, each one
// is also the fraction of the way across the rectangle.
const Rect kRect(-50, -25, 100, 50);
const Rect kUv(0, 0, 1, 1);

float Area(const ImageMesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.positions[static_cast<std::size_t>(mesh.indices[i])];
        const Vector2 b = mesh.positions[static_cast<std::size_t>(mesh.indices[i + 1])];
        const Vector2 c = mesh.positions[static_cast<std::size_t>(mesh.indices[i + 2])];
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // but it also means that overlapping triangles count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(ImageGeometry, LinearFillsCropFromTheirOrigin) {
    const ImageMesh left =
        ImageGeometry::Filled(kRect, kUv, FillMethod::Horizontal, 0.25f, 0, true);
    // Vertex 0 is the bottom-left corner and vertex 2 the top-right. A quarter of the width 100
    // leaves x -50 .. -25, and the texture is cropped to match, not squeezed.
    EXPECT_EQ(left.positions[0], Vector2(-50, -25));
    EXPECT_EQ(left.positions[2], Vector2(-25, 25));
    EXPECT_EQ(left.uvs[2], Vector2(0.25f, 1));
    const ImageMesh right =
        ImageGeometry::Filled(kRect, kUv, FillMethod::Horizontal, 0.25f, 1, true);
    // Origin 1 fills from the far side: the last quarter starts at x 25 and at 0.75 of the
    // texture.
    EXPECT_EQ(right.positions[0], Vector2(25, -25));
    EXPECT_EQ(right.uvs[0], Vector2(0.75f, 0));
    const ImageMesh top = ImageGeometry::Filled(kRect, kUv, FillMethod::Vertical, 0.5f, 1, true);
    EXPECT_EQ(top.positions[0], Vector2(-50, 0));
    EXPECT_EQ(top.positions[2], Vector2(50, 25));
    EXPECT_TRUE(
        ImageGeometry::Filled(kRect, kUv, FillMethod::Vertical, 0.0f, 0, true).indices.empty());
}

TEST(ImageGeometry, RadialFillSweepsFromItsOrigin) {
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        for (bool clockwise : {true, false}) {
            SCOPED_TRACE(amount);
            const ImageMesh mesh =
                ImageGeometry::Filled(kRect, kUv, FillMethod::Radial360, amount, 0, clockwise);
            // The amounts are multiples of an eighth, so each sweep ends in a corner or at the
            // middle of an edge. Each eighth is then a triangle of 50 * 25 / 2 = 625, which makes
            // the area proportional to the amount although the rectangle isn't square.
            EXPECT_NEAR(Area(mesh), amount * 5000.0f, 1e-2f);
            // The fan starts at the centre and the middle of the bottom edge.
            EXPECT_EQ(mesh.positions[0], Vector2(0, 0));
            EXPECT_EQ(mesh.positions[1], Vector2(0, -25));
        }
    }
    // Clockwise from the bottom the first eighth ends in the bottom-left corner.
    const ImageMesh eighth =
        ImageGeometry::Filled(kRect, kUv, FillMethod::Radial360, 0.125f, 0, true);
    ASSERT_EQ(eighth.positions.size(), 3u);
    EXPECT_NEAR(eighth.positions[2].x, -50.0f, 1e-3f);
    EXPECT_NEAR(eighth.positions[2].y, -25.0f, 1e-3f);
    // From the top, counter-clockwise, a quarter ends at the middle of the left edge.
    const ImageMesh quarter =
        ImageGeometry::Filled(kRect, kUv, FillMethod::Radial360, 0.25f, 2, false);
    // The last vertex is where the sweep ends.
    EXPECT_NEAR(quarter.positions.back().x, -50.0f, 1e-3f);
    EXPECT_NEAR(quarter.positions.back().y, 0.0f, 1e-3f);
}

TEST(ImageGeometry, SlicedKeepsTheBorderAndShrinksItToFit) {
    const engine::Vector4 border(10, 10, 10, 10);
    const engine::Vector4 uvBorder(0.25f, 0.25f, 0.25f, 0.25f);
    const ImageMesh nine = ImageGeometry::Sliced(kRect, kUv, border, uvBorder);
    // Nine pieces, each of two triangles with three indices.
    EXPECT_EQ(nine.indices.size(), 9u * 6u);
    EXPECT_EQ(nine.positions[2], Vector2(-40, -15));  // the bottom-left corner piece
    EXPECT_EQ(nine.uvs[2], Vector2(0.25f, 0.25f));
    // Two borders of 10 need 20 units but only 10 are there, so each shrinks to 5. The middle and
    // the edge pieces have no size left and are dropped; the four corners cover the full 100.
    const ImageMesh small = ImageGeometry::Sliced(Rect(0, 0, 10, 10), kUv, border, uvBorder);
    EXPECT_EQ(small.indices.size(), 4u * 6u);
    EXPECT_FLOAT_EQ(Area(small), 100.0f);
}

TEST(ImageGeometry, PreserveAspectFitsAtThePivot) {
    // The 50 x 50 picture fits at its own size, and the 50 units of width left over are shared by
    // the pivot: x = -50 + 50 * 0.5 = -25.
    EXPECT_EQ(ImageGeometry::PreserveAspect(kRect, {50, 50}, {0.5f, 0.5f}), Rect(-25, -25, 50, 50));
    EXPECT_EQ(ImageGeometry::PreserveAspect(kRect, {50, 50}, {0, 0}), Rect(-50, -25, 50, 50));
    // Scaled by 0.25 to 100 x 25; the pivot at the top puts all 25 spare units below it, so y =
    // -25 + 25 = 0.
    EXPECT_EQ(ImageGeometry::PreserveAspect(kRect, {400, 100}, {0.5f, 1}), Rect(-50, 0, 100, 25));
}

class ImageOnCanvas : public testing_support::UiFixture {};

TEST_F(ImageOnCanvas, NativeSizeAndDrawItems) {
    engine::RectTransform* rect = AddPanel("icon");
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    engine::Texture2D* pixels = engine::Texture2D::Create(
        "icon", 64, 32, std::vector<engine::Color32>(64 * 32, engine::Color32(255, 255, 255, 255)));
    image->SetSprite(engine::Sprite::Create(pixels, {0, 0, 64, 32}, {0.5f, 0.5f}, 50));
    image->SetNativeSize();
    // At 50 pixels per unit a sprite pixel takes two canvas units, so 64 x 32 pixels become 128 x
    // 64.
    EXPECT_EQ(rect->rect().size(), Vector2(128, 64));
    image->SetColor({1, 0, 0, 0.5f});
    rect->SetAnchoredPosition({10, 0});

    engine::RectTransform* hidden = AddPanel("hidden");
    hidden->gameObject()->AddComponent<engine::Image>();
    // An inactive object must give no draw item, which is why one item is expected below.
    hidden->gameObject()->SetActive(false);

    const auto items = engine::BuildCanvasDrawItems(*canvas);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].vertices.size(), 4u);
    // The bottom-left corner in canvas units: half the size, (-64, -32), moved by the panel's
    // offset of 10.
    EXPECT_EQ(items[0].vertices[0].position, engine::Vector3(-54, -32, 0));
    EXPECT_EQ(items[0].vertices[0].color, engine::Color(1, 0, 0, 0.5f));
    // The canvas fills the 540 x 960 screen at half scale.
    const engine::Matrix4x4 toScreen = engine::CanvasToScreen(*canvas);
    EXPECT_EQ(toScreen.MultiplyPoint3x4({-540, -960, 0}), engine::Vector3(0, 0, 0));
    EXPECT_EQ(toScreen.MultiplyPoint3x4({540, 960, 0}), engine::Vector3(540, 960, 0));
    EXPECT_EQ(engine::CanvasesInDrawOrder(), std::vector<const engine::Canvas*>{canvas});
    EXPECT_EQ(items[0].texture, pixels);
}

// A sliced image keeps the sprite's border, taken from the sprite's part of its texture, at
// canvas units per sprite pixel; a sprite that goes away leaves a plain rectangle.
TEST_F(ImageOnCanvas, SlicedDrawingUsesTheSpritesBorderAndPartOfItsTexture) {
    engine::RectTransform* rect = AddPanel("panel");
    rect->SetSizeDelta({200, 100});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    engine::Texture2D* sheet = engine::Texture2D::Create(
        "sheet", 64, 64, std::vector<engine::Color32>(64 * 64, engine::Color32(0, 0, 0, 255)));
    // The right half of the sheet, 50 pixels per unit: one sprite pixel is two canvas units.
    engine::Sprite* sprite =
        engine::Sprite::Create(sheet, {32, 0, 32, 64}, {0.5f, 0.5f}, 50, {4, 8, 4, 8});
    image->SetSprite(sprite);
    image->SetType(engine::ImageType::Sliced);
    EXPECT_EQ(image->sprite(), sprite);

    const ImageMesh nine = image->BuildMesh();
    ASSERT_EQ(nine.indices.size(), 9u * 6u);
    EXPECT_EQ(nine.positions[0], Vector2(-100, -50));
    EXPECT_EQ(nine.positions[2], Vector2(-92, -34));  // border 4 x 8 pixels, two units each
    // The sprite begins at pixel 32 of 64, so its left edge lies at 0.5 of the sheet, not at 0.
    EXPECT_EQ(nine.uvs[0], Vector2(0.5f, 0));
    EXPECT_EQ(nine.uvs[2], Vector2(0.5f + 4.0f / 64.0f, 8.0f / 64.0f));

    // The image still has the Sliced type, but without a sprite there is no border to keep, so
    // BuildMesh falls back to a single quad of six indices.
    engine::Object::DestroyImmediate(sprite);
    EXPECT_EQ(image->sprite(), nullptr);
    const ImageMesh plain = image->BuildMesh();
    EXPECT_EQ(plain.indices.size(), 6u);
    EXPECT_EQ(plain.uvs[0], Vector2(0, 0));
}

}  // namespace
