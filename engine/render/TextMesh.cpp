/*
 * Lays a text out in font pixels, places its box about the object's origin and emits a draw item
 * for each laid-out run. bounds and AppendDrawItems both go through Layout and Box, so the
 * reported box matches where the runs are placed. Nothing is cached, so a changed setting shows at
 * the next call. Pixels become world units only through unitsPerPixel, at the last step.
 */
#include "engine/render/TextMesh.h"

#include "engine/font/FontLibrary.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::string TextMesh::visibleText() const {
    return richText_ ? RichText::StripTags(text_) : text_;
}

TextLayoutResult TextMesh::Layout() const {
    const TextStyle base{color_, effectiveFontSize(), false, false};
    TextLayoutSettings settings;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing_;
    settings.emptyLineSize = effectiveFontSize();
    return TextLayout::Layout(
        richText_ ? RichText::Parse(text_, base) : RichText::Plain(text_, base), settings,
        FontLibrary::Shared());
}

Rect TextMesh::Box(const TextLayoutResult& layout) const {
    // Relies on TextAnchor counting row by row from the upper left. Index 5 gives column 1 and
    // rowFromTop 0.5, so a layout of 100 by 20 gets its corner at (-100, -10): right edge on the
    // origin, centred in height.
    const int index = static_cast<int>(anchor_);
    // Columns left, centre, right; rows upper, middle, lower.
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float rowFromTop = static_cast<float>(index / 3) * 0.5f;
    return {-column * layout.width, -(1.0f - rowFromTop) * layout.height, layout.width,
            layout.height};
}

Bounds TextMesh::bounds() const {
    const Rect box = Box(Layout());
    const float scale = unitsPerPixel();
    const Bounds local({box.center().x * scale, box.center().y * scale, 0.0f},
                       {box.width * scale, box.height * scale, 0.0f});
    return TransformBounds(transform()->localToWorldMatrix(), local);
}

void TextMesh::AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const {
    if (text_.empty()) return;
    const TextLayoutResult layout = Layout();
    const Rect box = Box(layout);
    const float alignment = static_cast<float>(static_cast<int>(alignment_)) * 0.5f;
    const Color tint = SlotMaterial(0) ? SlotMaterial(0)->color() : Color::white;
    const float scale = unitsPerPixel();
    // The scale stands on the right, so it acts first: run positions stay in font pixels up to
    // here.
    const Matrix4x4 toWorld =
        transform()->localToWorldMatrix() * Matrix4x4::Scale({scale, scale, scale});
    const Vector3 center = bounds().center;
    for (const LaidOutLine& line : layout.lines) {
        const float left = box.xMin() + (box.width - line.width) * alignment;
        for (const LaidOutRun& run : line.runs) {
            DrawItem item = StartItem(DrawKind::Text, view, center);
            TextStyle style = run.style;
            style.color = style.color * tint;
            // top counts downwards while y points up, hence the subtraction.
            item.text = {run.text, style, {left + run.x, box.yMax() - line.top, 0.0f}, toWorld};
            out.push_back(std::move(item));
        }
    }
}

void TextMesh::DescribeMoreFields(FieldListBuilder<TextMesh>& fields) {
    fields.Add<&TextMesh::text_>("text");
    fields.Add<&TextMesh::richText_>("richText");
    fields.Add<&TextMesh::fontSize_>("fontSize");
    fields.Add<&TextMesh::characterSize_>("characterSize");
    fields.Add<&TextMesh::lineSpacing_>("lineSpacing");
    fields.Add<&TextMesh::color_>("color");
    fields.Add<&TextMesh::anchor_>("anchor");
    fields.Add<&TextMesh::alignment_>("alignment");
}

}  // namespace engine

CF_REFLECT(engine::TextMesh);
