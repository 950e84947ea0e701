/*
 * Runs one vanishing-picture task from its table row to the answer. SetupAsync checks the table,
 * draws the question, loads the sprites and wires the taps; from then on the taps drive
 * everything. The memory button starts MemoryAsync, which swaps the picture for the choices behind
 * the curtain and asks the question, and a choice starts AnswerAsync, which reports a miss or
 * brings the picture back and finishes. The drawn masters, the choice buttons and their sprites
 * share one index order, and a tap blocker keeps the two flows from being started twice.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/MemorySprite1Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/WorkMemorySprite1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/MemorySprite1Draw.h"

namespace MyProject::MemorySprite::MemorySprite1 {

PLATFORM_REGISTER_COMPONENT(MemorySprite1Controller, MemorySprite1Controller);

namespace {
constexpr int kColumns = 2;

// A simple colour other than the one drawn last, remembered for the next task.
const CommonSpriteColorMaster* DrawColor() {
    std::vector<const CommonSpriteColorMaster*> usable;
    for (CommonSpriteColorType type : SimpleColors()) {
        const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(type);
        if (UsedCommonSpriteColorMasterManager::CanUse(row)) usable.push_back(row);
    }
    const CommonSpriteColorMaster* color = Sorvel::EnumerableExtensionMethods::ElementAtRandom(usable);
    // Marked during the draw and not after it, so a redraw within the same task moves on to
    // another colour too.
    UsedCommonSpriteColorMasterManager::SetUsedMaster(color);
    return color;
}

// Works as DrawColor does, over the whole category table; Validate therefore has to check each
// category and not just one named by the task.
const CommonSpriteCategoryMaster* DrawCategory() {
    std::vector<const CommonSpriteCategoryMaster*> usable;
    for (const CommonSpriteCategoryMaster& row : CommonSpriteCategoryMasterTable::All())
        if (UsedCommonSpriteCategoryMasterManager::CanUse(&row)) usable.push_back(&row);
    const CommonSpriteCategoryMaster* category = Sorvel::EnumerableExtensionMethods::ElementAtRandom(usable);
    UsedCommonSpriteCategoryMasterManager::SetUsedMaster(category);
    return category;
}
}  // namespace

Platform::Task<> MemorySprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The address is kept because MemoryAsync reads the voice and title from the row long after
    // set-up. The row, and the table m_master points into, must outlive this controller's use of
    // them.
    m_row = &setupData.Row();
    const std::string tableName = m_row->TablePath("tasks");
    const auto& table = setupData.Tables().Get<WorkMemorySprite1Master>("tasks");
    // The check covers the rows of all tasks, not only the one about to play, so a bad row shows
    // up at the first load of the table.
    setupData.Tables().CheckOnce([&] {
        for (const WorkMemorySprite1Master& row : table.All()) Validate(row, CommonSpriteMasterTable::All(), tableName);
    });
    m_master = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!m_master) throw Platform::InvalidOperationException(tableName + " task " + std::to_string(setupData.TaskId()) + ": no row");
    m_isFilterColor = m_master->IsFilterColor();

    // Drawn once, outside the draw below: the buttons are cloned for this count, and a redraw must
    // deliver exactly as many pictures. A row listing 2 and 4 gives either two or four buttons.
    const int choiceCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(m_master->ChoiceCount());
    m_choiceButtons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), choiceCount, kColumns, m_layoutSpacing);

    // The colour or category moves on from the last task's; a redraw keeps a mission from asking one
    // picture twice.
    auto draw = [&] {
        Pictures pool;
        if (m_isFilterColor) {
            const CommonSpriteColorMaster* color = DrawColor();
            // The question fields are overwritten by each attempt, so they describe the colour or
            // category of the latest draw. The case string serves later both as the title's key
            // and as the name of its placeholder.
            m_questionCase = "color";
            m_questionName = color->Name();
            m_questionVoice = color->VoiceFileName();
            pool = ColorPool(CommonSpriteMasterTable::All(), color->ColorType());
        } else {
            const CommonSpriteCategoryMaster* category = DrawCategory();
            m_questionCase = "category";
            m_questionName = category->Name();
            m_questionVoice = category->VoiceFileName();
            pool = CategoryPool(CommonSpriteMasterTable::All(), *category);
        }
        return Draw(pool, choiceCount);
    };
    // The key holds only the right picture's id, so the same picture asked once by colour and once
    // by category counts as a repeat, while different wrong choices do not make a question new.
    const Problem problem = AskedInScene::DrawNew(draw, [](const Problem& p) { return "memory_sprite_1:" + p.right->CommonSpriteId(); });
    m_correctCommonSpriteMaster = problem.right;
    m_commonSpriteMasters = problem.choices;

    // Both loads are created before the first is awaited, so neither has to wait for the other's
    // result to be asked for. setupData is used again after these waits and must stay alive until
    // then.
    Platform::Task<CommonSpriteLoader::SpritePtr> rightLoad = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_correctCommonSpriteMaster);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> choiceLoad =
        CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_commonSpriteMasters);
    const CommonSpriteLoader::SpritePtr rightSprite = co_await rightLoad;
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await choiceLoad;

    m_correctSprite->Setup(m_correctCommonSpriteMaster->Name(), rightSprite, [this] { OnName(); });
    m_memoryButton->SetOnClick([this] { MemoryAsync().Forget(); });
    m_correctSprite->GetNode()->SetActive(true);
    m_memoryButton->GetNode()->SetActive(true);
    // Hides the choices through their common parent; OnName reads this same state to tell which
    // phase the task is in.
    m_spriteButtonBase->SetActive(false);
    // The index is captured by value, since the loop variable is gone when a tap arrives. Button
    // i, sprite i and master i belong together, which holds because Draw returns choiceCount
    // pictures.
    for (size_t i = 0; i < m_choiceButtons.size(); ++i)
        m_choiceButtons[i]->Setup(m_commonSpriteMasters[i]->Name(), sprites[i], [this, i] { AnswerAsync(static_cast<int>(i)).Forget(); });

    setupData.SetRowTitle("remember", {});
    TweenSequenceInExtensionMethods::TweenSequenceIn(static_cast<const Platform::Component*>(m_correctSprite.Get()));
}

void MemorySprite1Controller::OnName() {
    // While the picture is remembered the choices are hidden: no label of theirs pops to be stopped.
    if (m_spriteButtonBase->ActiveInHierarchy())
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_correctSprite.Get(), m_choiceButtons);
    else
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_correctSprite.Get());
    m_voicePlayer->Play(*m_correctCommonSpriteMaster, true);
}

Platform::Task<> MemorySprite1Controller::MemoryAsync() {
    // Blocked before the voice starts: a second tap while it loads would run the curtain twice.
    auto block = TapBlocker::Block("MemorySprite1.Memory");
    co_await m_voicePlayer->PlayAsync(m_row->String("memory_voice"), true);
    co_await m_curtainSprite->PlayInAsync();
    // The swap happens between the two curtain slides, while the picture is covered. Earlier, the
    // child would see the choices appear beside it; later, the rising curtain would still show the
    // picture.
    m_memoryButton->GetNode()->SetActive(false);
    m_spriteButtonBase->SetActive(true);
    m_correctSprite->PlayOut();
    co_await m_curtainSprite->PlayOutAsync(m_master->OutDelay());

    // The question is put only after the curtain has risen, so the title does not give away
    // beforehand whether colour or category will matter.
    const WorkTitle title = WorkRowTitleFormat::Format(m_row->Title(m_questionCase), {{m_questionCase, m_questionName, m_questionVoice}});
    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, title.text, title.voices);
    // A tap on a choice is still blocked here; the stop clears a voice left playing so that it
    // does not overlap the spoken title.
    m_voicePlayer->Stop();
    IWorkMixSceneExtensionMethods::SpeechTitleText(*m_scene);
}

Platform::Task<> MemorySprite1Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("MemorySprite1.Answer");
    const CommonSpriteMaster* chosen = m_commonSpriteMasters.at(static_cast<size_t>(index));
    SpriteButtonWithCheckmark* button = m_choiceButtons.at(static_cast<size_t>(index));
    // Comparing addresses is enough, because Draw puts the right picture's own pointer among the
    // choices.
    const bool isRight = chosen == m_correctCommonSpriteMaster;
    SeTypeExtensionMethods::Play(isRight);
    m_voicePlayer->Stop();
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_choiceButtons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isRight);
    co_await m_voicePlayer->PlayAsync(*chosen, false);
    // Returning ends the block, so the child can try again: nothing is hidden or reset after a
    // miss, and the other choices stay as they were.
    if (!isRight) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // From here the right answer plays out step by step. With the default settings the end of the
    // voice is followed by 0.25 s of pause, 0.5 s of the picture coming back, 0.25 s and 0.5 s
    // more, so Answer is called about 1.5 s later.
    co_await m_voicePlayer->Task();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerIntervalAfterPlayVoice);
    co_await m_correctSprite->PlayInAsync();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.25);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_correctSprite.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerIntervalAfterPlayIn);
    // Awaited with the block still held, so no further choice can be tapped while the scene takes
    // the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::MemorySprite::MemorySprite1
