/*
 * Shows the walk-through as a scene of its own. DoStart checks the references, keeps the entry's
 * Back action and hands Wire to the shared start sequence as a step. Wire makes the dots, connects
 * the buttons and draws the first page; from then on a paging button changes m_selectedIndex,
 * whose callback runs Setup. Handlers hold a checked reference to the scene, so one that outlives
 * it does nothing.
 */
#include "Base/Scenes/Parent/WalkThroughScene/Scripts/WalkThroughScene.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WalkThroughScene, WalkThroughScene);

Platform::Task<void> WalkThroughScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Wire uses these without checks of its own, so a missing one has to stop the start here.
    if (!m_backButton || !m_prevButton || !m_nextButton || !m_screenButton || !m_dotSource) throw Platform::NullReferenceException();
    Platform::Ref<WalkThroughScene> self(this);
    // Taken before the start sequence runs, so the action is in place by the time Wire connects
    // the Back button.
    m_onBack = EntryData()->OnBack;
    AccountSceneStart::Steps steps;
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

// Meant to run once per scene: it appends to m_dots, so a second run with four images would leave
// eight entries, of which only the first four match pages.
void WalkThroughScene::Wire() {
    Platform::Ref<WalkThroughScene> self(this);
    for (Dot* dot : Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_dotSource.Get(), Count())) m_dots.emplace_back(dot);
    m_backButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        // The voice is silenced at the press itself and does not play on until the scene is
        // destroyed.
        scene->m_pages.StopVoice();
        // Without an action from the entry record, Back leads to the parental scene.
        Sorvel::ActionExtensionMethods::CallOrDefault(scene->m_onBack, [] { SceneBaseLoader::LoadWithFade(std::make_shared<ParentalSceneData>()); });
    });
    m_prevButton->SetOnClick([self] {
        if (auto* scene = self.Get()) Sorvel::SelectableExtensionMethods::PrevClamp(scene->m_selectedIndex, 0);
    });
    auto next = [self] {
        if (auto* scene = self.Get()) Sorvel::SelectableExtensionMethods::NextClamp(scene->m_selectedIndex, scene->Count());
    };
    m_nextButton->SetOnClick(next);
    m_screenButton->SetOnClick(next);
    m_selectedIndex.OnChange() = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    // The index already starts at 0 and no change is reported for it, so the first page has to be
    // drawn by hand.
    Setup();
}

// Passes an empty stillWanted, so no page check goes along with the voice here.
void WalkThroughScene::Setup() {
    // The voice follows the scene's time scale, unlike the setup's panels.
    m_pages.Show(this, m_selectedIndex.Value(),
                 {m_images, m_resourcesPaths, m_voiceFileNames, m_dots, m_prevButton.Get(), m_nextButton.Get(), m_screenButton.Get()}, {}, false);
}

// The picture and voice are held for the scene's whole life and let go here.
void WalkThroughScene::OnDestroy() { m_pages.Release(); }

}  // namespace MyProject
