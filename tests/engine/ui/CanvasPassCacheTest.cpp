// The canvas passes keep what their graphics ask of the tree above them (rectangles, matrices,
// canvases, groups' alpha, masks' clips) for the length of a pass: what they draw must be, bit
// for bit, what fresh reads give, and nothing may be kept for another projection or past the pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/CanvasPasses.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/masks/Clipper.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// What a drawn item shows, as numbers: its source, vertices, text placement and clip.
struct Drawn {
    std::string source;
    std::vector<float> numbers;
    // Floats are compared exactly, with no tolerance, and the lists must also have the same
    // length.
    bool operator==(const Drawn&) const = default;
};

// The order of the sixteen numbers doesn't matter in itself, but both readers must go through this
// one helper so that equal matrices give equal lists.
void AddMatrix(std::vector<float>& numbers, const engine::Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) numbers.push_back(m(row, column));
    }
}

void AddColor(std::vector<float>& numbers, engine::Color color) {
    numbers.insert(numbers.end(), {color.r, color.g, color.b, color.a});
}

// A template because it takes the vertices of both the passes' DrawItem and the canvas's own
// UiDrawItem. Each vertex adds nine numbers: position, uv and colour.
template <typename Vertex>
void AddVertices(std::vector<float>& numbers, const std::vector<Vertex>& vertices) {
    for (const Vertex& vertex : vertices) {
        numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.position.z,
                                       vertex.uv.x, vertex.uv.y});
        AddColor(numbers, vertex.color);
    }
}

// No clip adds nothing, so an unclipped item is four numbers shorter than the same item clipped
// and the two can't compare equal.
void AddClip(std::vector<float>& numbers, const std::optional<Rect>& clip) {
    if (clip) numbers.insert(numbers.end(), {clip->x, clip->y, clip->width, clip->height});
}

// A screen-space-camera canvas in a tilted perspective camera's view and an overlay canvas over
// it, with what makes the reads above a graphic worth keeping: a turned and scaled panel, groups
// that multiply (one that ignores its parents), a RectMask2D and a Mask nested, rich text.
class CanvasPassCacheTest : public testing_support::UiFixture {
protected:
    // The tree is Panel > View > Content, which holds Label and Window > Inner > Core. Each level
    // adds something that the graphics below must take into account, so Core at the bottom depends
    // on the turned panel, both masks and the group on Inner.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({1, 6, -10});
        eye->transform()->SetRotation(engine::Quaternion::Euler(25, -8, 3));
        auto* camera = eye->AddComponent<engine::Camera>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(7.0f);

