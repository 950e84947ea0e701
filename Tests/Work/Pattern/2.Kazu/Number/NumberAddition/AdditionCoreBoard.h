#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

// What the addition core tests share: a host that records what a core tells it, and a board that
// builds a shipped core template in front of a 1920 x 1080 camera (100 pixels per unit) with the
// app's built picture bundles, so taps go through the event system as on the device.
namespace AdditionCoreTest {

class Title final : public MyProject::IWorkHeaderTitleText {
public:
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string& t, const std::string& voice) override { SetTitleText(t, std::vector<std::string>{voice}); }
    void SetTitleText(const std::string& t, const std::vector<std::string>& voices) override {
        text = t;
        voiceFileNames = voices;
    }
    void SpeechTitleText() override {}
    void StopSpeechTitleText() override { ++stops; }
    void StopSpeechTitleText(bool) override { ++stops; }
    std::string text;
    std::vector<std::string> voiceFileNames;
    int stops = 0;
};

// Records each answer; a right answer finds taps still blocked (the core holds its block across it).
class Host final : public MyProject::IWorkMixScene {
public:
    // The work area under a header of 1.8: centre (0, -0.9), 19.2 x 9.
    explicit Host(Platform::Camera* camera) : m_area(camera, [] { return Platform::Rect{0.0f, -0.9f, 19.2f, 9.0f}; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    MyProject::IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override { answers.push_back(false); }
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override {
        answers.push_back(true);
        blockedAtRightAnswer = MyProject::TapBlocker::IsBlock();
        co_return;
    }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override { ++stops; }

    int Misses() const { return static_cast<int>(std::count(answers.begin(), answers.end(), false)); }
    int Rights() const { return static_cast<int>(std::count(answers.begin(), answers.end(), true)); }

    Title title;
    std::vector<bool> answers;
    bool blockedAtRightAnswer = false;
    int stops = 0;

private:
    MyProject::WorkArea m_area;
};

struct Board {
    Board() : Board(nullptr) {}
    // On an engine of the caller's (a screenshot test's window); otherwise on one of its own.
    explicit Board(Platform::Engine* external) : m_own(external ? nullptr : std::make_unique<Platform::Engine>()), engine(external ? *external : *m_own) {
        // The pictures come from the bundles the build packs, as in the app.
        MyProject::AssetLoaderHooks::Install();
        MyProject::AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = MyProject::AssetBundleManager::InitializeAsync(camera);
        engine.RunUntil([&] { return init.IsCompleted(); }, 10'000);
        init.GetResult();
    }

    // A copy of a shipped template ("Work/Common/NumberAddition/...") and its core component.
    template <class Core>
    Core* Make(const std::string& templatePath) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(templatePath);
        if (!asset) throw std::runtime_error("no template " + templatePath);
        root = Platform::Instantiate(*asset);
        kindRow = KindRowOf(templatePath);
        return root->GetComponent<Core>();
    }

    MyProject::WorkMixPatternSetupData Setup(bool isFirstHalfMissionAndFirstTask = false, bool isLeftHanded = false) {
        const MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_core"), MyProject::MissionNumber(1), 0,
                                                      isFirstHalfMissionAndFirstTask ? 1 : 2, isLeftHanded, isFirstHalfMissionAndFirstTask);
        return kindRow ? kindRow->Attach(data) : data;
    }
    // The row a kind's template made by Make is handed (see KindRowOf).
    std::unique_ptr<TestSupport::ShippedWorkRow> kindRow;

    // Awaits a core's setup on the frame clock (the picture is read by a worker) and plays the task in.
    void Await(Platform::Task<>& setup) {
        ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) << "the core's setup never ended";
        setup.GetResult();
        PlayIn();
    }
    // The host's play-in signals, sent once the task is set up.
    void PlayIn() {
        Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(m_playIn);
        engine.RunUntil([&] { return playIn.IsCompleted(); }, 600);
        engine.Step(2);
    }

    // A tap on the node, then frames until taps are free again (the answer routine has ended).
    void Tap(Platform::Node* node) {
        Platform::UITestInput::Tap(node);
        engine.Step(2);
        engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 3'000);
    }

    void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f) + 1); }

private:
    std::unique_ptr<Platform::Engine> m_own;

public:
    Platform::Engine& engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    Platform::Camera* camera = MakeCamera();
    Host host{camera};
    Platform::Node* root = nullptr;

private:
    static Platform::Camera* MakeCamera() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node* eye = Platform::Node::Create("Main Camera");
        eye->SetLocalPosition({0, 0, -10});
        eye->AddComponent<Platform::Physics2DRaycaster>();
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        return eye->AddComponent<Platform::Camera>();
    }
    MyProject::AfterPlayInAsyncSignal m_playIn;
};

