/*
 * Builds one shadow-matching task and handles its answers. SetupAsync reads the exclusion list,
 * has the task table checked, draws the pictures that get shadows and then the spare ones, loads
 * their sprites and lays out both rows. A shadow's index is the position of its picture in
 * m_correct, and that index links the shadow, the matching card's drop test and the entry in
 * m_left. A drop reported by a card leads to AnswerAsync, which strikes the index from m_left and
 * calls the scene's Answer once Remove returns false.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectShadow/Scripts/WisdomSelectShadow2/WisdomSelectShadow2Controller.h"

#include <algorithm>
#include <climits>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectShadow2Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"

namespace MyProject::WisdomSelectShadow2 {

PLATFORM_REGISTER_COMPONENT(SpriteShadow, WisdomSelectShadow2SpriteShadow);
PLATFORM_REGISTER_COMPONENT(WisdomSelectShadow2Controller, WisdomSelectShadow2Controller);

// Without an assigned renderer the call does nothing, and the shadow keeps the look of its
// template.
void SpriteShadow::Setup(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
}

// Splits at newlines and trims spaces, tabs and the carriage return of Windows line ends, because
// Eligible compares ids exactly. A blank line becomes an empty id instead of being skipped.
std::vector<std::string> WisdomSelectShadow2Controller::ExcludedIds(std::string_view text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // With <= the piece after the last newline is taken too: "a\n b \r\n" has 7 characters and
    // gives "a", "b" and, from start 7, an empty id. Empty text gives one empty id.
    while (start <= text.size()) {
        // On the last line find returns npos; min turns that into the text's end, so start then
        // passes text.size() and the loop ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        const size_t first = line.find_first_not_of(" \t\r");
        const size_t last = line.find_last_not_of(" \t\r");
        ids.push_back(first == std::string_view::npos ? std::string() : std::string(line.substr(first, last - first + 1)));
        start = end + 1;
    }
    return ids;
}

// Keeps the order of DistinctAll and hands on its row pointers; SetupAsync later tells pictures
// apart by these addresses, not by id. With nullopt the category test is skipped.
std::vector<const CommonSpriteMaster*> WisdomSelectShadow2Controller::Eligible(const std::vector<std::string>& excluded,
                                                                               std::optional<int> categoryId) {
    std::vector<const CommonSpriteMaster*> rows;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll()) {
        if (row->IsIndependent()) continue;
        if (std::find(excluded.begin(), excluded.end(), row->CommonSpriteId()) != excluded.end()) continue;
        if (categoryId && row->SpriteCategoryId() != *categoryId) continue;
        rows.push_back(row);
    }
    return rows;
}

void WisdomSelectShadow2Controller::Check(const MasterTableObject<WorkWisdomSelectShadow2Master>& tasks, const std::string& tasksName,
                                          const std::vector<std::string>& excluded) {
    int fewest = INT_MAX;
    // Counted with the exclusions applied, as the draw does it: with categories of 5 and 3
    // eligible pictures fewest is 3, so a one-category task of 4 shadows throws. A category left
    // empty by the exclusions makes fewest 0 and fails the first one-category task.
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
        fewest = std::min(fewest, static_cast<int>(Eligible(excluded, category.CommonSpriteCategoryId()).size()));
    for (const WorkWisdomSelectShadow2Master& task : tasks.All()) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.CorrectCount() < 1) throw Platform::InvalidOperationException(where + "no shadow");
        // SetupAsync relies on this: ChoiceCount() - m must not be negative, or its cast to size_t
        // would give a huge number.
        if (task.CorrectCount() > task.ChoiceCount()) throw Platform::InvalidOperationException(where + "more shadows than cards");
        if (task.IsFilterCategory() && task.CorrectCount() > fewest)
            throw Platform::InvalidOperationException(where + "more shadows than a category holds");
    }
}

// setupData is a reference that is read again after the sprite load, so it must outlive the
// returned task.
Platform::Task<> WisdomSelectShadow2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    const auto& tasks = setupData.Tables().Get<WorkWisdomSelectShadow2Master>("tasks");
    const std::string tasksName = row.TablePath("tasks");
    // No assigned text asset counts as an empty list.
    const std::vector<std::string> excluded =
        ExcludedIds(m_excludeCommonSpriteIdTextAsset ? std::string_view(m_excludeCommonSpriteIdTextAsset->text()) : std::string_view());
    setupData.Tables().CheckOnce([&] { Check(tasks, tasksName, excluded); });
    const WorkWisdomSelectShadow2Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(tasksName + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int m = task->CorrectCount();

    // Drawn on every task, so the next task's category differs also after one without a category.
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
    // nullopt, a draw across all categories, when the task does not keep to one or when Find gave
    // none.
    const std::vector<const CommonSpriteMaster*> eligible =
        Eligible(excluded, task->IsFilterCategory() && category ? std::optional<int>(category->CommonSpriteCategoryId()) : std::nullopt);
    // The order drawn here fixes the shadow indices: m_correct[j] is the picture of m_shadows[j].
    m_correct = Sorvel::EnumerableExtensionMethods::RandomElements(eligible, m);
    // Check compares the picture count with one-category tasks only; a pool too small for a task
    // across categories shows up here.
    if (static_cast<int>(m_correct.size()) < m) throw Platform::InvalidOperationException(tasksName + ": fewer than " + std::to_string(m) + " pictures");
    std::vector<const CommonSpriteMaster*> others;
    for (const CommonSpriteMaster* each : eligible)
        if (std::find(m_correct.begin(), m_correct.end(), each) == m_correct.end()) others.push_back(each);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // With 5 cards, 2 shadows and 10 eligible pictures, 8 others are cut to 3. If fewer are left,
    // the task simply has fewer cards.
    others.resize(std::min(others.size(), static_cast<size_t>(task->ChoiceCount() - m)));
    std::vector<const CommonSpriteMaster*> things = others;
    things.insert(things.end(), m_correct.begin(), m_correct.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(things);
    // The sprites are used by position: sprites[i] goes with things[i], so things must keep its
    // order from here on.
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, things);

    m_left = CorrectIndices::Create(m);
    m_shadows = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteShadowSource.Get(),
                                                                          LayoutPositionCalculator::GetPositions(m, m_spriteShadowLayoutSpacing));
    // things was shuffled after m_correct was added, so the sprite has to be looked up by the
    // picture's place in things.
    for (size_t j = 0; j < m_shadows.size(); ++j)
        m_shadows[j]->Setup(sprites[static_cast<size_t>(std::find(things.begin(), things.end(), m_correct[j]) - things.begin())]);
    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteEntitySource.Get(), LayoutPositionCalculator::GetPositions(static_cast<int>(things.size()), m_spriteEntityLayoutSpacing));
    DraggableSpriteCard* tutorialCard = nullptr;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const CommonSpriteMaster* thing = things[i];
        const auto at = std::find(m_correct.begin(), m_correct.end(), thing);
        // -1 marks a card without a shadow. The card with index 0 is remembered because the
        // tutorial points at the first shadow.
        const int correctIndex = at == m_correct.end() ? -1 : static_cast<int>(at - m_correct.begin());
        if (correctIndex == 0) tutorialCard = card;
        // The drop test accepts just the shadow with the card's own index, and a card of index -1
        // fits none. The next callback reorders the cards' sorting around this one and speaks its
        // picture; the last one passes the index on to AnswerAsync.
        card->Setup<SpriteShadow>(
            m_shadows, sprites[i], [correctIndex](DraggableData<SpriteShadow> target) { return correctIndex >= 0 && target.Index == correctIndex; },
            [this, card, thing] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                m_voicePlayer->PlayAsync(*thing).Forget();
            },
            {}, [this, correctIndex, card](DraggableData<SpriteShadow>) { AnswerAsync(correctIndex, card).Forget(); });
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle(m > 1 ? "all" : "one", {});
    if (setupData.TaskId() == 1 && tutorialCard) m_dragTutorial->Setup(tutorialCard, m_shadows.front());
}

// The blocker is a local, so it lasts until the coroutine ends, through the delay and the scene's
// Answer on the last shadow, but just briefly on earlier ones.
Platform::Task<> WisdomSelectShadow2Controller::AnswerAsync(int correctIndex, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("WisdomSelectShadow2.Answer");
    // Taken before the delay and tested after it: the component may be destroyed meanwhile, and
    // reading m_scene would then touch a dead object.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    card->SetCanDrag(false);
    // While Remove returns true the task goes on, and the method ends with the sound and the
    // locked card. Without an m_left nothing is reported either.
    if (!m_left || m_left->Remove(correctIndex)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectShadow2