        RectTransform* panel = AddBox("Panel", {-60, 140}, {700, 900});
        panel->SetLocalRotation(engine::Quaternion::Euler(0, 0, 10));
        panel->SetLocalScale({0.9f, 0.95f, 1.0f});
        panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.7f);
        RectTransform* view = AddBox("View", {20, -30}, {520, 600}, panel);
        view->gameObject()->AddComponent<engine::RectMask2D>();
        RectTransform* content = AddBox("Content", {-40, 120}, {600, 500}, view);
        // Multiplies with Panel's group: what lies under Content, such as Label, is drawn at 0.7 *
        // 0.6 = 0.42.
        content->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
        RectTransform* label = AddPanel("Label", content);
        label->SetSizeDelta({420, 120});
        label->gameObject()->AddComponent<engine::Text>()->SetText(
            "Ruby <color=#ffcc00>gold</color>\n样例");
        RectTransform* window = AddBox("Window", {60, -160}, {300, 260}, content);
        // The mask still clips Inner and Core, but its own image is not drawn. FreshItems has to
        // leave that image out as well.
        window->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        RectTransform* inner = AddBox("Inner", {90, 40}, {260, 240}, window);
        auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
        own->SetAlpha(0.45f);
        // Starts the alpha anew, so Inner and Core are drawn at 0.45 and not at 0.42 * 0.45. An
        // alpha kept for Content must not leak into them.
        own->SetIgnoreParentGroups(true);
        AddBox("Core", {-30, 20}, {120, 140}, inner);

        GameObject* overlay = GameObject::Create("Overlay");
        overlayRect = overlay->AddComponent<RectTransform>();
        // A higher order than the fixture's canvas, so this canvas is drawn second and its pass is
        // the last one in the list.
        overlay->AddComponent<engine::Canvas>()->SetSortingOrder(2);
        RectTransform* badge = AddBox("Badge", {300, -700}, {180, 120}, overlayRect);
        badge->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.3f);
    }

    RectTransform* AddBox(const char* name, Vector2 center, Vector2 size,
                          RectTransform* parent = nullptr) {
        RectTransform* rect = AddPanel(name, parent);
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }

    // Flattens an item the passes produced. The numbers go in as vertices, then text origin,
    // matrix and colour, then clip; FreshItems writes the same sequence, and a change to one needs
    // the same change in the other.
    static Drawn Of(const engine::DrawItem& item) {
        Drawn drawn{item.source->name(), {}};
        AddVertices(drawn.numbers, item.vertices);
        if (item.kind == engine::DrawKind::Text) {
            drawn.numbers.insert(drawn.numbers.end(),
                                 {item.text.origin.x, item.text.origin.y, item.text.origin.z});
            AddMatrix(drawn.numbers, item.text.localToWorld);
            AddColor(drawn.numbers, item.text.style.color);
        }
        // The rectangle counts only when the item is marked as clipped; otherwise it is left out,
        // to match the empty optional that ClipInPicture gives for an unclipped graphic.
        AddClip(drawn.numbers, item.clipped ? std::optional<Rect>(item.clipRect) : std::nullopt);
        return drawn;
    }

    // The same items read afresh, with no cache: each canvas's items, the masks' clips for the
    // pass's projection, a hidden mask graphic left out.
    static std::vector<Drawn> FreshItems(const engine::DrawList& list) {
        // Pairs the i-th canvas in drawing order with the i-th pass, so the list may hold canvas
        // passes only. With a camera's pass in front, every canvas would be checked against the
        // wrong projection.
        std::vector<Drawn> fresh;
        const std::vector<const engine::Canvas*> canvases = engine::CanvasesInDrawOrder();
        EXPECT_EQ(canvases.size(), list.passes.size());
        // Bounded by both sizes: if they differ, the expectation above reports it and the loop
        // still stays inside both lists.
        for (std::size_t i = 0; i < canvases.size() && i < list.passes.size(); ++i) {
            const engine::DrawPass& pass = list.passes[i];
            for (const engine::UiDrawItem& item : engine::BuildCanvasDrawItems(*canvases[i])) {
                if (engine::Mask::HidesGraphic(*item.source)) continue;
                Drawn drawn{item.source->name(), {}};
                AddVertices(drawn.numbers, item.vertices);
                if (item.kind == engine::UiDrawKind::TextRun) {
                    drawn.numbers.insert(drawn.numbers.end(),
                                         {item.origin.x, item.origin.y, item.origin.z});
                    AddMatrix(drawn.numbers, item.localToWorld);
                    AddColor(drawn.numbers, item.style.color);
                }
                // The clip depends on where the masks land in the picture, so it is worked out
                // with the projection and viewport stored in the pass itself.
                AddClip(drawn.numbers, engine::Clipper::ClipInPicture(
                                           *item.source, pass.viewProjection, pass.viewport));
                fresh.push_back(std::move(drawn));
            }
        }
        return fresh;
    }

    static std::vector<Drawn> DrawnItems(const engine::DrawList& list) {
        std::vector<Drawn> drawn;
        for (const engine::DrawPass& pass : list.passes) {
            for (const engine::DrawItem& item : pass.items) drawn.push_back(Of(item));
        }
        return drawn;
    }

    // The path starts at the root object and must lead to an existing one, since the result is
    // used without a check.
    const engine::Graphic* GraphicOf(const char* path) const {
        return GameObject::Find(path)->GetComponent<engine::Graphic>();
    }

    RectTransform* overlayRect = nullptr;
};

TEST_F(CanvasPassCacheTest, ThePassesDrawExactlyWhatFreshReadsGive) {
    // The list starts empty, so it holds the canvases' passes and nothing from the scene's camera.
    engine::DrawList list;
    engine::AppendCanvasPasses(list);
    const std::vector<Drawn> drawn = DrawnItems(list);
    // Panel, View, Content, Label's runs, Inner, Core (the Window's graphic hidden), Badge.
    ASSERT_GE(drawn.size(), 8u);
    // By now the passes are built, and the fresh side is read from the same unchanged tree, so any
    // difference comes from how the passes read it.
    EXPECT_EQ(drawn, FreshItems(list));
}

