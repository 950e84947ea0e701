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
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1PatternMaster.h"

namespace MyProject::SymbolName::SymbolName1 {

PLATFORM_REGISTER_COMPONENT(SymbolName1Controller, SymbolName1Controller);

Platform::Task<> SymbolName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkSymbolName1Master>("tasks");
    const auto& patterns = tables.Get<WorkSymbolName1PatternMaster>("patterns");
    tables.CheckOnce([&] { CheckPictureRows(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkSymbolName1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int length = task->NameLength();
    m_problem = Draw(*task, patterns);
    m_choices = DrawChoices(m_problem, task->ChoiceCount());
    std::vector<std::string> hintNames;
    for (const CommonSpriteMaster* hint : m_problem.hints) hintNames.push_back(hint->Name());
    const SymbolCode code = MakeCode(hintNames);

    auto hintLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_problem.hints), this);
    auto choiceLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_choices), this);
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(m_choices.size()), m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> hintSprites = co_await std::move(hintLoad);
    const std::vector<std::shared_ptr<Platform::Sprite>> choiceSprites = co_await std::move(choiceLoad);
    const CommonLayoutMaster* layout = co_await std::move(layoutLoad);

    const std::vector<glm::vec2> grid = LayoutPositionCalculator::GetPositions(length + 1, m_hintColumn, glm::vec2(m_hintLayoutSpacing));
    m_hintPanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_hintPanelSource.Get(), length, grid);
    for (size_t i = 0; i < m_hintPanels.size(); ++i) {
        const CommonSpriteMaster* hint = m_problem.hints[i];
        m_hintPanels[i]->Setup(code.Write(hint->Name()), hintSprites[i], [this, hint] { m_voicePlayer->Play(*hint); });
    }
    Platform::Node* question = m_questionPanel->GetNode();
    const glm::vec3 at = question->LocalPosition();
    question->SetLocalPosition({grid[static_cast<size_t>(length)].x, grid[static_cast<size_t>(length)].y, at.z});
    const size_t hiddenIndex = static_cast<size_t>(std::find(m_choices.begin(), m_choices.end(), m_problem.hidden) - m_choices.begin());
    m_questionPanel->Setup(code.Write(m_problem.hidden->Name()), choiceSprites[hiddenIndex]);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceSpriteButtonSource.Get(), static_cast<int>(m_choices.size()),
                                                                          layout->GetLocalPositions(m_choiceLayoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        button->Setup(m_choices[i]->Name(), choiceSprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    const size_t scaleIndex = static_cast<size_t>(length - MIN_NAME_LENGTH);
    if (scaleIndex >= m_scales.size()) throw Platform::InvalidOperationException("symbol-name screen: no scale for " + std::to_string(length) + " kana");
    const glm::vec3 scale = m_scaleBase->LocalScale();
    m_scaleBase->SetLocalScale({m_scales[scaleIndex], m_scales[scaleIndex], scale.z});

    std::vector<const Platform::Component*> sequence(m_hintPanels.begin(), m_hintPanels.end());
    sequence.push_back(m_questionPanel.Get());
    TweenSequenceInExtensionMethods::TweenSequenceIn(sequence);
    setupData.SetRowTitle({});
}

Platform::Task<> SymbolName1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    auto block = TapBlocker::Block("SymbolName1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* tapped = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = tapped == m_problem.hidden;
    co_await m_voicePlayer->PlayAsync(*tapped);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(spriteButton, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(spriteButton, isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_hintPanels);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(m_questionPanel.Get());
        m_scene->Miss();
        co_return;
    }
    for (HintPanel* panel : m_hintPanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(m_questionPanel.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteButton);
    m_questionPanel->PlayCorrect();
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SymbolName::SymbolName1
