#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPanel.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WalkThroughPanel, WalkThroughPanel);

struct WalkThroughPanel::SpriteLoader {
    ReusableAssetLoaderFromResources<Platform::Sprite> loader;
};

WalkThroughPanel::WalkThroughPanel() = default;
WalkThroughPanel::~WalkThroughPanel() = default;

void WalkThroughPanel::Awake() {
    if (auto* source = m_dotSource.Get()) {
        for (Dot* dot : Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, Count(), m_dotParent.Get()))
            m_dots.emplace_back(dot);
    }
}

std::vector<Dot*> WalkThroughPanel::Dots() const {
    std::vector<Dot*> dots;
    for (const auto& dot : m_dots)
        if (auto* d = dot.Get()) dots.push_back(d);
    return dots;
}

Platform::Task<bool> WalkThroughPanel::OpenAsync(bool isResetIndex) {
    if (!m_initializer || !m_backButton || !m_registerButton || !m_prevButton || !m_nextButton || !m_screenButton)
        throw Platform::NullReferenceException();
    Platform::Ref<WalkThroughPanel> self(this);
    m_initializer->Open();
    if (isResetIndex) m_selectedIndex.SetValueWithoutCallback(0);
    AndroidBackKey::Add(this, m_backButton.Get());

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
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    const bool isRegistered = co_await answer.GetTask();
    if (auto* panel = self.Get()) panel->m_voice.Stop();
    co_return isRegistered;
}

void WalkThroughPanel::Close() {
    m_voice.Stop();
    if (auto* initializer = m_initializer.Get()) initializer->Close();
}

void WalkThroughPanel::Setup() {
    const int page = m_selectedIndex.Value();
    const bool isLast = page >= Count() - 1;
    if (auto* b = m_prevButton.Get()) b->GetNode()->SetActive(page > 0);
    if (auto* b = m_nextButton.Get()) b->GetNode()->SetActive(!isLast);
    if (auto* b = m_screenButton.Get()) b->GetNode()->SetActive(!isLast);
    if (auto* b = m_registerButton.Get()) b->GetNode()->SetActive(isLast);
    for (size_t i = 0; i < m_images.size(); ++i) {
        if (auto* image = m_images[i].Get()) {
            image->SetSprite(nullptr);
            image->GetNode()->SetActive(static_cast<int>(i) == page);
        }
    }
    LoadPicture(page);
    for (size_t i = 0; i < m_dots.size(); ++i)
        if (auto* dot = m_dots[i].Get()) dot->Setup(static_cast<int>(i) == page);

    const std::string voice = page >= 0 && page < static_cast<int>(m_voiceFileNames.size()) ? m_voiceFileNames[static_cast<size_t>(page)] : std::string();
    Platform::Ref<WalkThroughPanel> self(this);
    m_voice.Play(this, voice, [self, page] { return self && self->m_selectedIndex.Value() == page; });
}

void WalkThroughPanel::LoadPicture(int page) {
    if (page < 0 || page >= Count() || page >= static_cast<int>(m_resourcesPaths.size())) return;
    Platform::Ref<Platform::UI::Image> image = m_images[static_cast<size_t>(page)];
    if (!image) return;
    image->SetEnabled(false);
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<SpriteLoader>();
    [](Platform::Task<std::shared_ptr<Platform::Sprite>> load, Platform::Ref<Platform::UI::Image> target) -> Platform::Task<void> {
        auto sprite = co_await std::move(load);
        if (auto* shown = target.Get()) Sorvel::UIExtensionMethods::SetSpriteAndEnabled(shown, sprite);
    }(m_spriteLoader->loader.LoadAsync(this, m_resourcesPaths[static_cast<size_t>(page)]), image)
        .Forget();
}

void WalkThroughPanel::OnDisable() {
    m_voice.Stop();
    if (m_spriteLoader) m_spriteLoader->loader.Dispose();
}

}  // namespace MyProject
