// Loading by resource path: the path rules, the lookup of a name's file, the cache, folders,
// Destroy refusals and unloading what nobody refers to.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/anim/ControllerAsset.h"
#include "engine/anim/CurveAsset.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::Ref;
using engine::Resources;
using engine::Sprite;
using engine::TextAsset;
using engine::Texture2D;

class ResourcesTest : public assets_testing::ResourceFolder {};

TEST_F(ResourcesTest, TextAssetHoldsTheFileAndTheSamePathGivesTheSameObject) {
    Write("Config/levels.json", "[1, 2]\n");
    // Load takes the path without an extension. The asset's name is the last part of that path,
    // and resourcePath() keeps the whole path, still without ".json".
    TextAsset* text = Resources::Load<TextAsset>("Config/levels");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "levels");
    EXPECT_EQ(text->text(), "[1, 2]\n");
    // Six characters of JSON plus the newline make seven bytes, so the final newline must survive
    // loading.
    ASSERT_EQ(text->bytes().size(), 7u);
    EXPECT_EQ(text->bytes()[0], '[');
    EXPECT_EQ(text->resourcePath(), "Config/levels");
    // This compares pointers, not contents: the second Load has to return the cached object, not
    // an equal copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/levels"), text);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(ResourcesTest, BinaryBytesArriveUnchanged) {
    // The explicit length of 5 matters because the first byte is zero: without it the string would
    // end there and be empty. The other bytes are ones that a text-mode read or a character
    // conversion could change.
    const std::string bytes("\x00\xff\r\n\x1a", 5);
    Write("Data/blob.bytes", bytes);
    TextAsset* blob = Resources::Load<TextAsset>("Data/blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->text(), bytes);
    // The unsigned literal also pins the element type: a signed char holding this byte would be -1
    // and compare unequal to 255.
    EXPECT_EQ(blob->bytes()[1], 0xffu);
}

TEST_F(ResourcesTest, ExistsAnswersWithoutALineAndLooksOnlyForTheKindsFiles) {
    Write("Config/levels.txt", "1");
    Write("Sprites/icon.sprite.json", "{}");
    // The link is made before its target exists, which a symbolic link allows. The target is
    // written on the next line, so the refusal below comes from where the link leads and not from
    // a missing file.
    Link("Config/escape.json", outside_ / "secret.json");
    Write(outside_, "secret.json", "{}");
    EXPECT_TRUE(Resources::Exists<TextAsset>("Config/levels"));
    EXPECT_FALSE(Resources::Exists<TextAsset>("Config/missing"));
    EXPECT_FALSE(Resources::Exists<Texture2D>("Config/levels"));  // no .png
    EXPECT_FALSE(Resources::Exists<Texture2D>("Sprites/icon"));   // only its side file
    // The root folder is itself named "assets", so this path would lead back to a file that
    // exists. It is false only because ".." is refused.
    EXPECT_FALSE(Resources::Exists<TextAsset>("../assets/Config/levels"));
    EXPECT_FALSE(Resources::Exists<TextAsset>("Config/escape"));
    // Load logs a line for a missing or refused path. Exists has to answer false for the same
    // paths in silence.
    EXPECT_TRUE(log_.errors().empty());
    // What Load finds is what Exists answered.
    EXPECT_NE(Resources::Load<TextAsset>("Config/levels"), nullptr);
}

// A loaded asset is answered from the store, as Load answers it, even once its file is gone;
// another kind at the same path is still looked for on disk.
TEST_F(ResourcesTest, ExistsAgreesWithLoadOnceAnAssetIsLoaded) {
    Write("Config/levels.txt", "1");
    ASSERT_NE(Resources::Load<TextAsset>("Config/levels"), nullptr);
    // With the file gone, a true answer can only come from the store.
    std::filesystem::remove(root_ / "Config/levels.txt");
    EXPECT_TRUE(Resources::Exists<TextAsset>("Config/levels"));
    EXPECT_NE(Resources::Load<TextAsset>("Config/levels"), nullptr);
    EXPECT_FALSE(Resources::Exists<Texture2D>("Config/levels"));
    // The loaded text was never put in a Ref, so this call frees it. The next Exists has to look
    // on disk again, where the file no longer is.
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::Exists<TextAsset>("Config/levels"));
    EXPECT_TRUE(log_.errors().empty());
}

// Since each file's content is its own extension, the loaded text tells which file was chosen.
struct LookupCase {
    std::vector<std::string> extensions;  // files present, each holding its own extension
    std::string expected;
};

