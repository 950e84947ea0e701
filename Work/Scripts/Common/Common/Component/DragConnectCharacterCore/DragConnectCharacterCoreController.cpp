/*
 * Runs a picture-to-word matching screen from loading to the host's Answer(). SetupAsync loads the
 * pictures, shuffles the data and hands entry i to panel i, then gives the line component its
 * callbacks. Those callbacks go from a dot to its panel's index and from there to the datum, so
 * the data vectors must keep the order they had when the panels were filled. A judged line ends in
 * AnswerAsync, which reports a miss or plays out the right answer.
 */
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragConnectCharacterCoreController, DragConnectCharacterCoreController);

using DragConnectCharacterCore::SpritePanelData;

Platform::Task<> DragConnectCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                const CommonSpriteMaster* correctCommonSpriteMaster,
                                                                const CommonSpriteMaster* incorrectCommonSpriteMaster, std::string correctText,
                                                                std::string incorrectText) {
    m_scene = setupData.WorkMixScene();
    m_correctCommonSpriteMaster = correctCommonSpriteMaster;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // Both records go in, even a null wrong one, because the results are read by position:
    // sprites[0] belongs to the right picture and sprites[1] to the wrong one.
    std::vector<const CommonSpriteMaster*> records{correctCommonSpriteMaster, incorrectCommonSpriteMaster};
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, std::move(records));

    // The texts are copied here because the word data below moves them away; building the word
    // data first would leave the pictures without the words they are judged by.
    m_spriteData = {SpritePanelData(sprites[0], correctCommonSpriteMaster, correctText),
                    SpritePanelData(sprites[1], incorrectCommonSpriteMaster, incorrectText)};
    // Without a wrong record the second datum is invalid and hides its panel, so the order is left
    // alone and the picture keeps the first place.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(m_spriteData, incorrectCommonSpriteMaster != nullptr);
    m_textData = {TextPanelData(std::move(correctText)), TextPanelData(std::move(incorrectText))};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_textData);

    for (size_t i = 0; i < m_spritePanels.size() && i < m_spriteData.size(); ++i) {
        // Taken after the shuffle, so the pointer names what this panel shows. The button's action
        // keeps it, so m_spriteData must not grow or be reordered while the buttons are in use.
        const SpritePanelData* datum = &m_spriteData[i];
        m_spritePanels[i]->Setup(datum, [this, datum] { m_workVoicePlayer->Play(*datum); });
    }
    // The empty action means that a tap on a word does nothing.
    for (size_t i = 0; i < m_textPanels.size() && i < m_textData.size(); ++i) m_textPanels[i]->Setup(m_textData[i], {});

    m_dragConnectComponent->Setup(
        m_scene,
        [this](DragConnectDot* startDot) {
            if (const IPanelData* datum = DatumOf(startDot)) m_workVoicePlayer->Play(*datum);
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect) {
            // The drag handler does not wait for the answer's voice and delay.
            AnswerAsync(startDot, endDot, line, isCorrect).Forget();
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot) {
            // Texts decide, not positions: a picture with "cat" and a word "cat" match wherever
            // the shuffles put them, while "cat" and "dog" do not. A dot without a datum never
            // matches.
            const IPanelData* from = DatumOf(startDot);
            const IPanelData* to = DatumOf(endDot);
            return from != nullptr && to != nullptr && from->Text() == to->Text();
        });

    const WorkTitle title = WorkKindTitle::Of("DragConnectCharacterCore");
    setupData.SetTitleText(title.text, title.voices);
}

// Climbs from the dot to its panel and numbers the panels across both lists. With two picture
// panels and two word panels, the second word panel is 2 + 1 = 3.
int DragConnectCharacterCoreController::PanelIndexOf(const DragConnectDot* dot) const {
    if (dot == nullptr) return -1;
    auto* panel = dot->GetNode()->GetComponentInParent<DragConnectCharacterCore::IPanel>(true);
    if (panel == nullptr) return -1;
    for (size_t i = 0; i < m_spritePanels.size(); ++i)
        if (static_cast<DragConnectCharacterCore::IPanel*>(m_spritePanels[i].Get()) == panel) return static_cast<int>(i);
    for (size_t i = 0; i < m_textPanels.size(); ++i)
        if (static_cast<DragConnectCharacterCore::IPanel*>(m_textPanels[i].Get()) == panel) return static_cast<int>(m_spritePanels.size() + i);
    return -1;
}

// Undoes that numbering: with two picture panels, index 3 is word entry 3 - 2 = 1. The split uses
// the number of panels, not of data, and a panel beyond the data gives null.
const IPanelData* DragConnectCharacterCoreController::DatumOf(const DragConnectDot* dot) const {
    const int index = PanelIndexOf(dot);
    if (index < 0) return nullptr;
    const auto at = static_cast<size_t>(index);
    if (at < m_spritePanels.size()) return at < m_spriteData.size() ? &m_spriteData[at] : nullptr;
    const size_t text = at - m_spritePanels.size();
    return text < m_textData.size() ? &m_textData[text] : nullptr;
}

// Expects an index from PanelIndexOf: -1 gives null, and any other value is taken to lie within
// the two lists.
Platform::Component* DragConnectCharacterCoreController::PanelAt(int index) const {
    if (index < 0) return nullptr;
    const auto at = static_cast<size_t>(index);
    if (at < m_spritePanels.size()) return m_spritePanels[at].Get();
    return m_textPanels[at - m_spritePanels.size()].Get();
}

Platform::Task<> DragConnectCharacterCoreController::AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                                                 Platform::Ref<DragConnectComponentLine> line, bool isCorrect) {
    // A local of the coroutine, so on a right answer it is held through the voice, the delay and
    // the host's Answer().
    auto block = TapBlocker::Block("DragConnectCharacterCore.Answer");
    Platform::Component* startPanel = PanelAt(PanelIndexOf(startDot.Get()));
    Platform::Component* endPanel = PanelAt(PanelIndexOf(endDot.Get()));
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Every panel is stopped, not just the two joined now, since an earlier wrong line may have
    // started its effect on other panels.
    for (const auto& panel : m_spritePanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel.Get());
    for (const auto& panel : m_textPanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel.Get());
    const std::vector<Platform::Component*> ends{startPanel, endPanel};
    // An end whose dot belongs to no panel is null and is skipped.
    for (Platform::Component* panel : ends)
        if (panel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // Cuts off the voice that picking up the line started, before the answer's own voice plays.
    m_workVoicePlayer->Stop();

    if (!isCorrect) {
        // A wrong line ends here, so the child can try again; Answer() is reached only by a right
        // one.
        m_scene->Miss();
        co_return;
    }
    // The name is heard to its end before the panels and the line celebrate.
    co_await m_workVoicePlayer->PlayAsync(*m_correctCommonSpriteMaster);
    for (Platform::Component* panel : ends)
        if (panel) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // Asked for again after the wait, because the line may be gone by then.
    if (auto* drawn = line.Get()) drawn->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
