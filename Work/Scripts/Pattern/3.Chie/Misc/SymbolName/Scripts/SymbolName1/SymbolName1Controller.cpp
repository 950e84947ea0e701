/*
 * Runs the screen on which the child picks the hidden name's picture. SetupAsync draws the problem
 * and the choices, loads the sprites and the layout, then builds the hints, the question and the
 * buttons. Each button starts AnswerAsync with its index, and a tap is judged by comparing
 * catalogue row pointers. m_choices, m_buttons and the loaded choice sprites share one index, so
 * m_choices must keep its order once the buttons exist.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/SymbolName1/SymbolName1Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1PatternMaster.h"

namespace MyProject::SymbolName::SymbolName1 {

PLATFORM_REGISTER_COMPONENT(SymbolName1Controller, SymbolName1Controller);

// setupData is a reference that is used again after the loads, so the caller must keep it alive
// until the task has finished.
Platform::Task<> SymbolName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Made before the hints are laid, because LayHints is given a raw pointer to it; this member
    // keeps the player alive for the later taps.
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const SetupRows rows = DrawRows(setupData, &CheckPictureRows);
    m_problem = rows.problem;
    m_choices = DrawChoices(m_problem, rows.task->ChoiceCount());
    std::vector<std::string> hintNames;
    for (const CommonSpriteMaster* hint : m_problem.hints) hintNames.push_back(hint->Name());
    const SymbolCode code = MakeCode(hintNames);

    // All three loads are called before the first is awaited, so one that starts at its call
    // needn't wait for the others.
    auto hintLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_problem.hints), this);
    auto choiceLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_choices), this);
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(m_choices.size()), m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> hintSprites = co_await std::move(hintLoad);
    const std::vector<std::shared_ptr<Platform::Sprite>> choiceSprites = co_await std::move(choiceLoad);
    const CommonLayoutMaster* layout = co_await std::move(layoutLoad);

    // DrawChoices puts the hidden row itself among the choices, so the search always finds it. The
    // question thus reuses a sprite already loaded for a button and needs no load of its own.
    const size_t hiddenIndex = static_cast<size_t>(std::find(m_choices.begin(), m_choices.end(), m_problem.hidden) - m_choices.begin());
    m_hintPanels = LayHints(m_hintPanelSource.Get(), m_questionPanel.Get(), m_problem, code, hintSprites, choiceSprites[hiddenIndex],
                            {m_hintColumn, m_hintLayoutSpacing}, m_voicePlayer.get());
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceSpriteButtonSource.Get(), static_cast<int>(m_choices.size()),
                                                                          layout->GetLocalPositions(m_choiceLayoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        // The index and the button are captured by value, as the loop variables are gone when a
        // tap comes. The handler can't wait, so the task is let go with Forget.
        button->Setup(m_choices[i]->Name(), choiceSprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    ScaleBoard(m_scaleBase.Get(), m_scales, rows.task->NameLength());
    SequenceIn(m_hintPanels, m_questionPanel.Get());
    setupData.SetRowTitle({});
}

// One tap from voice to result. A wrong answer ends after the miss and leaves problem and buttons
// as they are, so the child can try again; a right one goes on until the scene is told.
Platform::Task<> SymbolName1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    // Held in the coroutine's frame, so it lasts through all the waits below and ends with
    // whichever co_return is reached.
    auto block = TapBlocker::Block("SymbolName1.Answer");
    // The component may be destroyed during a wait. Each wait that is followed by more work is
    // therefore followed by a check of this reference before a member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* tapped = m_choices[static_cast<size_t>(index)];
    // Comparing rows is enough, because DrawChoices admits no second row of the hidden name.
    const bool isCorrect = tapped == m_problem.hidden;
    co_await m_voicePlayer->PlayAsync(*tapped);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(spriteButton, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(spriteButton, isCorrect);
    if (!isCorrect) {
        ShakeHints(m_hintPanels, m_questionPanel.Get());
        m_scene->Miss();
        co_return;
    }
    // An earlier wrong answer may have left the hints and the question shaking, so they are
    // stopped before the picture pops in.
    StopHints(m_hintPanels, m_questionPanel.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteButton);
    m_questionPanel->PlayCorrect();
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last, after the voice and the pause, so the scene doesn't move on before the child has
    // seen the result. Nothing of this object is used afterwards, so no further check is needed.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SymbolName::SymbolName1
