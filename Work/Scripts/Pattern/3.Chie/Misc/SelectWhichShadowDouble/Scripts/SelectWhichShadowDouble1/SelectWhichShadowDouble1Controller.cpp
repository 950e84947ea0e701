/*
 * Hides two pictures in shadows and has the child find both among the buttons. SetupAsync picks
 * the hidden pictures, fills up with others, shuffles, records which positions are correct and
 * only then lays the board and fills the shadows. AnswerAsync uses the same lists: a button index
 * leads to a picture, and the picture's place in m_hidden leads to its shadow. The answer is given
 * to the scene when no correct index is left.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/SelectWhichShadowDouble1/SelectWhichShadowDouble1Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectWhichShadowDoubleMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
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
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble1 {

PLATFORM_REGISTER_COMPONENT(SelectWhichShadowDouble1Controller, SelectWhichShadowDouble1Controller);

namespace {
// Also the smallest number of buttons a task may have, since each hidden picture needs its own.
constexpr int kHidden = 2;

bool Contains(const Pictures& pictures, const CommonSpriteMaster* picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}
}  // namespace

// Leaves out independent pictures and every picture that shares a group with a hidden one, so no
// wrong button shows a relative of a right one. With an empty list no group is excluded, which is
// how Check counts the candidates.
Pictures SelectWhichShadowDouble1Controller::OtherCandidates(const Pictures& hidden) {
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (picture->IsIndependent() || Contains(hidden, picture)) continue;
        if (std::none_of(hidden.begin(), hidden.end(),
                         [picture](const CommonSpriteMaster* h) { return h->CommonSpriteGroupId() == picture->CommonSpriteGroupId(); }))
            out.push_back(picture);
    }
    return out;
}

void SelectWhichShadowDouble1Controller::Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns,
                                                const std::string& patternsName, int maxBoard) {
    // Must run first: ChoiceCount() - kHidden is cast to size_t below, and a count of 1 would turn
    // -1 into a huge number.
    CheckTasks(tasks, tasksName, kHidden, maxBoard);
    if (patterns.All().size() < static_cast<size_t>(kHidden))
        throw Platform::InvalidOperationException(patternsName + ": fewer than two pictures to hide");
    std::set<std::string> seen;
    for (const WorkSelectWhichShadowDouble1PatternMaster& pattern : patterns) {
        // Called just for its exception, so an id the catalogue lacks is reported when the tables
        // are checked, not when that row happens to be drawn.
        PicturesOf({pattern.CommonSpriteId()}, patternsName + ": ");
        // One picture in two shadows could not tell its two finds apart.
        if (!seen.insert(pattern.CommonSpriteId()).second)
            throw Platform::InvalidOperationException(patternsName + ": picture " + pattern.CommonSpriteId() + " listed twice");
    }
    // Two hidden pictures leave out at most two groups of the candidates.
    const size_t others = OtherCandidates({}).size() - kHidden;
    for (const WorkSelectWhichShadowDouble1Master& task : tasks)
        if (static_cast<size_t>(task.ChoiceCount() - kHidden) > others)
            throw Platform::InvalidOperationException(tasksName + " task " + std::to_string(task.TaskId()) + ": " + std::to_string(task.ChoiceCount()) +
                                                      " buttons, more than the catalogue has other pictures for");
}

Platform::Task<> SelectWhichShadowDouble1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // The board's capacity is columns times rows: an area of 4 by 2 lets a task have up to 8
    // buttons.
    const TaskRows<WorkSelectWhichShadowDouble1PatternMaster> rows = FindTaskRows<WorkSelectWhichShadowDouble1PatternMaster>(
        data, &Check, m_spriteButtonMaxColumnRowData.column * m_spriteButtonMaxColumnRowData.row);
    std::vector<std::string> ids;
    for (const WorkSelectWhichShadowDouble1PatternMaster* pattern : UsedPatternMasters::Get(rows.patterns, kHidden)) ids.push_back(pattern->CommonSpriteId());
    m_hidden = PicturesOf(ids, rows.patternsName + ": ");
    // A task of 6 buttons takes 4 others here, and the 2 hidden pictures are added next. The
    // candidates depend on m_hidden, so it has to be filled before.
    m_choices = RandomElements(OtherCandidates(m_hidden), rows.task->ChoiceCount() - kHidden);
    m_choices.insert(m_choices.end(), m_hidden.begin(), m_hidden.end());
    Shuffle(m_choices);
    // Records positions in m_choices, so it has to follow the shuffle; reordering the list later
    // would mark the wrong buttons as correct.
    m_correctIndices = CorrectIndices::Create(m_choices, [this](const CommonSpriteMaster* picture) { return Contains(m_hidden, picture); });

    m_board = co_await LayBoardAsync(this, m_choices, m_spriteButtonSource.Get(), m_spriteButtonLayoutSpacing, m_spriteButtonMaxColumnRowData.Data(),
                                     [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); });
    if (!m_board) co_return;
    for (size_t k = 0; k < m_hidden.size() && k < m_shadowSprites.size(); ++k) {
        // Shadow k belongs to m_hidden[k], a pairing AnswerAsync relies on. The sprite already
        // loaded for the button is reused: if m_hidden[1] landed at position 4, shadow 1 gets
        // sprites[4].
        const size_t at = static_cast<size_t>(std::find(m_choices.begin(), m_choices.end(), m_hidden[k]) - m_choices.begin());
        m_shadowSprites[k]->Setup(m_board->sprites.at(at));
    }
    data.SetRowTitle({});
}

Platform::Task<> SelectWhichShadowDouble1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held in the coroutine frame until it ends: briefly for a miss or the first find, and through
    // the fade and the delay for the last one.
    auto block = TapBlocker::Block("SelectWhichShadowDouble1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* picture = m_choices.at(static_cast<size_t>(index));
    const auto hidden = std::find(m_hidden.begin(), m_hidden.end(), picture);
    const bool isCorrect = hidden != m_hidden.end();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        // m_correctIndices is untouched here, so a miss costs no progress and the child can go on.
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SelectWhichShadow::ShadowSprite* shadow = m_shadowSprites.at(static_cast<size_t>(hidden - m_hidden.begin())).Get();
    Platform::Task<> fade = shadow->PlayInAsync();
    // Of two correct indices the first find leaves one, so its fade runs on unawaited and this
    // call ends at once. The second leaves none, and the code goes on to the ending.
    m_correctIndices.Remove(index);
    if (m_correctIndices.IsNotEmpty()) {
        fade.Forget();
        co_return;
    }
    // The last picture has to be fully visible before both shadows celebrate together.
    co_await std::move(fade);
    // The component may have gone during the wait, so this is checked after each await before
    // members are used again.
    if (!alive) co_return;
    for (const auto& each : m_shadowSprites) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(each.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble1
