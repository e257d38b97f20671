#include "engine/render/TextMesh.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 8> kTagStarts = {"<color=", "</color>", "<size=", "</size>",
                                                        "<b>",     "</b>",     "<i>",    "</i>"};

// The length of the known tag that starts at `at`, or 0.
std::size_t TagLengthAt(std::string_view text, std::size_t at) {
    for (std::string_view start : kTagStarts) {
        if (text.substr(at, start.size()) != start) continue;
        if (start.back() == '>') return start.size();
        const std::size_t close = text.find('>', at + start.size());
        return close == std::string_view::npos ? 0 : close - at + 1;
    }
    return 0;
}

}  // namespace

std::string TextMesh::visibleText() const {
    if (!richText_) return text_;
    std::string visible;
    for (std::size_t at = 0; at < text_.size();) {
        if (const std::size_t tag = TagLengthAt(text_, at)) {
            at += tag;
        } else {
            visible += text_[at++];
        }
    }
    return visible;
}

Vector2 TextMesh::EstimatedSize() const {
    const std::string visible = visibleText();
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (std::size_t at = 0; at < visible.size(); ++at) {
        const auto byte = static_cast<unsigned char>(visible[at]);
        if (byte == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        } else if (byte < 0x80) {
            line += 0.6f;
        } else if (byte >= 0xC0) {
            line += 1.0f;  // the lead byte of a wide character; continuation bytes add nothing
        }
    }
    widest = std::max(widest, line);
    const float unitsPerEm = static_cast<float>(effectiveFontSize()) * characterSize_ * 0.1f;
    return {widest * unitsPerEm, static_cast<float>(lines) * lineSpacing_ * unitsPerEm};
}

Vector2 TextMesh::AnchorFraction() const {
    const int index = static_cast<int>(anchor_);
    // Columns left, centre, right; rows upper, middle, lower.
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

Bounds TextMesh::bounds() const {
    const Vector2 size = EstimatedSize();
    const Vector2 anchor = AnchorFraction();
    const Vector3 center((0.5f - anchor.x) * size.x, (0.5f - anchor.y) * size.y, 0.0f);
    return TransformBounds(transform()->localToWorldMatrix(), {center, {size.x, size.y, 0.0f}});
}

void TextMesh::AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const {
    if (text_.empty()) return;
    DrawItem item = StartItem(DrawKind::Text, view, bounds().center);
    Color tint = color_;
    if (const Material* shading = SlotMaterial(0)) tint = tint * shading->color();
    item.text.text = text_;
    item.text.richText = richText_;
    item.text.fontSize = effectiveFontSize();
    item.text.unitsPerPixel = characterSize_ * 0.1f;
    item.text.anchor = AnchorFraction();
    item.text.alignment = static_cast<int>(alignment_) - 1;
    item.text.lineSpacing = lineSpacing_;
    item.text.color = tint;
    item.text.localToWorld = transform()->localToWorldMatrix();
    item.text.boxSize = EstimatedSize();
    out.push_back(std::move(item));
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
