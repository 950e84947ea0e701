#pragma once
// A kana core on its shipped template as the device sees it (Tests/Work/Common/Component/DragComponent/
// DragBoard.h): the pictures of the bundles the build packs, the shipped tables, and the host of the
// write-a-character tests, which keeps the title, the answers and the stops of its voice.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterTestHost.h"

namespace MyProject::KanaCoreTest {

struct Owner final : Platform::Component {};

struct KanaCoreBoard : DragTest::DragBoard {
    KanaCoreBoard() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        host = std::make_unique<DrawCharacterTest::Host>(camera);
        owner = Platform::Node::Create("Owner")->AddComponent<Owner>();
        auto init = AssetBundleManager::InitializeAsync(owner);
        EXPECT_TRUE(Finish(init));
        init.GetResult();
        library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    }
    // The task goes before the host its voice player stops.
    ~KanaCoreBoard() { DestroyScene(); }

    // A fresh copy of the core's template, as the host makes one per task.
    template <class TCore>
    TCore* Place(const std::string& templatePath) {
        if (task) Platform::DestroyImmediate(task);
        task = Platform::Instantiate(*library->GetTemplate(templatePath), nullptr);
        engine.Step();
        return task->GetComponent<TCore>();
    }

    template <class T>
    bool Finish(const Platform::Task<T>& t) {
        // Bundle assets arrive on later frames.
        return engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000);
    }
    // The message a setup refuses its rows with, or empty when it builds its screen.
    template <class T>
    std::string Refusal(Platform::Task<T> setup) {
        EXPECT_TRUE(Finish(setup));
        try {
            setup.GetResult();
        } catch (const Platform::InvalidOperationException& e) {
            return e.what();
        }
        return {};
    }
    // A setup, then the host's play-in, after which the entrances grow the pieces to full size.
    template <class T>
    void Await(Platform::Task<T> t) {
        ASSERT_TRUE(Finish(t));
        t.GetResult();
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
        engine.Step(60);
    }
    WorkMixPatternSetupData SetupData(int taskId = 2) const {
        return WorkMixPatternSetupData(host.get(), WorkId("W_KANA_CORE_TEST"), MissionNumber(1), taskId, 1, false, true);
    }
    static const CommonSpriteMaster* Picture(const char* id) {
        const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        EXPECT_NE(row, nullptr) << id;
        return row;
    }

    // Runs frames until the host has as many answers, or the frames run out.
    bool UntilAnswers(size_t count, int frames = 600) {
        for (int i = 0; i < frames && host->answers.size() < count; ++i) engine.Step();
        return host->answers.size() >= count;
    }
    // Frames until taps are free again (an answer routine ended).
    bool UntilFree(int frames = 600) {
        for (int i = 0; i < frames && TapBlocker::IsBlock(); ++i) engine.Step();
        return !TapBlocker::IsBlock();
    }
    void TapNode(Platform::Node* node) {
        Platform::UITestInput::TapAt(Screen(At(node)));
        engine.Step(2);
    }
    // Finger down on `from`, through the points one frame each, up on the last.
    void Stroke(glm::vec2 from, const std::vector<glm::vec2>& through) {
        Platform::UITestInput::Press(Screen(from));
        engine.Step();
        for (glm::vec2 p : through) {
            Platform::UITestInput::MoveTo(Screen(p));
            engine.Step();
        }
        Platform::UITestInput::Release(Screen(through.empty() ? from : through.back()));
        engine.Step(2);
    }
    // A drag from `from` to `to` over a few frames, released there.
    void DragTo(glm::vec2 from, glm::vec2 to) {
        std::vector<glm::vec2> path;
        for (int k = 1; k <= 6; ++k) path.push_back(from + (to - from) * (static_cast<float>(k) / 6.0f));
        Stroke(from, path);
    }
    // Pixels around the node's centre that differ from the frame's corner: a 0.6-unit square, or the
    // whole picture where the node draws one, since a picture may be clear at its middle (a scooter).
    static int DrawnAround(const Platform::Image& shot, const Platform::Node* node) {
        const glm::vec2 at = Screen(At(const_cast<Platform::Node*>(node)));
        glm::vec2 half{30.0f, 30.0f};
        if (const auto* picture = node->GetComponentInChildren<Platform::SpriteRenderer>(); picture && picture->sprite())
            half = glm::max(half, 100.0f * glm::vec2(picture->bounds().extents));
        const Platform::Color32 back = shot.GetPixel(2, 2);
        int drawn = 0;
        for (int y = static_cast<int>(-half.y); y <= static_cast<int>(half.y); ++y)
            for (int x = static_cast<int>(-half.x); x <= static_cast<int>(half.x); ++x) {
                const int px = static_cast<int>(at.x) + x, py = static_cast<int>(at.y) + y;
                if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) continue;
                const Platform::Color32 p = shot.GetPixel(px, py);
                drawn += p.r != back.r || p.g != back.g || p.b != back.b;
            }
        return drawn;
    }
    int Answers(bool isCorrect) const { return static_cast<int>(std::count(host->answers.begin(), host->answers.end(), isCorrect)); }

    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    std::unique_ptr<DrawCharacterTest::Host> host;
    Owner* owner = nullptr;
    std::shared_ptr<Platform::TemplateLibrary> library;
    Platform::Node* task = nullptr;
};

}  // namespace MyProject::KanaCoreTest
