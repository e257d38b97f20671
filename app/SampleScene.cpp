/*
 * Builds a demonstration scene in code, with no content files for its pictures, cube or animation.
 * LoadScene makes a SampleAssets and passes it to BuildSample, whose helpers store each texture,
 * sprite, material and mesh in it and give plain pointers to the components. The materials and
 * meshes are freed with that object, so the caller must hold the returned pointer for as long as
 * the scene is in use. Two small behaviours and an animator clip then move things from frame to
 * frame.
 */
#include "app/SampleScene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sample {

using engine::Color;
using engine::GameObject;
using engine::Mathf;
using engine::Vector3;

// Keeps what the scene's components point at. Materials and meshes are owned outright through
// unique_ptr, so they must outlive the renderers and mesh filters that use them.
class SampleAssets {
public:
    std::vector<engine::Ref<engine::Texture2D>> textures;  // owned by Resources
    std::vector<engine::Ref<engine::Sprite>> sprites;
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    std::shared_ptr<engine::AnimatorController> controller;
};

namespace {

// Turns its object at a steady rate, in degrees per second about each axis.
class Spinner final : public engine::MonoBehaviour {
public:
    Vector3 degreesPerSecond{15.0f, 40.0f, 0.0f};

protected:
    // Scaling by the frame's time keeps the speed the same at any frame rate: at 60 frames a
    // second, 40 degrees per second is about 0.67 degrees a frame.
    void Update() override { transform()->Rotate(degreesPerSecond * engine::Time::deltaTime()); }
};

// Fills and empties its sprite's cut-off material, on the renderer's own copy.
class FillPulse final : public engine::MonoBehaviour {
protected:
    void Update() override {
        // The object must carry a SpriteRenderer, since the result is used unchecked; BuildSample
        // adds one before it adds this behaviour.
        auto* renderer = GetComponent<engine::SpriteRenderer>();
        // The value climbs from 0 to 1 in two seconds and falls back in the next two. At 3 s the
        // input is 1.5, which gives 0.5 on the way down.
        const float cutoff = Mathf::PingPong(engine::Time::time() * 0.5f, 1.0f);
        if (engine::Material* own = renderer->material()) own->SetFloat("_Cutoff", cutoff);
    }
};

// A size × size picture from `shade`, which gets the pixel centre in [0, 1]², y up.
engine::Texture2D* MakeTexture(SampleAssets& assets, const std::string& name, int size,
                               const std::function<Color(float, float)>& shade) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(size * size));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size);
            // Rows are stored from the top while y grows upward, hence the flip. With size 64, row
            // 0 gets y of about 0.992 and row 63 about 0.008.
            const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(size);
            pixels[static_cast<std::size_t>(row * size + column)] = engine::Color32(shade(x, y));
        }
    }
    assets.textures.push_back(engine::Texture2D::Create(name, size, size, std::move(pixels)));
    return assets.textures.back().get();
}

engine::Sprite* MakeSprite(SampleAssets& assets, engine::Texture2D* texture, float unitsAcross) {
    // The width serves for both sides of the sprite's rectangle, so the texture must be square, as
    // those of MakeTexture are. The last argument to Create is pixels per unit: a 128-pixel badge
    // asked to be 1.6 units across gets 80.
    const auto size = static_cast<float>(texture->width());
    assets.sprites.push_back(
        engine::Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, size / unitsAcross));
    return assets.sprites.back().get();
}

engine::Material* MakeMaterial(SampleAssets& assets, std::string_view shader, std::string name) {
    assets.materials.push_back(engine::Material::Create(shader, std::move(name)));
    return assets.materials.back().get();
}

