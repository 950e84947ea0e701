/*
 * Runs a same-or-different question over several picture and shadow pairs. SetupAsync picks one
 * pattern for each pair, decides at random whether all pairs match, and turns that choice into
 * pictures through Differing and Pairs. The choice stays in m_isSame, which the button handlers
 * read to judge a press and AnswerAsync reads to choose the closing animation. The number of pairs
 * is the number of shadow renderers in the template, so the same code serves screens of two and of
 * three. Index j means the same pair in the patterns, the loaded sprites and both renderer lists.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ShadowSameMany/Scripts/ShadowSameMany/ShadowSameManyController.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlineSame/Scripts/Common/SameDifferentPress.h"

namespace MyProject::ShadowSameMany {

PLATFORM_REGISTER_COMPONENT(ShadowSameManyController, ShadowSameManyController);

namespace {
// Time in seconds for the pictures to move onto their shadows after a right same answer.
constexpr float SLIDE_SECONDS = 1.0f;
// Time in seconds for the shadows to brighten into pictures after a right different answer.
constexpr float REVEAL_SECONDS = 1.0f;

// The other pattern ids a task may add, those outside its first ones.
std::vector<int> OthersOf(const WorkShadowSameDouble1Master& task) {
    // Ids already among the first ones and repeats are both skipped: first ids 1, 2 and others 2,
    // 3, 3, 4 give 3, 4. So the size of the result is the number of distinct patterns there are to
    // draw from.
    std::vector<int> out;
    for (int id : task.OtherPatternIds())
        if (std::find(task.PatternIds().begin(), task.PatternIds().end(), id) == task.PatternIds().end() &&
            std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    return out;
}
}  // namespace

// Throws at the first row that cannot fill a screen of this many pairs. The pair count comes from
// the template and not from the table, so the same table may pass for one screen and fail for
// another.
void ShadowSameManyController::Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, int pairs) {
    for (const WorkShadowSameDouble1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pattern");
        // Each further pair takes a pattern of its own.
        if (static_cast<int>(OthersOf(task).size()) < pairs - 1)
            throw Platform::InvalidOperationException(where + "fewer than " + std::to_string(pairs - 1) + " other patterns outside its patterns");
        // The column is compared only on a screen of three; with two pairs its value is not looked
        // at.
        if (pairs == 3 && task.ShadowCount() != 3)
            throw Platform::InvalidOperationException(where + "ShadowCount " + std::to_string(task.ShadowCount()) + " on a screen of 3 shadows");
        // Both lists are searched because setup draws from both and Pairs dereferences the
        // patterns found without a null test.
        for (const std::vector<int>* ids : {&task.PatternIds(), &task.OtherPatternIds()})
            for (int id : *ids)
                if (!TaskPatternRows::Find(patterns, id)) throw Platform::InvalidOperationException(where + "no picture pair " + std::to_string(id));
    }
}

// Three pairs with k = 1 and Differs give false, true, false. Two pairs with k = 0 and Matches
// give false, true: the drawn pair matches and the other differs.
std::vector<bool> ShadowSameManyController::Differing(int pairs, bool isSame, int k, DrawnPair drawn) {
    std::vector<bool> out;
    // The second equality flips the meaning of k: under Differs the flag is set where j is k,
    // under Matches where j is not k. A same task clears every flag whatever k is.
    for (int j = 0; j < pairs; ++j) out.push_back(!isSame && (j == k) == (drawn == DrawnPair::Differs));
    return out;
}

// Turns a single index into flags for the other overload. An index outside the list, such as -1 or
// 3 for three patterns, sets no flag, so every pair matches.
std::vector<ShadowSameManyController::Pictures> ShadowSameManyController::Pairs(const std::vector<const WorkShadowSame1PatternMaster*>& patterns,
                                                                                int differing) {
    std::vector<bool> flags(patterns.size(), false);
    if (differing >= 0 && differing < static_cast<int>(flags.size())) flags[static_cast<size_t>(differing)] = true;
    return Pairs(patterns, flags);
}

// In each result entry, element 0 goes to the sample and element 1 to the shadow. Patterns beyond
// the end of the flags count as matching.
std::vector<ShadowSameManyController::Pictures> ShadowSameManyController::Pairs(const std::vector<const WorkShadowSame1PatternMaster*>& patterns,
                                                                                const std::vector<bool>& differing) {
    using namespace Sorvel::EnumerableExtensionMethods;
    std::vector<Pictures> out;
    for (size_t j = 0; j < patterns.size(); ++j) {
        const Pictures pictures = patterns[j]->CommonSpriteMasters();
        if (j < differing.size() && differing[j]) {
            // Two pictures of one pattern are drawn, so the shapes differ while the pair still
            // comes from a single pattern.
            out.push_back(RandomElements(pictures, 2));
        } else {
            // One picture is drawn and used twice; two separate draws could give different
            // pictures and spoil a matching pair.
            const CommonSpriteMaster* picture = ElementAtRandom(pictures);
            out.push_back({picture, picture});
        }
    }
    return out;
}

// Samples come first, then shadows. The press handling and the closing effect both take this
// combined list.
std::vector<const Platform::Component*> ShadowSameManyController::Renderers() const {
    std::vector<const Platform::Component*> out;
    for (const auto& r : m_sampleSpriteRenderers) out.push_back(r.Get());
    for (const auto& r : m_shadowSpriteRenderers) out.push_back(r.Get());
    return out;
}

Platform::Task<> ShadowSameManyController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A copy for the coroutine frame, because the referenced object may not outlive the awaits and
    // the data is used again at the end.
    const WorkMixPatternSetupData data = setupData;
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const TaskTable& tasks = tables.Get<WorkShadowSameDouble1Master>("tasks");
    const PatternTable& patterns = tables.Get<WorkShadowSame1PatternMaster>("patterns");
    // The template must hold at least as many sample renderers as shadow renderers, as both lists
    // are indexed up to this count.
    const int pairs = static_cast<int>(m_shadowSpriteRenderers.size());
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, pairs); });
    m_scene = data.WorkMixScene();
    const WorkShadowSameDouble1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), data.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no task " + std::to_string(data.TaskId()));

    // One id comes from the task's own patterns and the rest from OthersOf, which excludes those,
    // so with three pairs it is 1 + 2 ids. The shuffle keeps the task's own pattern from always
    // standing in the first place.
    std::vector<int> ids{UsedPatternIds::Get(task->PatternIds())};
    for (int id : RandomElements(OthersOf(*task), pairs - 1)) ids.push_back(id);
    Shuffle(ids);
    std::vector<const WorkShadowSame1PatternMaster*> chosen;
    for (int id : ids) chosen.push_back(TaskPatternRows::Find(patterns, id));
    m_isSame = Sorvel::RandomUtils::FalseOrTrue();
    // Drawn for a same task too, where Differing ignores it.
    const int k = Sorvel::RandomUtils::Range(pairs);
    const std::vector<Pictures> shown = Pairs(chosen, Differing(pairs, m_isSame, k, DrawnPairOf(pairs)));

    const Platform::Ref<Platform::Component> alive(this);
    std::vector<Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>>> loads;
    for (const Pictures& pair : shown) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pair), this));
    std::vector<std::vector<std::shared_ptr<Platform::Sprite>>> sprites;
    // Awaited one after another in pair order, so sprites[j] belongs to pair j whichever load
    // finishes first.
    for (auto& load : loads) sprites.push_back(co_await std::move(load));
    // The component may have been destroyed during the loads, and everything below touches its
    // members.
    if (!alive) co_return;

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Each button passes whether it is the right answer: same is right when m_isSame is true,
    // different when it is false. The flag is read at the press, not copied here.
    same->SetOnClick([this, same] { AnswerAsync(m_isSame, VoiceType::SAME, same).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(!m_isSame, VoiceType::DIFFERENT, different).Forget(); });
    for (size_t j = 0; j < sprites.size(); ++j) {
        m_sampleSpriteRenderers[j]->SetSprite(sprites[j][0]);
        m_shadowSpriteRenderers[j]->SetSprite(sprites[j][1]);
    }
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(pairs, m_maxColumnRowData.Data());
    if (!layout) throw Platform::InvalidOperationException("no layout of " + std::to_string(pairs) + " shadows");
    // Sample j and shadow j take the same place in their own parents.
    for (const auto* renderers : {&m_sampleSpriteRenderers, &m_shadowSpriteRenderers}) {
        std::vector<Platform::SpriteRenderer*> placed;
        for (const auto& r : *renderers) placed.push_back(r.Get());
        layout->Apply(placed, m_layoutSpacing);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{same, different});
    data.SetRowTitle({});
}

// Handles a press from either button, up to reporting the answer to the scene. It is started
// without being awaited, so it tests after each wait whether the component is still there.
Platform::Task<> ShadowSameManyController::AnswerAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button) {
    // Held in a local so that it lasts across all the awaits below and ends on every way out.
    auto block = TapBlocker::Block("ShadowSameMany.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // A false result ends the press here: no checkmark, no closing animation and no answer to the
    // scene.
    if (!SameDifferentPress::Begin(*m_scene, this, isCorrect, voiceType, button, Renderers())) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    Platform::Sequence show = Platform::Sequence::Create();
    if (m_isSame) {
        TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_tweenFadeInOneShot.Get());
        // Joined tweens run side by side, so all parents reach local x = 0 together.
        for (const auto& parent : m_moveParents) show.Join(Platform::DOLocalMoveX(parent.Get(), 0.0f, SLIDE_SECONDS).SetEase(Platform::Ease::OutCubic));
    } else {
        // The shadows become the pictures they stand for.
        for (const auto& shadow : m_shadowSpriteRenderers) {
            // The material is changed and the dark colour set before the tween starts, so the fade
            // runs from m_defaultColor to white. White leaves the sprite's own colours untinted,
            // which shows the picture as it is.
            shadow->SetMaterial(m_defaultMaterial.Shared());
            shadow->SetColor(m_defaultColor);
            show.Join(Platform::DOColor(shadow.Get(), Platform::Color(1, 1, 1, 1), REVEAL_SECONDS).SetEase(Platform::Ease::OutCubic));
        }
    }
    // The link ties the animation to this node, so it does not go on moving objects after the node
    // is destroyed.
    co_await show.SetLink(GetNode());
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(Renderers());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reported last, after the animation, the sound and a second delay, so the child sees the
    // result before the scene takes over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::ShadowSameMany
