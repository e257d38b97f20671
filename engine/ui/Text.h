#pragma once
// A text drawn by a canvas: rich text (RichText.h) in the system's font (FontLibrary.h), laid
// out in the object's rectangle (TextLayout.h).
//
// Wrapping: with HorizontalWrapMode::Wrap lines break at the rectangle's width; with Overflow
// they run on. The vertical overflow setting is kept for the backend (Truncate clips lines that
// do not fit; Overflow draws them). alignment places the block of lines in the rectangle and
// each line within the block's width.
//
// preferredWidth is the width of the widest line without wrapping; preferredHeight the height
// of the lines as they wrap at the rectangle's current width (or without wrapping under
// Overflow).

#include <optional>
#include <string>

#include "engine/font/TextAnchor.h"
#include "engine/font/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
BOOST_DESCRIBE_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
BOOST_DESCRIBE_ENUM(VerticalWrapMode, Truncate, Overflow)

class Text : public Graphic {
public:
    Text() = default;

    const std::string& text() const { return text_; }
    // A change marks the layout for rebuilding (LayoutRebuilder.h), as a font size change does.
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are refused with an error line.
    void SetFontSize(int size);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich) { supportRichText_ = rich; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    float preferredWidth() const;
    float preferredHeight() const;

    // The runs of the text in its colour and size.
    std::vector<TextRun> Runs() const;
    // The lines as drawn in the current rectangle.
    TextLayoutResult Layout() const;

    void AppendDrawItems(std::vector<UiDrawItem>& out) const override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Text>& fields);

private:
    // What the last layout was made from, and what it gave.
    struct LaidOut {
        std::string text;
        TextStyle base;
        bool richText = true;
        TextLayoutSettings settings;
        TextLayoutResult result;
    };

    TextLayoutResult LayoutAt(bool wrap, float width) const;

    std::string text_;
    int fontSize_ = 14;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    // A text is laid out again every frame it is drawn, mostly from the same inputs (the same
    // text, colour, size and width): those give the kept lines. Not stored.
    mutable std::optional<LaidOut> laidOut_;
};

}  // namespace engine
