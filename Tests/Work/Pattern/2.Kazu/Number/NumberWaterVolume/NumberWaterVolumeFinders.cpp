// The water works answered as a child sees them: the water drawn in each vessel (its width times its
// height), and whether the title asks for the most or the least.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"

namespace MyProject::NumberWaterVolumeFinders {
namespace {

// The water a vessel shows.
float Water(Platform::Node* vessel) {
    Platform::Node* water = vessel->Find("Water");
    auto* sprite = water ? water->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!sprite) return 0.0f;
    const glm::vec2 size = sprite->size();
    return size.x * size.y;
}

std::vector<Platform::Node*> Vessels(Platform::Node* under) {
    std::vector<Platform::Node*> out;
    for (auto* vessel : under->GetComponentsInChildren<NumberWaterVolume::WaterSpriteRenderer>(false))
        if (vessel->GetNode()->ActiveInHierarchy()) out.push_back(vessel->GetNode());
    return out;
}

bool AsksMost() { return WorkPlayerSupport::EmphasisedTitleText().find("おおい") != std::string::npos; }

// The tap targets with the water each stands for: the vessels, or the two sides with their vessels' water together.
std::vector<std::pair<Platform::Node*, float>> Targets(Platform::Node* task) {
    std::vector<std::pair<Platform::Node*, float>> out;
    if (Platform::Node* sides = task->Find("Sides")) {
        for (const char* name : {"Side0", "Side1"}) {
            Platform::Node* side = sides->Find(name);
            if (!side) continue;
            float sum = 0.0f;
            for (Platform::Node* vessel : Vessels(side)) sum += Water(vessel);
            out.emplace_back(side, sum);
        }
        return out;
    }
    for (Platform::Node* vessel : Vessels(task)) out.emplace_back(vessel, Water(vessel));
    return out;
}

}  // namespace

WorkPlayerSupport::AnswerFinder MostOrLeast() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const auto targets = Targets(task);
        if (targets.empty()) return std::vector<Platform::Node*>{};
        const bool most = AsksMost();
        float extreme = targets.front().second;
        for (const auto& [node, water] : targets) extreme = most ? std::max(extreme, water) : std::min(extreme, water);
        for (const auto& [node, water] : targets)
            if ((std::fabs(water - extreme) < 1e-4f) == right) return std::vector<Platform::Node*>{node};
        return std::vector<Platform::Node*>{};
    });
}

// The vessels in the asked order, most or least first, ties left to right; wrong is one tap on a vessel
// holding other water than the first asked.
WorkPlayerSupport::AnswerFinder InOrder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        auto targets = Targets(task);
        const bool most = AsksMost();
        std::stable_sort(targets.begin(), targets.end(), [&](const auto& a, const auto& b) {
            return std::fabs(a.second - b.second) >= 1e-4f && (most ? a.second > b.second : a.second < b.second);
        });
        std::vector<Platform::Node*> taps;
        for (const auto& [node, water] : targets)
            if (right) taps.push_back(node);
            else if (std::fabs(water - targets.front().second) >= 1e-4f) return std::vector<Platform::Node*>{node};
        return taps;
    });
}

}  // namespace MyProject::NumberWaterVolumeFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberWaterVolumeSelectController", {&NumberWaterVolumeFinders::MostOrLeast}},
    {"NumberWaterVolumeOrderController", {&NumberWaterVolumeFinders::InOrder}},
};
}  // namespace
}  // namespace MyProject
