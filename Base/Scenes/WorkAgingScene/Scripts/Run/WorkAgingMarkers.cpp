/*
 * Finds what an automatic run can press on the current screens and picks among it by weight.
 * Candidates collects the usable markers, Pick draws one, and HandlerOf finds the component that
 * takes its press. LiveButtons is a separate view that lists pressable nodes whether they carry a
 * marker or not. Both lists leave out nodes at or below an enabled ignore component. The only
 * state written is the tag answer cached on each marker.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingMarkers.h"
#include <string>
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject::WorkAgingMarkers {

namespace {

// An empty tag and the two special ones are on without a lookup. Any other tag must be in the
// table as true; one that is missing counts as off.
bool IsTagEnabled(const std::string& tag) {
    if (tag.empty() || tag == Sorvel::UIAgingButton::UNTAGGED || tag == Sorvel::UIAgingButton::ANY) return true;
    const std::map<std::string, bool>& table = Sorvel::UIAgingButton::IsEnableTable();
    const auto found = table.find(tag);
    return found != table.end() && found->second;
}

// A click handler wins wherever it stands among the components. Failing that, the first enabled
// component that handles down, drag and up together is taken, so one with down alone gives null.
Platform::IEventSystemHandler* HandlerOn(const Platform::Node* node) {
    if (!node) return nullptr;
    Platform::IEventSystemHandler* press = nullptr;
    for (const auto& component : node->Components()) {
        if (!component->Enabled()) continue;
        Platform::Component* c = component.get();
        if (auto* click = dynamic_cast<Platform::IPointerClickHandler*>(c)) return click;
        if (!press && dynamic_cast<Platform::IPointerDownHandler*>(c) && dynamic_cast<Platform::IDragHandler*>(c) &&
            dynamic_cast<Platform::IPointerUpHandler*>(c))
            press = dynamic_cast<Platform::IPointerDownHandler*>(c);
    }
    return press;
}

template <class F>
void VisitActive(F&& visit) {
    for (Platform::Scene* scene : Platform::Engine::Current().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes())
            root->VisitDepthFirst(false, [&](const Platform::Node& node) {
                // Nodes waiting to be destroyed are not handed on, so the lists built here do not
                // contain them.
                if (node.IsDestroyQueued()) return false;
                visit(const_cast<Platform::Node&>(node));
                return false;
            });
}

}  // namespace

// Looks at the node and then each ancestor, so one component covers a whole subtree. A disabled
// one has no effect, and a null node is not ignored.
bool IsIgnored(const Platform::Node* node) {
    for (const Platform::Node* n = node; n; n = n->Parent())
        if (auto* ignore = n->GetComponent<Sorvel::UIAgingButtonIgnore>(); ignore && ignore->Enabled()) return true;
    return false;
}

// The markers stay owned by their nodes, so the returned pointers hold only while those nodes
// live. A once-only marker is dropped when its address is in the tapped set; other markers may
// come back.
std::vector<Sorvel::UIAgingButton*> Candidates(const std::set<const Sorvel::UIAgingButton*>& tapped) {
    std::vector<Sorvel::UIAgingButton*> found;
    const auto& isClick = Sorvel::UIAgingButton::IsClick();
    VisitActive([&](Platform::Node& node) {
        for (Sorvel::UIAgingButton* marker : node.GetComponents<Sorvel::UIAgingButton>()) {
            if (!marker->Enabled() || marker->RandomWeight() <= 0) continue;
            if (marker->IsOnce() && tapped.contains(marker)) continue;
            // The tag's entry is read once per marker: a screen's markers keep the item they were made for.
            std::optional<bool>& cache = marker->IsEnableTableCache();
            if (!cache) cache = IsTagEnabled(marker->Tag());
            // Unlike the tag answer this is worked out anew on each call, so an ignore component
            // switched on later still counts.
            if (!*cache || IsIgnored(&node)) continue;
            // The click test is optional; when none is set, markers pass without it.
            if (isClick && !isClick(&node)) continue;
            found.push_back(marker);
        }
    });
    return found;
}

// Each marker owns a stretch of the total as long as its weight. With weights 1, 3 and 2 the total
// is 6; a draw of 4 becomes 3 after the first and 0 after the second, so the third is chosen. Null
// means there was nothing with a positive weight.
Sorvel::UIAgingButton* Pick(const std::vector<Sorvel::UIAgingButton*>& candidates, Sorvel::RandomSource& random) {
    uint64_t total = 0;
    for (const Sorvel::UIAgingButton* marker : candidates) total += static_cast<uint64_t>(std::max(0, marker->RandomWeight()));
    if (total == 0) return nullptr;
    // The sum is kept in 64 bits and capped here, so the cast to 32 bits cannot wrap to a small
    // bound.
    uint64_t draw = random.Below(static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX)));
    for (Sorvel::UIAgingButton* marker : candidates) {
        const auto weight = static_cast<uint64_t>(std::max(0, marker->RandomWeight()));
        if (draw < weight) return marker;
        draw -= weight;
    }
    return nullptr;
}

// Tries the marker's graphic, then its collider, then its own node. A graphic whose node has no
// handler does not end the search.
Platform::IEventSystemHandler* HandlerOf(const Sorvel::UIAgingButton& marker) {
    if (Platform::Graphic* graphic = marker.Graphic())
        if (Platform::IEventSystemHandler* handler = HandlerOn(graphic->GetNode())) return handler;
    if (Platform::Collider2D* collider = marker.Collider2D())
        if (Platform::IEventSystemHandler* handler = HandlerOn(collider->GetNode())) return handler;
    return HandlerOn(marker.GetNode());
}

// A node counts if an enabled component handles click or down, it is not ignored, and its screen
// position lies inside the screen.
std::vector<Platform::Node*> LiveButtons() {
    std::vector<Platform::Node*> live;
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    VisitActive([&](Platform::Node& node) {
        bool isLive = false;
        for (const auto& component : node.Components()) {
            if (!component->Enabled()) continue;
            Platform::Component* c = component.get();
            // A control that cannot be used rules out the whole node, even when an earlier
            // component had already counted as live; hence the reset and the break.
            if (auto* control = dynamic_cast<Platform::Selectable*>(c); control && !control->IsInteractable()) {
                isLive = false;
                break;
            }
            isLive = isLive || dynamic_cast<Platform::IPointerClickHandler*>(c) || dynamic_cast<Platform::IPointerDownHandler*>(c);
        }
        if (!isLive || IsIgnored(&node)) return;
        const glm::vec2 at = Platform::UITestInput::ScreenPosition(&node);
        // The far edges are excluded: at a width of 1080, x = 1079 is in and x = 1080 is out. Only
        // this one point is tested, so a button partly in view is dropped if the point is outside.
        if (at.x >= 0 && at.y >= 0 && at.x < width && at.y < height) live.push_back(&node);
    });
    return live;
}

}  // namespace MyProject::WorkAgingMarkers
