/*
 * Builds a board of look-alike pictures seen as outlines or shadows and uncovers the pictures once
 * the odd one is tapped. SetupAsync checks the tables, draws a pair, fills m_entries with copies
 * of the common picture and one m_odd, then loads the sprites and dresses the buttons in that same
 * order. AnswerAsync compares the tapped entry with m_odd and gives AnswerSilentOddOneAsync a
 * reveal that depends on m_isShadow. That flag, m_entries and m_buttons are read again at answer
 * time, so they must stay unchanged in between.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentOutline/SelectDifferentOutlineController.h"

#include <optional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/OddOneBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/SilentOddOneAnswer.h"

namespace MyProject::SelectDifferentOutline {

PLATFORM_REGISTER_COMPONENT(SelectDifferentOutlineController, SelectDifferentOutlineController);

namespace {
// Length of each button's colour tween. The tweens are joined, so it is also the length of the
// whole reveal.
constexpr float kShadowToPictureSeconds = 0.5f;

// Opaque black leaves only the picture's silhouette. For the outline look the alpha of 0 hides the
// picture behind its line until the reveal fades it in.
Platform::Color ShadowColor(bool isShadow) { return isShadow ? Platform::Color(0, 0, 0, 1) : Platform::Color(1, 1, 1, 0); }
}  // namespace

// Goes through the tasks first and then through every pattern, also those that no task names, and
// throws at the first bad row. SetupAsync relies on it: it uses the pattern it finds and both
// pictures of the pair without testing them again.
void SelectDifferentOutlineController::Check(const MasterTableObject<WorkTaskChoiceCountPatternMaster>& tasks, const std::string& tasksName,
                                             const MasterTableObject<WorkShadowSame1PatternMaster>& patterns, const std::string& patternsName,
                                             int maxChoices) {
    SelectDifferent::CheckChoiceTasks(
        tasks, tasksName, maxChoices, [&](int id) { return IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id) != nullptr; },
        patternsName);
    for (const WorkShadowSame1PatternMaster& pattern : patterns) {
        const std::string where = patternsName + " pattern " + std::to_string(pattern.PatternId()) + ": ";
        // The catalogue lookup runs before the two ids are compared, so a pattern that names one
        // unknown picture twice is reported as missing from the catalogue, not as a pair of one.
        for (const std::string& id : pattern.CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) throw Platform::InvalidOperationException(where + "no catalogue picture " + id);
        // With one picture on both sides no button would stand out, and AnswerAsync, which
        // compares picture pointers, could not tell a hit from a miss.
        if (pattern.CommonSpriteId1() == pattern.CommonSpriteId2())
            throw Platform::InvalidOperationException(where + "the two pictures are one, " + pattern.CommonSpriteId1() + ", so no odd one");
    }
}

Platform::Task<> SelectDifferentOutlineController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const auto& tasks = tables.Get<WorkTaskChoiceCountPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkShadowSame1PatternMaster>("patterns");
    const int most = m_maxColumnRowData.column * m_maxColumnRowData.row;
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns"), most); });
    m_scene = data.WorkMixScene();
    // Only "shadow" selects the shadows; any other look is drawn as outlines.
    m_isShadow = row.Is("look", "shadow");

    const WorkTaskChoiceCountPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), data.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + " task " + std::to_string(data.TaskId()) + ": no row");
    // The id comes from the task's own pattern ids, which Check has matched against this table, so
    // the lookup finds a row.
    const WorkShadowSame1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(*task));
    // Shuffled so that either picture of the pair can become the odd one; below, place 1 is the
    // odd and place 0 the common.
    const std::vector<const CommonSpriteMaster*> pair = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->CommonSpriteMasters());
    const int count = task->ChoiceCount();

    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, m_maxColumnRowData.Data());
    if (!layout) throw Platform::InvalidOperationException("odd-one-out: no layout of " + std::to_string(count) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // One colour is drawn for all lines of the board, so colour gives no hint of the odd one. The
    // conditional evaluates just the chosen side: for shadows no colour is drawn and m_colorTypes
    // is not read.
    const std::optional<Platform::Color> lineColor =
        m_isShadow ? std::nullopt : std::optional(CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes)));

    m_odd = pair.at(1);
    // For a count of 4 this gives three common pictures, the next line adds the odd one, and the
    // shuffle then picks its place. A count of 1 leaves the odd one alone. A count of 0 would wrap
    // round in the cast, which is why Check demands at least 1.
    m_entries.assign(static_cast<size_t>(count - 1), pair.at(0));
    m_entries.push_back(m_odd);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_entries);
    // Lets the code after the wait find out whether this component still exists; members may be
    // used again only once that check has passed.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_entries), this);
    if (!alive) co_return;

    std::vector<std::optional<std::string>> labels;
    for (const CommonSpriteMaster* entry : m_entries) labels.emplace_back(entry->Name());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->SpriteRenderer()->SetColor(ShadowColor(m_isShadow));
        auto* line = m_buttons[i]->GetNode()->GetComponentInChildren<Platform::LineRenderer>(true);
        // A button without a line keeps just the tint set above.
        if (!line) continue;
        line->GetNode()->SetActive(lineColor.has_value());
        if (!lineColor) continue;
        // All buttons share one spline container, and each pass overwrites it with the outline of
        // sprite i. The line has to be filled from it in the same pass, before the next button's
        // outline replaces it.
        OutlineSpline::SetOutline(*m_splineContainer.Get(), *sprites[i]);
        Sorvel::LineRendererExtensionMethods::UpdateFromSplineContainer(line, m_splineContainer.Get(), m_segments);
        Sorvel::LineRendererExtensionMethods::SetColor(line, *lineColor);
    }
    data.SetRowTitle({});
}

Platform::Task<> SelectDifferentOutlineController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Every common button holds the same pointer and the odd one a different one, so comparing
    // pointers is enough.
    const bool isCorrect = m_entries.at(static_cast<size_t>(index)) == m_odd;
    // The callback is itself a coroutine and reaches this through its closure, so the closure must
    // live until the reveal has ended.
    return SelectDifferent::AnswerSilentOddOneAsync(this, *m_scene, button, isCorrect, [this]() -> Platform::Task<> {
        if (!m_isShadow) {
            // The fades are started but not awaited, so for outlines the reveal returns at once
            // and the answer goes on while the pictures appear.
            for (SpriteButtonWithCheckmark* b : m_buttons) TweenFadeInOneShotExtensionMethods::PlayFadeIn(b->SpriteRenderer());
            co_return;
        }
        // Joined tweens run side by side, so eight buttons take no longer than one. Unlike the
        // fades above, this sequence is awaited, and the answer goes on only after the shadows
        // have become pictures.
        Platform::Sequence toPictures = Platform::Sequence::Create();
        for (SpriteButtonWithCheckmark* b : m_buttons) toPictures.Join(Platform::DOColor(b->SpriteRenderer(), Platform::Color(1, 1, 1, 1), kShadowToPictureSeconds));
        co_await TweenAddToExtensionMethods::AddTo(toPictures, this);
    });
}

}  // namespace MyProject::SelectDifferentOutline
