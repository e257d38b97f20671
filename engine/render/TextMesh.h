#pragma once
// A text in the world (floating numbers, labels among sprites), drawn in its object's xy plane
// and sorted with the other renderers.
//
// Sizes: fontSize is in font pixels (0 means the default, 13); characterSize scales the whole
// text, one font pixel being characterSize / 10 world units. The anchor places the text's box
// against the object's origin; the alignment lines up the lines within the box. Rich text
// (RichText.h) is read when richText is on. Lines break only at "\n". Layout and bounds use the
// font module's metrics (FontLibrary.h), so they are exact wherever the font is installed.

#include <string>

#include "engine/font/TextAnchor.h"
#include "engine/font/TextLayout.h"
#include "engine/render/Renderer.h"

namespace engine {

// How lines shorter than the box line up.
enum class TextAlignment { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlignment, Left, Center, Right)

class TextMesh final : public Renderer {
public:
    static constexpr int kDefaultFontSize = 13;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    // The text without the rich-text tags that apply, when richText is on.
    std::string visibleText() const;
    TextLayoutResult Layout() const;
    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    TextMesh() = default;

    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(TextMesh, (Renderer), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<TextMesh>& fields);

private:
    int effectiveFontSize() const { return fontSize_ == 0 ? kDefaultFontSize : fontSize_; }
    float unitsPerPixel() const { return characterSize_ * 0.1f; }
    // The box's bottom-left corner and size, in font pixels from the object's origin.
    Rect Box(const TextLayoutResult& layout) const;

    std::string text_;
    bool richText_ = true;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    Color color_ = Color::white;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace engine