// A unit cube around the origin, four vertices per face so each face keeps its own normal.
engine::Mesh* MakeCube(SampleAssets& assets) {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (Vector3 normal : {Vector3::back, Vector3::forward, Vector3::left, Vector3::right,
                           Vector3::up, Vector3::down}) {
        // Corners wound clockwise as seen from outside: across = u, upward = u × n.
        const Vector3 across = Mathf::Abs(normal.y) > 0.5f ? Vector3::right : Vector3::Cross(normal, Vector3::up);
        // For the back face (0, 0, -1) across is +x and upward is +y. The top and bottom faces
        // take right as across because the cross product of up with a parallel normal is zero.
        const Vector3 upward = Vector3::Cross(across, normal);
        // Taken before the face's corners are added, so it is the index of the first of them: 0,
        // 4, 8 and so on.
        const int first = static_cast<int>(vertices.size());
        for (Vector3 corner : {-across - upward, -across + upward, across + upward, across - upward}) {
            // Each component of the sum is 1 or -1, and halving puts the corner at 0.5 or -0.5.
            // The back face starts at (-0.5, -0.5, -0.5).
            vertices.push_back((normal + corner) * 0.5f);
            normals.push_back(normal);
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The third face, with first
        // at 8, adds 8, 9, 10 and 8, 10, 11; the whole cube has 24 vertices and 36 indices.
        for (int offset : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + offset);
    }
    assets.meshes.push_back(engine::Mesh::Create("cube"));
    engine::Mesh* cube = assets.meshes.back().get();
    cube->SetVertices(std::move(vertices));
    cube->SetNormals(std::move(normals));
    cube->SetTriangles(std::move(triangles));
    return cube;
}

GameObject* Place(const char* name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
}

// A gem that bobs up and down and glows brighter at the top, driven by an animator clip.
void AddAnimatedGem(SampleAssets& assets) {
    engine::Texture2D* gem = MakeTexture(assets, "gem", 64, [](float x, float y) {
        // Adding the two distances from the centre makes the outline a diamond: the middle has
        // reach 0 and is opaque, while a corner of the picture comes near 1 and is transparent.
        const float reach = Mathf::Abs(x - 0.5f) + Mathf::Abs(y - 0.5f);
        return Color(0.4f + 0.6f * y, 0.9f, 1.0f, reach < 0.5f ? 1.0f : 0.0f);
    });
    GameObject* object = Place("Gem", {-1.8f, -2.4f, 0});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(MakeSprite(assets, gem, 0.7f));
    auto bob = std::make_shared<engine::AnimationClip>("bob");
    bob->SetLength(1.0f);
    // The clip runs forward for one second and backward for the next, so a full bob takes two
    // seconds and has no jump at its end.
    bob->SetWrapMode(engine::WrapMode::PingPong);
    // The curve holds absolute heights, from -2.6 to -1.6, not offsets, so it replaces the -2.4
    // the gem was placed at.
    bob->SetCurve("", engine::AnimatedProperty::LocalPositionY,
                  engine::AnimationCurve::EaseInOut(0.0f, -2.6f, 1.0f, -1.6f));
    // Red rises from half to full over the same second as the height, which ties the glow to the
    // top of the bob.
    bob->SetCurve("", engine::AnimatedProperty::ColorR,
                  engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f));
    assets.controller = std::make_shared<engine::AnimatorController>("Gem");
    assets.controller->AddClip(bob);
    object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(assets.controller);
}

