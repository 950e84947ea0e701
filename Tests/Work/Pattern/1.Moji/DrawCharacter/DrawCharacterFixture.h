#pragma once
// The engine of a canvas test: the shipped reference patterns and stand-in stroke-order pictures in
// packed bundles, a work camera and the test host; nothing is uploaded.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterTestHost.h"

namespace MyProject::DrawCharacterTest {

class CanvasFixture : public HandwritingTest::BundleFixture {
protected:
    CanvasFixture() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node* eye = Platform::Node::Create("WorkCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        host = std::make_unique<Host>(camera);
        AppSettings::Load(R"({"strokeData": {"host": ""}})");
    }
    ~CanvasFixture() override { AppSettings::Reset(); }

    // The patterns, and a stand-in picture for each stroke-order name ("hiragana/a").
    void PackPatternsAndPictures(const std::vector<std::string>& pictureNames) {
        namespace fs = std::filesystem;
        const fs::path apple = AssetLoaderTest::FixtureDir() / "Bundles" / "sprites" / "Sprite" / "apple.png";
        for (const std::string& name : pictureNames) {
            const fs::path to = dir / "pictures" / "Sprites" / "stroke_order" / (name + ".png");
            fs::create_directories(to.parent_path());
            fs::copy_file(apple, to);
        }
        Pack({{"handwriting_recognition", AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset", "TextAsset"},
              {"stroke_order", dir / "pictures", ""}});
    }

    Platform::Camera* camera = nullptr;
    std::unique_ptr<Host> host;
};

}  // namespace MyProject::DrawCharacterTest
