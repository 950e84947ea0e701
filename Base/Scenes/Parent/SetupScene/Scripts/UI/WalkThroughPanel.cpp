/*
 * Runs a paged panel as one awaitable question: OpenAsync opens it, wires the buttons and waits
 * until Back, register or the node's destruction settles the answer. The paging buttons only move
 * m_selectedIndex; its change callback runs Setup, which redraws through m_pages. Awake has to
 * have made the dots before the first page can show them. Ending OpenAsync stops the voice but
 * leaves the panel open, so the caller still has to call Close.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPanel.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WalkThroughPanel, WalkThroughPanel);

WalkThroughPanel::WalkThroughPanel() = default;
WalkThroughPanel::~WalkThroughPanel() = default;

void WalkThroughPanel::Awake() {
    if (auto* source = m_dotSource.Get()) {
        // One dot per image, in page order, because Show matches dots to pages by index.
        for (Dot* dot : Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, Count(), m_dotParent.Get()))
            m_dots.emplace_back(dot);
    }
}

std::vector<Dot*> WalkThroughPanel::Dots() const {
    std::vector<Dot*> dots;
    // Destroyed dots are skipped, so the result can be shorter than Count and its positions need
    // not match pages.
    for (const auto& dot : m_dots)
        if (auto* d = dot.Get()) dots.push_back(d);
    return dots;
}

Platform::Task<bool> WalkThroughPanel::OpenAsync(bool isResetIndex) {
    if (!m_initializer || !m_backButton || !m_registerButton || !m_prevButton || !m_nextButton || !m_screenButton)
        throw Platform::NullReferenceException();
    // The handlers and the code after the wait reach the panel through this reference, since it
    // may be destroyed before they run.
    Platform::Ref<WalkThroughPanel> self(this);
    m_initializer->Open();
    // The callback of an earlier opening may still be set; skipping it avoids an extra page draw,
    // as Setup is called below anyway.
    if (isResetIndex) m_selectedIndex.SetValueWithoutCallback(0);
    AndroidBackKey::Add(this, m_backButton.Get());

    // Every handler holds a copy of this source and all copies settle the same task. The first
    // answer counts; the Try forms let later presses pass without an error.
    Platform::TaskCompletionSource<bool> answer;
    m_backButton->SetOnClick([answer]() mutable { answer.TrySetResult(false); });
    m_registerButton->SetOnClick([answer]() mutable { answer.TrySetResult(true); });
    m_prevButton->SetOnClick([self] {
        if (auto* panel = self.Get()) Sorvel::SelectableExtensionMethods::PrevClamp(panel->m_selectedIndex, 0);
    });
    auto next = [self] {
        if (auto* panel = self.Get()) Sorvel::SelectableExtensionMethods::NextClamp(panel->m_selectedIndex, panel->Count());
    };
    m_nextButton->SetOnClick(next);
    m_screenButton->SetOnClick(next);
    m_selectedIndex.OnChange() = [self] {
        if (auto* panel = self.Get()) panel->Setup();
    };
    Setup();
    // Without this a caller would wait forever once the node is destroyed with no button pressed.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    const bool isRegistered = co_await answer.GetTask();
    if (auto* panel = self.Get()) panel->m_pages.StopVoice();
    co_return isRegistered;
}

void WalkThroughPanel::Close() {
    m_pages.StopVoice();
    if (auto* initializer = m_initializer.Get()) initializer->Close();
}

void WalkThroughPanel::Setup() {
    const int page = m_selectedIndex.Value();
    // With four images the button appears on page 3 (3 >= 3) and is hidden again when the user
    // pages back.
    if (auto* b = m_registerButton.Get()) b->GetNode()->SetActive(page >= Count() - 1);
    // The check below keeps a copy of the page but reads the index live: a voice asked for on page
    // 1 and ready on page 2 compares 2 with 1 and is refused.
    Platform::Ref<WalkThroughPanel> self(this);
    // A voice that starts after its page was left stays silent.
    m_pages.Show(this, page, {m_images, m_resourcesPaths, m_voiceFileNames, m_dots, m_prevButton.Get(), m_nextButton.Get(), m_screenButton.Get()},
                 [self, page] { return self && self->m_selectedIndex.Value() == page; }, true);
}

// Disabling lets the picture go; the next OpenAsync calls Setup, which loads the current page
// again.
void WalkThroughPanel::OnDisable() { m_pages.Release(); }

}  // namespace MyProject
