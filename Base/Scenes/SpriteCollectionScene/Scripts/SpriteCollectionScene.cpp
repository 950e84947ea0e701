/*
 * Shows the pictures in a grid and answers taps with a name and a voice. DoStart fetches the
 * player, wires the controls and calls Setup, which builds the list and the filter buttons from
 * two selectable values; a change to either value runs Setup again. OnClickCell moves the single
 * name pop to the tapped cell, and LateUpdate keeps it there while the grid scrolls. Callbacks
 * hold the scene through a Ref and do nothing once it is gone.
 */
#include "Base/Scenes/SpriteCollectionScene/Scripts/SpriteCollectionScene.h"
#include <utility>
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCell.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteCollectionScene, SpriteCollectionScene);

Platform::Task<void> SpriteCollectionScene::DoStart(Platform::CancellationToken) {
    Platform::Ref<SpriteCollectionScene> self(this);
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, nullptr);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();

    // The first configured type becomes the starting filter, without a callback, as Setup is
    // called once below anyway. With no types configured the default ALL stays.
    if (!m_filterTypes.empty()) m_selectedFilterType.SetValueWithoutCallback(m_filterTypes.front());
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>());
    });
    // The subscription id is kept because OnDestroy needs it to unsubscribe.
    if (auto* touch = m_singleTouchEvent.Get()) m_touchSubscription = touch->OnStarted().Subscribe([self](glm::vec2) {
        if (auto* scene = self.Get())
            if (auto* hint = scene->m_scrollTutorial.Get()) hint->Stop();
    });
    if (auto* grid = m_commonSpriteCellGridView.Get()) grid->SetOnClick([self](const SpriteCollectionData& data, CommonSpriteCell* cell) {
        if (auto* scene = self.Get()) scene->OnClickCell(data, cell);
    });
    // Shared by both selectable values. It ends the scroll hint and rebuilds the list, which also
    // draws the looks of the pictures again.
    auto onChange = [self] {
        auto* scene = self.Get();
        if (!scene) return;
        if (auto* hint = scene->m_scrollTutorial.Get()) hint->Stop();
        scene->Setup();
    };
    m_isAll.OnChange() = onChange;
    m_selectedFilterType.OnChange() = onChange;
    // Comes before the fade-in, so the grid is already filled when the cover lifts.
    Setup();

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // The hint and the rest-time checker start only now, so neither runs while the screen is still
    // covered.
    if (auto* hint = m_scrollTutorial.Get()) hint->Play();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
}

void SpriteCollectionScene::Setup() {
    m_spriteCollectionDatas = SpriteCollectionData::MakeList(m_isAll.Value(), m_selectedFilterType.Value(), [] { return Sorvel::RandomUtils::FalseOrTrue(); });
    if (auto* grid = m_commonSpriteCellGridView.Get()) grid->Setup(m_spriteCollectionDatas);
    // Buttons and types belong together by index, and the loop ends with the shorter list: with 6
    // buttons and 4 types the last 2 buttons are left as they are. An empty button slot is skipped
    // without shifting the pairs after it.
    for (size_t k = 0; k < m_filterButtons.size() && k < m_filterTypes.size(); ++k) {
        auto* button = m_filterButtons[k].Get();
        if (!button) continue;
        const CommonSpriteCategoryFilterType type = m_filterTypes[k];
        Platform::Ref<SpriteCollectionScene> self(this);
        button->Setup(m_selectedFilterType.Value() == type, [self, type] {
            // Tapping the filter that is already selected changes nothing, so the looks are not
            // drawn again. A new type triggers the change callback, and through it Setup refreshes
            // the marks of the buttons.
            if (auto* scene = self.Get()) scene->m_selectedFilterType.SetValueIfNotEqual(type);
        });
    }
}

void SpriteCollectionScene::OnClickCell(const SpriteCollectionData& data, CommonSpriteCell* cell) {
    // All cells share one name pop, so the cell tapped before must let go of it first. This has to
    // happen before the reference is replaced in the next line.
    if (auto* previous = m_commonSpriteCell.Get()) previous->ForgetTweenTextInOut();
    m_commonSpriteCell.Reset(cell);
    m_nameTextParent.Reset(cell ? cell->NameTextParent() : nullptr);
    const CommonSpriteMaster* master = data.CommonSpriteMaster();
    // A picture without a catalogue row has neither name nor voice, so the tap ends here.
    if (!master) return;
    if (auto* text = m_nameText.Get()) text->SetText(master->Name());
    if (auto* pop = m_tweenTextInOut.Get()) {
        pop->GetNode()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        pop->Play();
        if (cell) cell->SetTweenTextInOut(pop);
    }
    // The voice before stops first; on the scene's clock, like the name pop.
    m_voice.Play(this, master->VoiceFileName(), {}, false);
}

// Copies the position in each frame after the regular updates, so the name follows its cell while
// the grid moves. Without a tapped cell or a pop nothing happens.
void SpriteCollectionScene::LateUpdate() {
    auto* anchor = m_nameTextParent.Get();
    auto* pop = m_tweenTextInOut.Get();
    if (anchor && pop) pop->GetNode()->SetPosition(anchor->GetNode()->Position());
}

void SpriteCollectionScene::OnDestroy() {
    m_voice.Stop();
    m_isAll.Dispose();
    m_selectedFilterType.Dispose();
    // The touch source may have been destroyed before the scene, so it is asked for again before
    // unsubscribing.
    if (auto* touch = m_singleTouchEvent.Get()) touch->OnStarted().Unsubscribe(m_touchSubscription);
    MenuSceneBase::OnDestroy();
}

}  // namespace MyProject