// A screen-space canvas under a portrait scaler with a sliced panel and a rich text on it.
void AddCanvas(SampleAssets& assets) {
    GameObject* root = GameObject::Create("Canvas");
    auto* canvasRect = root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes and positions below are in units of this 1080 by 1920 reference, not in screen pixels.
    scaler->SetReferenceResolution({1080, 1920});

    engine::Texture2D* panelPixels = MakeTexture(assets, "panel", 48, [](float x, float y) {
        const bool rim = x < 0.08f || x > 0.92f || y < 0.08f || y > 0.92f;
        return rim ? Color(0.55f, 0.65f, 0.95f, 1.0f) : Color(0.15f, 0.2f, 0.35f, 1.0f);
    });
    GameObject* panel = GameObject::Create("Panel");
    auto* panelRect = panel->AddComponent<engine::RectTransform>();
    panelRect->SetParent(canvasRect, false);
    // Anchors and pivot all sit at the bottom centre, so the position is measured from the
    // canvas's lower edge: the panel covers heights 60 to 280 and reaches 450 to either side of
    // the middle.
    panelRect->SetAnchorMin({0.5f, 0.0f});
    panelRect->SetAnchorMax({0.5f, 0.0f});
    panelRect->SetPivot({0.5f, 0.0f});
    panelRect->SetAnchoredPosition({0, 60});
    panelRect->SetSizeDelta({900, 220});
    auto* image = panel->AddComponent<engine::Image>();
    // The drawn rim is 4 of the 48 pixels thick (columns 0 to 3 and 44 to 47), so it lies inside
    // the 8-pixel border, and slicing keeps its thickness when the panel grows to 900 by 220.
    image->SetSprite(engine::SpriteFrame{panelPixels, {48, 48}, {0, 0, 1, 1}, {8, 8, 8, 8}, 100});
    image->SetType(engine::ImageType::Sliced);

    GameObject* label = GameObject::Create("Label");
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->SetParent(panelRect, false);
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    // With the anchors at the panel's corners the size is relative to the panel: 900 - 60 by 220 -
    // 40 leaves the text 840 by 180.
    labelRect->SetSizeDelta({-60, -40});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("<color=#ffcc00>金币</color> <size=64>1,234</size>\n<color=#88ddff>画布上的富文本</color>");
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void BuildSample(SampleAssets& assets) {
    GameObject* cameraObject = Place("Main Camera", {0, 0, -10});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // This is half the visible height, so the camera shows y from -5 to 5; the title at 4.3 and
    // the fountain at -3.6 are placed to fit.
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor({0.08f, 0.1f, 0.18f, 1.0f});

    // A round badge: a warm disc with a soft rim.
    engine::Texture2D* badge = MakeTexture(assets, "badge", 128, [](float x, float y) {
        const float distance = Mathf::Sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f)) * 2.0f;
        // The distance is 1 where the disc touches the picture's sides. The badge is opaque up to
        // 11/12 of that, about 0.92, then fades to nothing at 1; the corners lie beyond 1 and are
        // clamped to 0.
        const float edge = Mathf::Clamp01((1.0f - distance) * 12.0f);
        return Color(1.0f, 0.55f + 0.3f * y, 0.2f, edge);
    });
    Place("Badge", {-1.2f, 2.6f, 0})
        ->AddComponent<engine::SpriteRenderer>()
        ->SetSprite(MakeSprite(assets, badge, 1.6f));

    // A bar that fills and empties through the cut-off shader.
    engine::Texture2D* bar = MakeTexture(assets, "bar", 64, [](float, float y) {
        return Color(0.3f, 0.85f, 0.4f + 0.4f * y, 1.0f);
    });
    GameObject* fill = Place("Fill", {1.4f, 2.6f, 0});
    auto* fillRenderer = fill->AddComponent<engine::SpriteRenderer>();
    fillRenderer->SetSprite(MakeSprite(assets, bar, 1.6f));
    // FillPulse changes the renderer's own copy, so the cut-off of this shared material stays as
    // it was made.
    fillRenderer->SetSharedMaterial(MakeMaterial(assets, "sprite-cutoff", "fill"));
    fill->AddComponent<FillPulse>();

    // A lit cube that turns, in light from above and a warm point light with its glow.
    engine::Material* lit = MakeMaterial(assets, "lit-fog", "cube");
    lit->SetColor({0.55f, 0.7f, 1.0f, 1.0f});
    GameObject* cube = Place("Cube", {0, -0.2f, 0});
    cube->transform()->SetLocalScale({1.8f, 1.8f, 1.8f});
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(MakeCube(assets));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lit);
    cube->AddComponent<Spinner>();
    GameObject* sun = Place("Sun", {0, 5, -5});
    sun->transform()->SetEulerAngles({50, 20, 0});
    auto* sunLight = sun->AddComponent<engine::Light>();
    sunLight->SetType(engine::LightType::Directional);
    sunLight->SetIntensity(0.8f);
    auto* lamp = Place("Lamp", {1.6f, 0.6f, -1.5f})->AddComponent<engine::Light>();
    lamp->SetColor({1.0f, 0.6f, 0.2f, 1.0f});
    lamp->SetRange(3.0f);
    lamp->SetIntensity(1.2f);

    // A fountain of sparks.
    GameObject* fountain = Place("Fountain", {0, -3.6f, 0});
    // The object stays inactive until its particle settings and rotation are in place, so the
    // system does not start on its defaults.
    fountain->SetActive(false);
    auto* sparks = fountain->AddComponent<engine::ParticleSystem>();
    sparks->main().startLifetime = engine::MinMaxCurve(0.8f, 1.6f);
    sparks->main().startSpeed = engine::MinMaxCurve(1.5f, 3.0f);
    sparks->main().startSize = engine::MinMaxCurve(0.12f, 0.3f);
    sparks->main().startColor = engine::MinMaxGradient(Color(1, 0.9f, 0.3f), Color(1, 0.4f, 0.8f));
    sparks->main().gravityModifier = 0.3f;
    // With lifetimes of 0.8 to 1.6 s, 40 sparks a second keep roughly 32 to 64 alive at a time.
    sparks->emission().rateOverTime = 40.0f;
    sparks->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    sparks->shape().radius = 0.2f;
    fountain->transform()->SetEulerAngles({-90, 0, 0});  // the cone's +z points up
    fountain->SetActive(true);

    // A world text (drawn as a placeholder box until glyphs are laid out).
    auto* title = Place("Title", {0, 4.3f, 0})->AddComponent<engine::TextMesh>();
    title->SetText("ChargeForge <color=#ffcc00>样例</color>");
    title->SetAnchor(engine::TextAnchor::MiddleCenter);
    title->SetAlignment(engine::TextAlignment::Center);
    title->SetFontSize(40);
    title->SetCharacterSize(0.1f);
    title->SetSortingOrder(10);

    AddAnimatedGem(assets);
    AddCanvas(assets);
}

}  // namespace

std::shared_ptr<SampleAssets> LoadScene(std::string_view name) {
    // An unknown name returns null before anything is created, so the current scene gains no
    // objects.
    if (name != "Sample") {
        engine::Debug::LogError("Unknown scene \"" + std::string(name) + "\"; there is: Sample");
        return nullptr;
    }
    auto assets = std::make_shared<SampleAssets>();
    BuildSample(*assets);
    return assets;
}

}  // namespace sample