class TextLookupOrder : public assets_testing::ResourceFolder,
                        public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TextLookupOrder, FirstExtensionInOrderWins) {
    for (const auto& extension : GetParam().extensions) Write("Text/x" + extension, extension);
    TextAsset* text = Resources::Load<TextAsset>("Text/x");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), GetParam().expected);
}

// Together the cases fix the order as .json, then .txt, then .bytes. In the first two the winner
// is not the file written first, so creation order cannot explain the result.
INSTANTIATE_TEST_SUITE_P(Resources, TextLookupOrder,
                         ::testing::Values(LookupCase{{".txt", ".json", ".bytes"}, ".json"},
                                           LookupCase{{".bytes", ".txt"}, ".txt"},
                                           LookupCase{{".bytes"}, ".bytes"}));

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
// Both path and error go through Expand before use.
struct PathCase {
    const char* label;
    std::string path;   // "<root>" stands for the resource root's absolute path
    std::string error;  // "" for a path that loads
};

class PathRules : public assets_testing::ResourceFolder,
                  public ::testing::WithParamInterface<PathCase> {
protected:
    // The base set-up has to come first because it fills in root_ and outside_. "Text/escape" and
    // "Text/inner" are both links to real files, one outside the root and one inside, so the cases
    // show that what counts is where a link ends, not that it is a link.
    void SetUp() override {
        ResourceFolder::SetUp();
        Write("Text/hello.txt", "hello");
        Write(outside_, "secret.txt", "secret");
        CopyImage("rgba4x2.png", "Images/pic.png");
        Link("Linked", outside_);
        Link("Text/escape.txt", outside_ / "secret.txt");
        Link("Text/inner.txt", root_ / "Text/hello.txt");
    }

    // Parameters are built before a test has a root, so the marker is replaced only here. With a
    // root of /tmp/t/assets, "<root>/Text/hello" becomes "/tmp/t/assets/Text/hello". Each search
    // restarts at the beginning, so the loop ends only because the root's path does not contain
    // the marker. The generic form uses "/" on every platform, which keeps the backslash rule out
    // of the "Absolute" case.
    std::string Expand(std::string text) const {
        const std::string marker = "<root>";
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
            text.replace(at, marker.size(), root_.generic_string());
        }
        return text;
    }
};

TEST_P(PathRules, EachPathLoadsOrIsRefusedWithOneLine) {
    const std::string path = Expand(GetParam().path);
    TextAsset* text = Resources::Load<TextAsset>(path);
    if (GetParam().error.empty()) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "hello");
        EXPECT_TRUE(log_.errors().empty());
    } else {
        EXPECT_EQ(text, nullptr);
        // Comparing the whole list also checks that a refusal logs exactly one line, with nothing
        // before or after it.
        EXPECT_EQ(log_.errors(), std::vector<std::string>{Expand(GetParam().error)});
    }
}

// Several refused paths would reach a real file if they were followed, such as
// "Text/../Text/hello", so the rule alone explains the null. "Images/pic" has a file of another
// kind and must give a different line from "Text/missing", which has none.
INSTANTIATE_TEST_SUITE_P(
    Resources, PathRules,
    ::testing::Values(
        PathCase{"Plain", "Text/hello", ""}, PathCase{"LinkInsideTheRoot", "Text/inner", ""},
        PathCase{"Empty", "", "Resources: refused an empty path"},
        PathCase{"ParentAtTheStart", "../outside/secret",
                 "Resources: refused \"../outside/secret\": \"..\" is not allowed"},
        PathCase{"ParentInTheMiddle", "Text/../Text/hello",
                 "Resources: refused \"Text/../Text/hello\": \"..\" is not allowed"},
        PathCase{"Absolute", "<root>/Text/hello",
                 "Resources: refused \"<root>/Text/hello\": absolute paths are not allowed"},
        PathCase{"FolderLinkOutOfTheRoot", "Linked/secret",
                 "Resources: refused \"Linked/secret\": it leads outside the resource root"},
        PathCase{"FileLinkOutOfTheRoot", "Text/escape",
                 "Resources: refused \"Text/escape\": it leads outside the resource root"},
        PathCase{"EmptyName", "Text//hello",
                 "Resources: refused \"Text//hello\": empty and \".\" names are not allowed"},
        PathCase{"TrailingSlash", "Text/hello/",
                 "Resources: refused \"Text/hello/\": empty and \".\" names are not allowed"},
        PathCase{"Dot", "./Text/hello",
                 "Resources: refused \"./Text/hello\": empty and \".\" names are not allowed"},
        PathCase{"Backslash", "Text\\hello",
                 "Resources: refused \"Text\\hello\": names are separated by \"/\", not \"\\\""},
        PathCase{"Missing", "Text/missing", "Resources: nothing at \"Text/missing\""},
        PathCase{"MissingFolder", "Nowhere/hello", "Resources: nothing at \"Nowhere/hello\""},
        PathCase{"OtherKind", "Images/pic", "Resources: \"Images/pic\" is not a TextAsset"}),
    [](const auto& info) { return std::string(info.param.label); });