TEST_F(CanvasPassCacheTest, ClipsAreKeptOnlyForThePassesOwnProjection) {
    const engine::Graphic* core = GraphicOf("Canvas/Panel/View/Content/Window/Inner/Core");
    const Rect viewport(0, 0, 540, 960);
    // Canvas units go to screen pixels first, then to the projection's range; the matrices apply
    // from right to left.
    const engine::Matrix4x4 own =
        engine::Matrix4x4::Ortho(0, 540, 0, 960, -1e5f, 1e5f) * engine::CanvasToScreen(*canvas);
    const engine::Matrix4x4 other =
        engine::Matrix4x4::Translate({40, -25, 0}) * engine::Matrix4x4::Scale({1.5f, 1.5f, 1});
    const Rect half(0, 0, 270, 480);
    // The three answers are taken before any cache exists, to serve as the reference for the reads
    // below.
    const auto ownClip = engine::Clipper::ClipInPicture(*core, own, viewport);
    const auto otherClip = engine::Clipper::ClipInPicture(*core, other * own, viewport);
    const auto halfClip = engine::Clipper::ClipInPicture(*core, own, half);
    ASSERT_TRUE(ownClip && otherClip && halfClip);
    // The clips must really differ, or a cache that handed out the wrong one would go unnoticed.
    ASSERT_NE(*ownClip, *otherClip);
    ASSERT_NE(*ownClip, *halfClip);
    const engine::CanvasPassCache cache(own, viewport);
    EXPECT_EQ(engine::Clipper::ClipInPicture(*core, own, viewport), ownClip);
    // Asked right after the cache's own projection was read for the same graphic: the clip kept
    // from that read must not be returned here. The next line asks the same with only the viewport
    // changed.
    EXPECT_EQ(engine::Clipper::ClipInPicture(*core, other * own, viewport), otherClip);
    EXPECT_EQ(engine::Clipper::ClipInPicture(*core, own, half), halfClip);
    // A cache made for reads outside a pass keeps no clips at all.
    const engine::CanvasPassCache reads;
    // The cache for this very projection is still alive, but the newer one made for reads has
    // taken its place, so there is nothing to find.
    EXPECT_EQ(engine::CanvasPassCache::ForPass(own, viewport), nullptr);
}

TEST_F(CanvasPassCacheTest, NothingIsKeptPastTheCacheAndAnInnerCacheStandsInForItsLength) {
    GameObject* badge = GameObject::Find("Overlay/Badge");
    // The cast holds because AddBox created the badge with a RectTransform.
    auto* rect = static_cast<RectTransform*>(badge->transform());
    const engine::Matrix4x4 projection = engine::Matrix4x4::identity;
    const Rect viewport(0, 0, 540, 960);
    {
        // The caches work by scope: making one puts it in force, and leaving its block ends it.
        // They must therefore end in the reverse order of their making, which nested blocks
        // ensure.
        const engine::CanvasPassCache outer(projection, viewport);
        // These two reads give the outer cache an alpha and a rectangle to keep, which the reads
        // after the changes below must not see again.
        EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(badge), 0.3f);
        EXPECT_EQ(rect->rect().size(), Vector2(180, 120));
        {
            const engine::CanvasPassCache inner;
            EXPECT_EQ(engine::CanvasPassCache::ForPass(projection, viewport), nullptr);
        }
        // The inner cache has ended and the outer one is in force again, not lost.
        EXPECT_NE(engine::CanvasPassCache::ForPass(projection, viewport), nullptr);
    }
    EXPECT_EQ(engine::CanvasPassCache::ForPass(projection, viewport), nullptr);
    // The next reads, and the next pass, see what changed since.
    badge->GetComponent<CanvasGroup>()->SetAlpha(0.8f);
    // Both changes are made while no cache is alive.
    rect->SetSizeDelta({200, 50});
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(badge), 0.8f);
    EXPECT_EQ(rect->rect().size(), Vector2(200, 50));
    // Same projection and viewport as the outer cache had, so values carried over from it would
    // show here as 0.3 and 180 x 120.
    const engine::CanvasPassCache next(projection, viewport);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(badge), 0.8f);
    EXPECT_EQ(rect->rect().size(), Vector2(200, 50));
}

}  // namespace
