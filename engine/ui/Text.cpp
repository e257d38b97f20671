/*
 * Lays out a text and turns its lines into draw items for a canvas. Drawing and both preferred
 * sizes go through LayoutAt(), which keeps one result and compares its inputs on each call, so a
 * changed field is noticed without being announced. Changing the text or the font size also marks
 * the surrounding layout for rebuilding, since the preferred sizes may differ. Alignment is
 * applied only while draw items are made.
 */
#include "engine/ui/Text.h"

#include "engine/font/FontLibrary.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

namespace {

// The anchor's column and row as fractions: left 0, centre 0.5, right 1; upper 0 ... lower 1.
float Column(TextAnchor anchor) {
    // Relies on TextAnchor being numbered row by row, three to a row: value 5 gives column 1.0
    // here and row 0.5 below.
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
float Row(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again, even every frame, causes no rebuild.
    if (text == text_) return;
    text_ = std::move(text);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetFontSize(int size) {
    // A refused size leaves the old one in place and marks nothing.
    if (size < 1) {
        Debug::LogError("Text on " + name() + ": a font size must be 1 or more");
        return;
    }
    if (size == fontSize_) return;
    fontSize_ = size;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

namespace {

std::vector<TextRun> RunsOf(const std::string& text, const TextStyle& base, bool richText) {
    return richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
}

}  // namespace

std::vector<TextRun> Text::Runs() const {
    return RunsOf(text_, {colorForRendering(), fontSize_, false, false}, supportRichText_);
}

TextLayoutResult Text::LayoutAt(bool wrap, float width) const {
    TextLayoutSettings settings;
    settings.wrap = wrap;
    settings.width = width;
    settings.lineSpacing = lineSpacing_;
    settings.emptyLineSize = fontSize_;
    const TextStyle base{colorForRendering(), fontSize_, false, false};
    // The base style includes the colour, so a new colour lays the text out again: the runs carry
    // their style into the draw items. Alignment and vertical overflow aren't compared because the
    // layout doesn't use them.
    if (!laidOut_ || laidOut_->text != text_ || !(laidOut_->base == base) ||
        laidOut_->richText != supportRichText_ || !(laidOut_->settings == settings)) {
        laidOut_ = LaidOut{text_, base, supportRichText_, settings,
                           TextLayout::Layout(RunsOf(text_, base, supportRichText_), settings,
                                              FontLibrary::Shared())};
    }
    // Returned by value, so a caller's lines outlive a later call that replaces the kept ones.
    return laidOut_->result;
}

TextLayoutResult Text::Layout() const {
    const RectTransform* rect = rectTransform();
    // Without a rectangle there is no width to break at, so the lines run on.
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rect;
    return LayoutAt(wrap, rect ? rect->rect().width : 0.0f);
}

float Text::preferredWidth() const {
    // Ignores the wrap mode, and takes the place of a kept wrapped layout, which the next Layout()
    // has to work out again.
    return LayoutAt(false, 0.0f).width;
}

float Text::preferredHeight() const {
    return Layout().height;
}

void Text::AppendDrawItems(std::vector<UiDrawItem>& out) const {
    const RectTransform* rectTransform = this->rectTransform();
    const Rect box = rectTransform ? rectTransform->rect() : Rect();
    const TextLayoutResult layout = Layout();
    // A block 40 high in a box 100 high with its top at 50 starts at 50 - 60 * 0.5 = 20 for a
    // middle row. A block taller than the box makes the free space negative and then sticks out
    // evenly on both sides.
    const float blockTop = box.yMax() - (box.height - layout.height) * Row(alignment_);
    const Matrix4x4 toWorld = CanvasPassCache::LocalToWorld(*transform());
    for (const LaidOutLine& line : layout.lines) {
        // Each line is placed by its own width: one 50 wide in a box 200 wide from -100 starts at
        // 50 when aligned right, and ends at the box's edge.
        const float left = box.xMin() + (box.width - line.width) * Column(alignment_);
        for (const LaidOutRun& run : line.runs) {
            UiDrawItem item;
            item.kind = UiDrawKind::TextRun;
            item.source = this;
            item.text = run.text;
            item.style = run.style;
            // y grows upward while line.top counts down from the block's top, hence the
            // subtraction.
            item.origin = {left + run.x, blockTop - line.top, 0.0f};
            item.ascent = line.ascent;
            item.lineHeight = line.height;
            item.localToWorld = toWorld;
            out.push_back(std::move(item));
        }
    }
}

void Text::DescribeMoreFields(FieldListBuilder<Text>& fields) {
    fields.Add<&Text::text_>("text");
    fields.Add<&Text::fontSize_>("fontSize");
    fields.Add<&Text::supportRichText_>("supportRichText");
    fields.Add<&Text::alignment_>("alignment");
    fields.Add<&Text::horizontalOverflow_>("horizontalOverflow");
    fields.Add<&Text::verticalOverflow_>("verticalOverflow");
    fields.Add<&Text::lineSpacing_>("lineSpacing");
}

}  // namespace engine

CF_REFLECT(engine::Text);