// Each asset class registers its kind from its own folder; an asset reference of a class that
// forgot would load nothing.
TEST(AssetKinds, EveryAssetClassIsKnownByItsTypeAndNothingElseIs) {
    // The type is held by reference because std::type_info cannot be copied; typeid results live
    // until the program ends. Kinds are compared by address, so KindFor must return the very
    // object that the class's Kind() returns, or null for a type that is not an asset.
    struct Case {
        const std::type_info& type;
        const engine::AssetKind* kind;
    };
    const Case cases[] = {
        {typeid(TextAsset), &TextAsset::Kind()},
        {typeid(Texture2D), &Texture2D::Kind()},
        {typeid(Sprite), &Sprite::Kind()},
        {typeid(engine::CurveAsset), &engine::CurveAsset::Kind()},
        {typeid(engine::ControllerAsset), &engine::ControllerAsset::Kind()},
        {typeid(engine::Material), &engine::Material::Kind()},
        {typeid(engine::AudioClip), &engine::AudioClip::Kind()},
        {typeid(engine::Transform), nullptr},
        {typeid(int), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::KindFor(c.type), c.kind) << c.type.name();
}

TEST_F(ResourcesTest, NoRootIsAnError) {
    // This replaces the root that the fixture set, and TearDown clears the paths again, so later
    // tests are unaffected. The path loaded next is well formed, which leaves the missing root as
    // the only cause of the error.
    engine::Application::SetPaths({}, data_);
    EXPECT_EQ(Resources::Load<TextAsset>("Text/hello"), nullptr);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"Resources: no resource root is set"});
}

// Packaged resources and the desktop's data folder sit beside the root, whichever way it was given.
TEST_F(ResourcesTest, TheRootsParentIgnoresATrailingSeparator) {
    // For "/game/assets/" the standard parent_path() gives "/game/assets", because the part after
    // the last separator is empty. RootParent has to allow for that to give "/game" in both cases.
    for (const char* root : {"/game/assets", "/game/assets/"}) {
        engine::Application::SetPaths(root, data_);
        EXPECT_EQ(engine::AssetPath::RootParent(), std::filesystem::path("/game")) << root;
    }
}

TEST_F(ResourcesTest, FailuresAreNotRemembered) {
    // This first Load fails before the file exists. If the failure were cached, the second Load
    // would still return null.
    EXPECT_EQ(Resources::Load<TextAsset>("Late/file"), nullptr);
    Write("Late/file.txt", "here now");
    TextAsset* text = Resources::Load<TextAsset>("Late/file");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "here now");
}

TEST_F(ResourcesTest, LoadAllGivesTheFolderSortedByNameAndSkipsWhatIsNotOfTheType) {
    // "b" is written before "a" so that the sorted result differs from the order of creation. "c"
    // is valid JSON but no curve, "notes" has an extension that curves do not use, and "d" is a
    // good curve one folder down, which must not be picked up.
    Write("Curves/b.json", R"({"keys": [{"time": 0, "value": 2}]})");
    Write("Curves/a.json", R"({"keys": [{"time": 0, "value": 1}]})");
    Write("Curves/c.json", R"({"rows": []})");
    Write("Curves/notes.txt", "not json at all");
    Write("Curves/Sub/d.json", R"({"keys": [{"time": 0, "value": 4}]})");

    const auto curves = Resources::LoadAll<engine::CurveAsset>("Curves");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->name(), "a");
    EXPECT_EQ(curves[1]->name(), "b");
    EXPECT_EQ(curves[1]->Evaluate(0.0f), 2.0f);
    // LoadAll and Load share one cache, so the same path gives the same object through either.
    EXPECT_EQ(curves[0], Resources::Load<engine::CurveAsset>("Curves/a"));
    // Only "c" is reported, once by the curve reader and once by Resources. The text file and the
    // subfolder are passed over without a line.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"AnimationCurve: expected an object with a \"keys\" array",
                                        "Resources: \"Curves/c.json\" is not a curve"}));

    log_.clear();
    // A folder path may end in a slash, though Load refuses one on an asset path. As text,
    // "c.json" counts too, so the four are a, b, c and notes.
    const auto texts = Resources::LoadAll<TextAsset>("Curves/");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3]->name(), "notes");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(ResourcesTest, LoadAllOfTheRootAndOfBadFolders) {
    Write("top.txt", "top");
    Write(outside_, "secret.txt", "secret");
    Link("Linked", outside_);
    // Load refuses an empty path, but here it means the root itself. The single result shows that
    // the linked folder is not entered.
    const auto top = Resources::LoadAll<TextAsset>("");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->resourcePath(), "top");

    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Linked").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("../outside").empty());
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: no folder \"Missing\"",
                  "Resources: refused \"Linked\": it leads outside the resource root",
                  "Resources: refused \"../outside\": \"..\" is not allowed"}));
}

