#pragma once
// A text in the world (floating numbers, labels among sprites), drawn in its object's xy plane
// and sorted with the other renderers.
//
// Sizes: fontSize is in font pixels (0 means the default, 13); characterSize scales the whole
// text, one font pixel being characterSize / 10 world units. The anchor places the text's box
// against the object's origin; the alignment lines up the lines within the box. Rich text
// (<color=#rrggbb>, <size=N>, <b>, <i>) is read when richText is on.
//
// The glyphs are laid out by the font module when the backend draws (DrawText); the bounds
// here are an estimate from the character count (0.6 em per Latin character, 1 em otherwise).

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                    MiddleRight, LowerLeft, LowerCenter, LowerRight)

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

    // The text without rich-text tags when richText is on.
    std::string visibleText() const;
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
    // Width and height of the text's box in local units.
    Vector2 EstimatedSize() const;
    Vector2 AnchorFraction() const;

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
