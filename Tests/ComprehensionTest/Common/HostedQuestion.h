#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject::ComprehensionTestSupport {

// A level's question placed and set up through the level host, as the test scene does it (a level row's
// question gets its row). Empty fields say how far it came: no root (no template), no controller, or no
// forced results (the set-up did not finish within frames). The root is the caller's to destroy, before
// this goes.
struct HostedQuestion {
    HostedQuestion(Platform::Engine& engine, const Platform::Component* owner, const ComprehensionTestWorkPatternSetupData& question, int frames)
        : host(std::make_unique<ComprehensionTestLevelHost>(question.ComprehensionTestId())) {
        auto load = host->LoadAsync(owner);
        if (!engine.RunUntil([&] { return load.IsCompleted(); }, frames) || !load.GetResult()) return;
        const ComprehensionTestLevelHost::Question placed = host->Place(nullptr);
        root = placed.node;
        controller = placed.controller;
        if (!controller) return;
        auto setup = host->SetupAsync(placed, question);
        if (!engine.RunUntil([&] { return setup.IsCompleted(); }, frames)) return;
        forced = setup.GetResult();
    }
    HostedQuestion(const HostedQuestion&) = delete;
    HostedQuestion& operator=(const HostedQuestion&) = delete;

    std::unique_ptr<ComprehensionTestLevelHost> host;
    Platform::Node* root = nullptr;
    IComprehensionTestWorkPatternController* controller = nullptr;
    std::optional<ComprehensionTestWorkPatternSetupReturnData> forced;
};

}  // namespace MyProject::ComprehensionTestSupport
