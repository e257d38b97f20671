/*
 * Drives a ResourceManager through whole bundle lives: each test writes files or bundles into the
 * scratch folder, requests them through a stage's interface, plays frames and then compares the
 * callbacks' notes with what the pool holds. Requests enter through an SIResourceInterface and
 * answers come back into `answers`, while the log capture shows which error lines were written. A
 * new load needs frames before it answers, and a release unloads only at a later poll, so results
 * are read after Frames. The last test takes the same path through ServiceResource and the request
 * records.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/ResourcePath.h"
#include "framework/core/resource/ServiceResource.h"
#include "tests/framework_core/resource/BundleFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

// A manager with the interface of one stage, "Game", and a journal of what reached it.
class BundlePipeline : public BundleTest {
protected:
    // The base runs first because it points the engine's paths at the scratch folder, which the
    // requests of all these tests resolve against.
    void SetUp() override {
        BundleTest::SetUp();
        game = AddStage(gameStage);
    }
    // The interface is built on the stage's address, so the stage has to outlive its use. Manager
    // and caller share the one interface.
    std::shared_ptr<SIResourceInterface> AddStage(NamedStage& stage) {
        auto si = std::make_shared<SIResourceInterface>(&stage);
        manager.AddSiResource(si);
        return si;
    }
    // Requests the bundle for `si`; each answer is written as "<name>:<asset name or failed>".
    void Request(SIResource& si, const std::string& bundle) {
        // The name is captured by value because the answer may come frames later. The stage's
        // region goes in front, so a loaded hero reads "Game:hero.assetbundle:Hero" and a failed
        // one "Game:hero.assetbundle:failed".
        si.RequestResourceBundle(bundle, [this, bundle](const std::shared_ptr<ResourceTable>& t) {
            answers.push_back(t->mRegion + ":" + bundle + ":" +
                              (t->mResource ? t->mResource->name() : "failed"));
        });
    }
    // Null once the bundle has left the pool, which is how the tests see that it was unloaded.
    std::shared_ptr<ResourceBundle> Bundle(const std::string& name) {
        return manager.bundlePool().Find(name);
    }

    // Declared ahead of manager and game, so it is destroyed after both and the address held by
    // the interface stays valid.
    NamedStage gameStage{"Game"};
    ResourceManager manager;
    std::shared_ptr<SIResourceInterface> game;
    Lines answers;
};

TEST_F(BundlePipeline, ABundleWithADependencyLoadsAfterItAndItsAssetsLoadByName) {
    PackFixtures();
    // Lines written while packing are dropped, so the check below sees only those of the load.
    log.clear();
    Request(*game, "hero.assetbundle");
    // One request has to bring in three bundles, so the frame count leaves room for base and skin
    // as well.
    Frames(manager, 12);
    ASSERT_EQ(answers, (Lines{"Game:hero.assetbundle:Hero"}));
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    const auto hero = Bundle("hero.assetbundle");
    const auto base = Bundle("base.assetbundle");
    const auto skin = Bundle("skin.assetbundle");
    ASSERT_TRUE(hero && base && skin);
    EXPECT_EQ(hero->mProgress, enumResourceFileProgress::Complete);
    ASSERT_EQ(hero->mDependList.size(), 1u);
    // The same object as in the pool: hero points at the shared bundle and has no second copy of
    // it.
    EXPECT_EQ(hero->mDependList[0], base);
    // No stage asked for base, so it is held as a dependency only, counted once for hero.
    EXPECT_EQ(base->mRefrence->mType, enumRefrenceType::Depend);
    EXPECT_EQ(base->mRefrence->mDependCount, 1);
    EXPECT_EQ(dynamic_cast<engine::TextAsset*>(base->mOriginalResource.get())->text(),
              "steel and grain");

    // The main asset is the bundle's own template, found again by name from the bundle.
    auto* prefab = hero->mAssetBundle->LoadAsset<engine::GameObject>("Bundles/hero/Hero");
    // Loading by name returns the object already loaded as the main asset, not a new instance.
    EXPECT_EQ(prefab, hero->mOriginalResource.get());
    EXPECT_EQ(prefab->transform()->childCount(), 1);
    // The texture bundle's picture went onto the material under its property.
    auto* material = hero->mAssetBundle->LoadAsset<engine::Material>("Bundles/hero/HeroMat");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->mainTexture(), skin->mOriginalResource.get());
    EXPECT_EQ(material->mainTexture()->width(), 4);
    // The stamp names skin under mSubReourceName and not under mDependName, so it is counted in
    // mSubCount and listed in hero's mSubList, apart from mDependList.
    EXPECT_EQ(skin->mRefrence->mSubCount, 1);
    EXPECT_EQ(hero->mSubList.size(), 1u);
}

TEST_F(BundlePipeline, ASecondLoadIsAnsweredAtOnceAndTheLastReleaseUnloadsAtThePoll) {
    PackFixtures();
    Request(*game, "hero.assetbundle");
    Frames(manager, 12);
    ASSERT_EQ(answers.size(), 1u);
    // This Ref does not keep the template alive: it turns false below, once the unload has
    // destroyed the object.
    const engine::Ref<engine::Object> prefab = Bundle("hero.assetbundle")->mOriginalResource;

    Request(*game, "hero.assetbundle");
    EXPECT_EQ(answers.size(), 2u);  // already loaded: no frame to wait
    // The count rises once per request, even from the same stage, and the stage's own record keeps
    // one clip for each. Two requests therefore need two releases.
    EXPECT_EQ(Bundle("hero.assetbundle")->mRefrence->mainCount(), 2);
    EXPECT_EQ(game->Save("hero.assetbundle")->mClipList.size(), 2u);

    game->ReleaseResource("hero.assetbundle");
    EXPECT_EQ(Bundle("hero.assetbundle")->mRefrence->mainCount(), 1);
    // More frames than the 32 that are enough for a poll below, so a poll has passed and left the
    // bundle alone at count 1.
    Frames(manager, 40);
    ASSERT_TRUE(Bundle("hero.assetbundle"));  // still held once

    game->ReleaseResource("hero.assetbundle");
    // Only the requested bundle is queued. The bundle itself is still loaded here; base and skin
    // go when the poll takes hero away.
    EXPECT_EQ(manager.deleteQueueCount(), 1u);
    Frames(manager, 32);  // the poll runs every 0.5 s of unscaled time
    EXPECT_FALSE(Bundle("hero.assetbundle"));
    EXPECT_FALSE(Bundle("base.assetbundle"));  // nobody depends on it any more
    EXPECT_FALSE(Bundle("skin.assetbundle"));
    EXPECT_FALSE(prefab);
    // The stage's record of the bundle goes too, which is why the further release below finds
    // nothing and only logs.
    EXPECT_EQ(game->Save("hero.assetbundle"), nullptr);

    log.clear();
    game->ReleaseResource("hero.assetbundle");
    EXPECT_EQ(log.errors(), (Lines{"ReleseResource is Error! The hero.assetbundle is not exist!"}));
}

// A shared dependency lives by count: 2 with hero and rival loaded, 1 after hero is unloaded, and
// gone from the pool after rival follows.
TEST_F(BundlePipeline, TwoMainBundlesShareADependencyUntilBothAreReleased) {
    PackFixtures();
    Write("Bundles/rival/Rival.json", R"({"name": "Rival"})");
    Write(
        "Bundles/rival/DependentAssetbundleStamp.json",
        R"({"mType": 2, "mMainPre": "Bundles/rival/Rival", "mDependName": ["base.assetbundle"]})");
    ASSERT_TRUE(BundlePacker::PackFolder(mFolder / "assets", "Bundles/rival", BundleFolder()));
    Request(*game, "hero.assetbundle");
    Request(*game, "rival.assetbundle");
    Frames(manager, 14);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(Bundle("base.assetbundle")->mRefrence->mDependCount, 2);

    game->ReleaseResource("hero.assetbundle");
    // The dependency count falls when hero is really unloaded, so the poll has to run before it is
    // read.
    Frames(manager, 32);
    EXPECT_FALSE(Bundle("hero.assetbundle"));
    ASSERT_TRUE(Bundle("base.assetbundle"));
    EXPECT_EQ(Bundle("base.assetbundle")->mRefrence->mDependCount, 1);
    game->ReleaseResource("rival.assetbundle");
    Frames(manager, 32);
    EXPECT_FALSE(Bundle("base.assetbundle"));
}

TEST_F(BundlePipeline, TwoStagesWaitingForOneBundleAreBothAnswered) {
    PackFixtures();
    NamedStage otherStage("Other");
    const auto other = AddStage(otherStage);
    Request(*game, "hero.assetbundle");
    Request(*other, "hero.assetbundle");
    Request(*game, "hero.assetbundle");
    // One entry per stage, not per request: three requests are waiting, but two of them come from
    // Game.
    EXPECT_EQ(manager.Package("hero.assetbundle")->mCollectionList.size(), 2u);
    Frames(manager, 12);
    // Answers are grouped by stage, so both of Game's come before Other's although Other asked
    // second.
    EXPECT_EQ(answers, (Lines{"Game:hero.assetbundle:Hero", "Game:hero.assetbundle:Hero",
                              "Other:hero.assetbundle:Hero"}));
    // The count follows requests and not stages: two from Game and one from Other make 3.
    // Destroying Game's interface takes off its two and leaves 1.
    EXPECT_EQ(Bundle("hero.assetbundle")->mRefrence->mainCount(), 3);

    // Destroying a stage's interface drops all its clips; the other stage keeps the bundle.
    game->Destory();
    Frames(manager, 32);
    ASSERT_TRUE(Bundle("hero.assetbundle"));
    EXPECT_EQ(Bundle("hero.assetbundle")->mRefrence->mainCount(), 1);
    other->Destory();
    Frames(manager, 32);
    EXPECT_FALSE(Bundle("hero.assetbundle"));
    log.clear();
    // The interface object still exists, but its collection is gone from the manager, so a second
    // call only writes an error line.
    other->Destory();
    EXPECT_EQ(log.errors(), (Lines{"Error!The ResourceCollection aready deleted!"}));
}

TEST_F(BundlePipeline, FailedBundlesAnswerAsFailedWithOneErrorLineAndLoadNothing) {
    PackFixtures();
    std::filesystem::create_directories(BundleFolder());
    // The file is there, so reading it succeeds and the failure comes one step later, when it is
    // opened as an archive.
    std::ofstream(BundleFolder() / "broken.assetbundle") << "PK not really a zip";
    // A bundle whose dependency is missing fails as well.
    Write("Bundles/orphan/Orphan.json", R"({"name": "Orphan"})");
    Write("Bundles/orphan/DependentAssetbundleStamp.json",
          R"({"mType": 8, "mMainPre": "Bundles/orphan/Orphan",
              "mDependName": ["missing.assetbundle"]})");
    // The packer accepts a dependency that does not exist; the gap shows only when the bundle is
    // loaded.
    ASSERT_TRUE(BundlePacker::PackFolder(mFolder / "assets", "Bundles/orphan", BundleFolder()));

    struct Case {
        const char* bundle;
        const char* errorStart;
    };
    // Each case fails at another step: ghost has no file, broken has a file that is no archive,
    // and orphan is readable itself but its dependency has no file. That is why orphan's line is a
    // read error too.
    for (const Case c :
         {Case{"ghost.assetbundle", "WebRequest: cannot read \"file://"},
          Case{"broken.assetbundle", "AssetBundle: \"broken.assetbundle\" cannot be read: "},
          Case{"orphan.assetbundle", "WebRequest: cannot read \"file://"}}) {
        answers.clear();
        log.clear();
        Request(*game, c.bundle);
        Frames(manager, 12);
        EXPECT_EQ(answers, (Lines{std::string("Game:") + c.bundle + ":failed"})) << c.bundle;
        // One line in total: for orphan, the dependency's failure is logged and the failure passed
        // on to the parent adds none.
        ASSERT_EQ(log.errors().size(), 1u) << c.bundle;
        EXPECT_TRUE(log.errors()[0].starts_with(c.errorStart)) << log.errors()[0];
        // A failed bundle stays in the pool, marked Error and without an asset bundle. A repeated
        // request meets that result and starts no new load.
        ASSERT_TRUE(Bundle(c.bundle)) << c.bundle;
        EXPECT_EQ(Bundle(c.bundle)->mProgress, enumResourceFileProgress::Error);
        EXPECT_FALSE(Bundle(c.bundle)->mAssetBundle) << c.bundle;

        // Asked again, it answers as failed at once and writes nothing more.
        answers.clear();
        log.clear();
        Request(*game, c.bundle);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_TRUE(log.errors().empty());
    }
    // The dependency has an entry of its own, although no stage ever asked for it.
    EXPECT_EQ(Bundle("missing.assetbundle")->mProgress, enumResourceFileProgress::Error);
}

TEST_F(BundlePipeline, AStampPathThatLeavesTheBundleIsRefusedWithOneLine) {
    struct Case {
        const char* stamp;
        const char* fault;
    };
    // The refused stamps are a path that climbs out of the folder, an absolute path, a dependency
    // without the .assetbundle ending, and lists that do not pair up: one material against no
    // property name and no sub-resource.
    const Case cases[] = {
        {R"({"mType": 9, "mMainPre": "../secret"})", "mMainPre \"../secret\""},
        {R"({"mType": 9, "mMainPre": "a", "mDependName": ["/etc/x.assetbundle"]})",
         "mDependName \"/etc/x.assetbundle\""},
        {R"({"mType": 9, "mMainPre": "a", "mDependName": ["prefs.sqlite"]})",
         "mDependName \"prefs.sqlite\" is no bundle name"},
        {R"({"mType": 9, "mMainPre": "a", "mMaterial": ["m"], "mSubReourceName": []})",
         "mMaterial, mPropertyName and mSubReourceName differ in length"},
    };
    // Nothing has been packed in this test, so the output folder must be made before an archive is
    // written into it.
    std::filesystem::create_directories(BundleFolder());
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name for each case, evil0 to evil3: a name that failed before would be answered
        // from the pool without a new line.
        const std::string name = "evil" + std::to_string(n++) + ".assetbundle";
        // WriteArchive stores the entries without judging the stamp, so a stamp that PackFolder
        // would refuse gets as far as the loader's own check.
        ASSERT_TRUE(BundlePacker::WriteArchive(
            BundleFolder() / name, {{"a.txt", "x"}, {"DependentAssetbundleStamp.json", c.stamp}}));
        answers.clear();
        log.clear();
        Request(*game, name);
        Frames(manager, 10);
        EXPECT_EQ(answers, (Lines{"Game:" + name + ":failed"}));
        ASSERT_EQ(log.errors().size(), 1u) << c.stamp;
        EXPECT_TRUE(log.errors()[0].starts_with("AssetbundleStamp of \"" + name +
                                                "\" is refused: " + c.fault))
            << log.errors()[0];
    }
    // The packer refuses such a stamp before anything is written.
    Write("Bundles/evil/DependentAssetbundleStamp.json", cases[0].stamp);
    log.clear();
    EXPECT_FALSE(BundlePacker::PackFolder(mFolder / "assets", "Bundles/evil", BundleFolder()));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(BundleFolder() / "evil.assetbundle"));
}

TEST_F(BundlePipeline, BundlesOfEveryTypeComplete) {
    struct Case {
        int type;
        bool loads;
    };
    Write("Bundles/kinds/words.txt", "w");
    // Types 3, 7 and 9 load, while 0 and 10 are packed without complaint and fail only on loading.
    // Types 1, 2 and 8 are used by skin, rival and hero.
    for (const Case c :
         {Case{3, true}, Case{7, true}, Case{9, true}, Case{0, false}, Case{10, false}}) {
        Write("Bundles/kinds/DependentAssetbundleStamp.json",
              R"({"mType": )" + std::to_string(c.type) + R"(, "mMainPre": "Bundles/kinds/words"})");
        // Each type gets its own folder and bundle name, so no case is answered by the pool entry
        // of an earlier one.
        const std::string name = "kinds" + std::to_string(c.type);
        // A copy without options fails on files that already exist, so the target folder is
        // removed first.
        std::filesystem::remove_all(mFolder / "assets/Bundles" / name);
        std::filesystem::copy(mFolder / "assets/Bundles/kinds", mFolder / "assets/Bundles" / name);
        // The copied stamp still names Bundles/kinds/words, so it is written again with the main
        // asset's path inside the new folder.
        Write("Bundles/" + name + "/DependentAssetbundleStamp.json",
              R"({"mType": )" + std::to_string(c.type) + R"(, "mMainPre": "Bundles/)" + name +
                  R"(/words"})");
        ASSERT_TRUE(
            BundlePacker::PackFolder(mFolder / "assets", "Bundles/" + name, BundleFolder()));
        answers.clear();
        Request(*game, name + ".assetbundle");
        Frames(manager, 10);
        EXPECT_EQ(answers,
                  (Lines{"Game:" + name + ".assetbundle:" + (c.loads ? "words" : "failed")}))
            << "type " << c.type;
    }
}

TEST_F(BundlePipeline, RawFilesAreReadOnceAtATimeAndAFailureCanBeAskedAgain) {
    NamedStage staticStage("Static");
    const auto binary = manager.GetSIResourceBinary(&staticStage);
    // There is one binary interface for the manager: a later call returns it again, even when no
    // stage is given.
    EXPECT_EQ(manager.GetSIResourceBinary(nullptr), binary);
    std::filesystem::create_directories(mFolder / "ClientRes/Config");
    std::ofstream(mFolder / "ClientRes/Config/table.json") << "[1, 2]";

    Lines read;
    const auto note = [&](const std::shared_ptr<ResourceFile>& file) {
        read.push_back(
            file->mFileName + ":" +
            (file->mProgress == enumResourceFileProgress::Complete ? file->mData : "Error"));
    };
    binary->RequestBinaryFile("table.json", note);
    // The first read is still under way, so this second request is dropped with an error line, and
    // its callback never runs: table.json appears once in `read`.
    binary->RequestBinaryFile("table.json", note);
    EXPECT_EQ(log.errors(), (Lines{"The ResourceData is exiest!"}));
    binary->RequestBinaryFile("absent.json", note);
    Frames(manager, 2);
    EXPECT_EQ(read, (Lines{"table.json:[1, 2]", "absent.json:Error"}));
    std::ofstream(mFolder / "ClientRes/Config/absent.json") << "{}";
    // A failed read is not remembered. Once the file exists the same name is read anew, unlike a
    // failed bundle, which keeps answering as failed.
    binary->RequestBinaryFile("absent.json", note);
    Frames(manager, 2);
    EXPECT_EQ(read.back(), "absent.json:{}");
}

TEST_F(BundlePipeline, TheManagerListsWhatItHolds) {
    PackFixtures();
    Request(*game, "hero.assetbundle");
    Frames(manager, 12);
    // No frame follows the release, so hero is still in the pool and already in the delete queue.
    // It is therefore listed under both headings.
    game->ReleaseResource("hero.assetbundle");
    log.clear();
    // The listing is written as error lines, so the log is cleared just before. Base and skin are
    // loaded but not listed.
    manager.Test_ShowInfo();
    EXPECT_EQ(log.errors(), (Lines{"AllResource:hero.assetbundle", "AllCollection:Game",
                                   "AllDeleteResource:hero.assetbundle"}));
}

TEST_F(BundlePipeline, TheServiceHandsStagesInterfacesThatAnswerTheRequestRecords) {
    PackFixtures();
    ServiceResource service;
    EXPECT_EQ(service.PriorityLevel(), 2);
    NamedStage stage("Game"), again("Game"), staticStage("Static");
    service.CreateStageRes(stage);
    // Stages are told apart by name, so a second "Game" is refused with a line and receives no
    // interface.
    service.CreateStageRes(again);
    EXPECT_EQ(log.errors(), (Lines{"The Collection is Exist!"}));
    ASSERT_EQ(stage.interfaces.size(), 1u);
    EXPECT_TRUE(again.interfaces.empty());
    service.CreateStaticStageRes(staticStage);
    ASSERT_EQ(staticStage.interfaces.size(), 2u);  // the binary interface, then the bundles'
    // The interfaces are initialized before the first Interface::Call. The stage `again` is left
    // out because it was given none.
    for (auto* s : {&stage, &staticStage})
        for (const auto& si : s->interfaces) si->Initialize();

    Lines got;
    IT_Resource_RequestResourceBundle request{
        "hero.assetbundle", [&](const std::shared_ptr<ResourceTable>& t) {
            got.push_back(t->mRegion + ":" + (t->mResource ? t->mResource->name() : "failed"));
        }};
    Interface::Call(request);
    // The IT_ record is answered by the Game stage and the ITS_ record by the static one. Both
    // carry the same callback, so only the region in the answer tells them apart.
    ITS_Resource_RequestResourceBundle staticRequest{request.bundleName, request.onLoaded};
    Interface::Call(staticRequest);
    std::filesystem::create_directories(mFolder / "ClientRes/Config");
    std::ofstream(mFolder / "ClientRes/Config/t.json") << "{}";
    ITS_Resource_RequestBinaryFile binary{"t.json", [&](const std::shared_ptr<ResourceFile>& f) {
                                              got.push_back("file:" + f->mData);
                                          }};
    Interface::Call(binary);
    // The service owns its manager, so its own Update is called each frame in place of Frames().
    for (int i = 0; i < 12; ++i) {
        Step();
        service.Update();
    }
    // The file was asked for last but needs a single read, so it is answered ahead of the bundle.
    EXPECT_EQ(got, (Lines{"file:{}", "Game:Hero", "Static:Hero"}));
    IT_Resource_ReleaseResource release{"hero.assetbundle"};
    Interface::Call(release);
    // Game and Static hold the bundle once each. The IT_ release gives up Game's hold alone, so 2
    // becomes 1.
    EXPECT_EQ(
        service.manager().Package("hero.assetbundle")->mResourceBundle->mRefrence->mainCount(), 1);
}

}  // namespace
}  // namespace framework_test
