#pragma once
// A scratch game folder for the asset-bundle pipeline in the shipped layout: <scratch>/assets is
// the resource root, the packed bundles lie beside it in
// <scratch>/ClientRes/Assetbundles_WebPlayer/ and the persistent folder is <scratch>/data, apart
// from both. Bundle folders are written below assets/Bundles/ and packed with the content tool;
// Frames(n) plays n frames and updates the manager after each, as its service would.
//
//   base   a Script bundle whose main asset is the text "Bundles/base/words"
//   skin   a Texture2D bundle: the 4x2 picture "Bundles/skin/skin"
//   hero   a Prefab bundle: the template "Bundles/hero/Hero", depending on base.assetbundle,
//          with the material "Bundles/hero/HeroMat" taking skin's texture as "_MainTex"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "framework/core/resource/ResourceManager.h"
#include "framework/core/resource/SIResource.h"
#include "framework/core/service/ServiceStage.h"
#include "tests/framework_core/support/FrameworkTest.h"
#include "tests/support/ScratchFolder.h"
#include "tools/content/bundle/BundlePacker.h"

namespace framework_test {

// A stage as its service interfaces see it: a name and the interfaces handed to it.
class NamedStage final : public IServiceStage {
public:
    explicit NamedStage(std::string name) : mName(std::move(name)) {}
    const std::string& stageType() const override { return mName; }
    void AddServiceRes(std::shared_ptr<ServiceInterfaceBase> si) override {
        interfaces.push_back(std::move(si));
    }
    std::vector<std::shared_ptr<ServiceInterfaceBase>> interfaces;

private:
    std::string mName;
};

class BundleTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        mFolder = testing_support::ScratchFolder("bundle_tests");
        std::filesystem::create_directories(mFolder / "assets");
        std::filesystem::create_directories(mFolder / "data");
        mSavedData = engine::Application::dataPath();
        mSavedPersistent = engine::Application::persistentDataPath();
        engine::Application::SetPaths(mFolder / "assets", mFolder / "data");
    }
    void TearDown() override {
        engine::Application::SetPaths(mSavedData, mSavedPersistent);
        FrameworkTest::TearDown();
    }

    void Write(const std::string& assetPath, const std::string& contents) const {
        const std::filesystem::path file = mFolder / "assets" / assetPath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    void CopyFixture(const std::string& assetPath, const std::string& fixture) const {
        const std::filesystem::path file = mFolder / "assets" / assetPath;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures" / fixture, file,
            std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::path BundleFolder() const {
        return BundlePacker::DefaultOutput(mFolder / "assets");
    }

    // The three bundles above, packed.
    void PackFixtures() {
        Write("Bundles/base/words.txt", "steel and grain");
        Write("Bundles/base/DependentAssetbundleStamp.json",
              R"({"mType": 9, "mMainPre": "Bundles/base/words"})");
        CopyFixture("Bundles/skin/skin.png", "images/rgba4x2.png");
        Write("Bundles/skin/DependentAssetbundleStamp.json",
              R"({"mType": 1, "mMainPre": "Bundles/skin/skin"})");
        Write("Bundles/hero/Hero.json", R"({"name": "Hero", "children": [{"name": "Blade"}]})");
        Write("Bundles/hero/HeroMat.json", R"({"shader": "sprite"})");
        Write("Bundles/hero/DependentAssetbundleStamp.json",
              R"({"mType": 8, "mMainPre": "Bundles/hero/Hero",
                  "mDependName": ["base.assetbundle"],
                  "mMaterial": ["Bundles/hero/HeroMat"], "mPropertyName": ["_MainTex"],
                  "mSubReourceName": ["skin.assetbundle"]})");
        ASSERT_TRUE(BundlePacker::PackFolders(
            mFolder / "assets", {"Bundles/base", "Bundles/skin", "Bundles/hero"}, BundleFolder()));
    }

    void Frames(ResourceManager& manager, int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            manager.Update();
        }
    }

    std::filesystem::path mFolder;
    std::string mSavedData;
    std::string mSavedPersistent;
};

}  // namespace framework_test