TEST_F(ResourcesTest, DestroyingALoadedAssetIsRefused) {
    Write("Text/kept.txt", "kept");
    TextAsset* text = Resources::Load<TextAsset>("Text/kept");
    engine::Object::Destroy(text);
    // Destruction normally takes effect at the end of a frame, so a frame is run before checking
    // that the asset is still there.
    Step();
    EXPECT_EQ(log_.errors(), std::vector<std::string>{
                                 "Cannot destroy the asset \"Text/kept\": loaded assets are shared "
                                 "(Resources::UnloadUnusedAssets frees those nobody refers to)"});
    EXPECT_EQ(Resources::Load<TextAsset>("Text/kept"), text);
    EXPECT_EQ(text->text(), "kept");
    EXPECT_FALSE(text->IsDestroyPending());
}

// A weak_ptr to an object's cell is not a holder (Refs hold the cell strongly): it expires when
// the object is freed, without keeping it.
std::weak_ptr<engine::ObjectCell> Probe(const engine::Object* object) {
    return object->cell();
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesWhatNoRefNames) {
    Write("Text/held.txt", "held");
    Write("Text/loose.txt", "loose");
    Ref<TextAsset> held = Resources::Load<TextAsset>("Text/held");
    // The loaded pointer goes straight into Probe, so no Ref to this text is left. "held" differs
    // only in being kept in a Ref.
    const auto loose = Probe(Resources::Load<TextAsset>("Text/loose"));

    Resources::UnloadUnusedAssets();
    ASSERT_TRUE(held);
    EXPECT_EQ(Resources::Load<TextAsset>("Text/held"), held.get());
    EXPECT_TRUE(loose.expired());
    TextAsset* reloaded = Resources::Load<TextAsset>("Text/loose");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->text(), "loose");
}

TEST_F(ResourcesTest, ASpriteKeepsItsTextureLoadedUntilTheSpriteGoes) {
    CopyImage("rgba4x2.png", "Sprites/hero.png");
    Ref<Sprite> sprite = Resources::Load<Sprite>("Sprites/hero");
    ASSERT_TRUE(sprite);
    const auto texture = Probe(sprite->texture());

    Resources::UnloadUnusedAssets();
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(texture.expired());
    // One path can hold a Sprite and a Texture2D side by side, and the sprite uses the same
    // texture object that Load returns.
    EXPECT_EQ(sprite->texture(), Resources::Load<Texture2D>("Sprites/hero"));

    // This drops the last Ref to the sprite, and with it the only thing keeping the texture. A
    // single unload must free both, not just the sprite.
    sprite = nullptr;
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(texture.expired());
}

TEST_F(ResourcesTest, RunTimeSpritesBelongToTheStoreAndCanBeDestroyed) {
    CopyImage("rgba4x2.png", "Sprites/hero.png");
    Texture2D* texture = Resources::Load<Texture2D>("Sprites/hero");
    Sprite* made = Sprite::Create(texture, engine::Rect(1, 0, 2, 2), {0.5f, 0.0f}, 1.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->texture(), texture);
    // A sprite made at run time has no path, and Destroy accepts it where it refuses an asset
    // loaded from a file.
    EXPECT_EQ(made->resourcePath(), "");
    const auto probe = Probe(made);

    engine::Object::Destroy(made);
    EXPECT_FALSE(probe.expired());  // deferred to the end of the frame
    Step();
    EXPECT_TRUE(probe.expired());

    // This sprite is never destroyed and no Ref holds it, yet it lives until the unload. The raw
    // texture pointer is good only until then too, so the unload has to stay after this call.
    const auto unused = Probe(Sprite::Create(texture, engine::Rect(0, 0, 4, 2)));
    EXPECT_FALSE(unused.expired());
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(unused.expired());
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