// The active copies of a widget under a node, in tree order (hidden sources left out).
template <class T>
std::vector<T*> Shown(Platform::Node* under) {
    std::vector<T*> out;
    for (T* t : under->GetComponentsInChildren<T>(false))
        if (t->GetNode()->ActiveInHierarchy()) out.push_back(t);
    return out;
}

inline std::string TextOf(Platform::TextBase* text) { return text ? text->text() : std::string(); }

// The number button that shows n; nullptr when none does.
inline MyProject::NumberButton* ButtonShowing(Platform::Node* under, int n) {
    for (MyProject::NumberButton* b : Shown<MyProject::NumberButton>(under))
        if (TextOf(b->NumberText()) == std::to_string(n)) return b;
    return nullptr;
}

// The number each picture shows, 0 for one whose number is hidden.
inline std::vector<int> NumbersShown(const std::vector<MyProject::SpriteButtonWithNumberSimple*>& pictures) {
    std::vector<int> out;
    for (MyProject::SpriteButtonWithNumberSimple* p : pictures) {
        Platform::Node* number = p->NumberEffect()->GetNode();
        const std::string text = number->ActiveInHierarchy() ? TextOf(number->GetComponent<Platform::TextBase>()) : "";
        out.push_back(text.empty() ? 0 : std::stoi(text));
    }
    return out;
}
// The same for the shown pictures under a node, in tree order.
inline std::vector<int> CountShown(Platform::Node* under) { return NumbersShown(Shown<MyProject::SpriteButtonWithNumberSimple>(under)); }

inline std::vector<int> OneTo(int n) {
    std::vector<int> out;
    for (int k = 1; k <= n; ++k) out.push_back(k);
    return out;
}

// Whether the node leaves the place it stands at within the given seconds, stepping the engine so long.
inline bool MovesWithin(Board& board, Platform::Node* node, double seconds) {
    const glm::vec3 rest = node->LocalPosition();
    bool moved = false;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        board.engine.Step();
        moved = moved || glm::length(node->LocalPosition() - rest) > 1e-3f;
    }
    return moved;
}

// Steps until the host has a right answer and gives the seconds from the last time `first` left its
// place (the start of its last hop) to the next time `second` left its own; -1 when either never did.
inline double SecondsFromHopToHop(Board& board, Platform::Node* first, Platform::Node* second, int limit = 8'000) {
    const glm::vec3 firstRest = first->LocalPosition(), secondRest = second->LocalPosition();
    std::vector<int> firstSetOffs, secondSetOffs;
    bool firstAway = false, secondAway = false;
    for (int frame = 0; frame < limit && board.host.Rights() == 0; ++frame) {
        board.engine.Step();
        const bool a = glm::length(first->LocalPosition() - firstRest) > 1e-3f, b = glm::length(second->LocalPosition() - secondRest) > 1e-3f;
        if (a && !firstAway) firstSetOffs.push_back(frame);
        if (b && !secondAway) secondSetOffs.push_back(frame);
        firstAway = a;
        secondAway = b;
    }
    if (firstSetOffs.empty()) return -1;
    for (int frame : secondSetOffs)
        if (frame > firstSetOffs.back()) return (frame - firstSetOffs.back()) / 60.0;
    return -1;
}

// A task root with the adapter on it over a copy of the shipped core template
// "Work/Common/NumberAddition/<core>" as its child "Core"; the board's root, and the adapter.
template <class Adapter>
Adapter* MakeTask(Board& board, const std::string& adapterType, const std::string& core) {
    const std::string json = R"({"name": "Task", "components": [{"type": ")" + adapterType + R"(", "m_coreController": {"node": "Core", "component": ")" +
                             core + R"(Controller"}}], "children": [{"template": "Work/Common/NumberAddition/)" + core + R"(", "name": "Core"}]})";
    auto task = Platform::Template::Parse(json, "Task", Platform::Resources::Templates().get());
    board.root = Platform::Instantiate(*task);
    return board.root->GetComponent<Adapter>();
}

// The choices an adapter hands to its core, sorted: the adapter on a task root over a copy of the
// shipped core template "Work/Common/NumberAddition/<core>", set up with the row left + right.
template <class Adapter>
std::vector<int> AdapterChoices(const std::string& adapterType, const std::string& core, int left, int right) {
    Board board;
    Adapter* adapter = MakeTask<Adapter>(board, adapterType, core);
    const MyProject::WorkNumberAddition1PatternMaster row(left, right);
    auto setup = adapter->SetupAsync(board.Setup(), row);
    board.Await(setup);
    std::vector<int> shown;
    for (MyProject::NumberButton* b : Shown<MyProject::NumberButton>(board.root)) shown.push_back(std::stoi(TextOf(b->NumberText())));
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace AdditionCoreTest
