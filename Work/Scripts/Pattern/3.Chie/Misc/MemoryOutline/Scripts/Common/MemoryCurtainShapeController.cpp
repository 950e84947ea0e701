/*
 * Runs a memory task in which a shape, shown as an outline or a shadow, is remembered, covered by
 * a curtain and then picked from look-alikes. Setup validates the tables, draws a look-alike
 * group, takes one picture as the sample and prepares the choices hidden. The memory button drops
 * the curtain, and behind it the sample is replaced by the choices, moved to the asking place if
 * there is one. A right answer sends them back, brings the sample in again and fades the real
 * pictures over the shapes. m_correctIndex links the stages: it indexes the shown pictures, their
 * sprites and m_choices alike.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryOutline/Scripts/Common/MemoryCurtainShapeController.h"

#include <algorithm>
#include <set>
#include <utility>
#include <glm/common.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryOutline/Master/Generated/Scripts/Runtime/WorkMemoryOutline1Master.h"

namespace MyProject::MemoryOutline {

PLATFORM_REGISTER_COMPONENT(MemoryCurtainShapeChoice, MemoryCurtainShapeChoice);
PLATFORM_REGISTER_COMPONENT(MemoryCurtainShapeController, MemoryCurtainShapeController);

namespace {

// How long the pictures take to fade in and the shadows to fade out.
constexpr float REVEAL_SECONDS = 0.5f;
// Pause between the sample's return and that fade.
constexpr float REVEAL_DELAY_SECONDS = 0.25f;
// How long the choices take to move and scale back to their home place.
constexpr float MAKE_ROOM_SECONDS = 0.4f;


// The mission a task of this work row is played in first; 0 when no mission plays it.
int MissionOf(const WorkMixPatternSetupData& setupData, int taskId) {
    // Work, pattern and task must all match, and the first match in table order is returned.
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
        if (task.WorkId() == setupData.WorkId().Value() && task.PatternId() == setupData.Row().Id() && task.TaskId() == taskId)
            return task.MissionNumber();
    return 0;
}

// Calls each(row, group id, picture id) for the pictures of the rows' groups. An id without a
// group is skipped silently, so refusing it is left to Validate. A picture shared by several rows
// or groups is visited again each time.
template <class Each>
void ForEachPicture(const MasterTableObject<WorkMemoryOutline1Master>& table, const MasterTableObject<WorkSelectSameShadow1PatternMaster>& patterns,
                    Each each) {
    for (const WorkMemoryOutline1Master& row : table)
        for (int id : row.PatternIds())
            if (const WorkSelectSameShadow1PatternMaster* group = TaskPatternRows::Find(patterns, id))
                for (const std::string& picture : group->CommonSpriteIds()) each(row, id, picture);
}

}  // namespace

// Builds the prefix of the refusal messages. Work W with table T, mission 3 and task 12 gives "W
// (T) mission 3 task 12: "; without a lookup function, or when it returns 0, the mission part is
// left out.
std::string MemoryCurtainShapeController::Where::Of(int taskId) const {
    const int mission = missionOf ? missionOf(taskId) : 0;
    return work + " (" + tableName + ")" + (mission > 0 ? " mission " + std::to_string(mission) : std::string()) + " task " +
           std::to_string(taskId) + ": ";
}

// Stops at the first bad row. Setup later dereferences the group it finds, and CheckOutlinesAsync
// the catalogue pictures, without null tests, so this has to run before both.
void MemoryCurtainShapeController::Validate(const Table& table, const PatternTable& patterns, const Where& where) {
    for (const WorkMemoryOutline1Master& row : table) {
        const std::string at = where.Of(row.TaskId());
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(at + "no look-alike group");
        // Below 2 there would be nothing to choose between, and above GROUP_SIZE a group could not
        // supply enough different pictures.
        if (row.ChoiceCount() < 2 || row.ChoiceCount() > GROUP_SIZE)
            throw Platform::InvalidOperationException(at + "ChoiceCount " + std::to_string(row.ChoiceCount()) + " is not 2 to " +
                                                      std::to_string(GROUP_SIZE) + ", the pictures of a look-alike group");
        if (row.MemoryDuration() < 0) throw Platform::InvalidOperationException(at + "MemoryDuration below zero");
        for (int id : row.PatternIds()) {
            const WorkSelectSameShadow1PatternMaster* group = TaskPatternRows::Find(patterns, id);
            if (!group) throw Platform::InvalidOperationException(at + "no look-alike group " + std::to_string(id));
            const std::vector<std::string>& ids = group->CommonSpriteIds();
            // The set drops repeats, so a picture listed twice counts once and does not fill a
            // second place in the group.
            if (std::set<std::string>(ids.begin(), ids.end()).size() != static_cast<size_t>(GROUP_SIZE))
                throw Platform::InvalidOperationException(at + "look-alike group " + std::to_string(id) + " does not hold " +
                                                          std::to_string(GROUP_SIZE) + " different pictures");
            for (const std::string& picture : ids)
                if (!CommonSpriteMasterTable::FindByCommonSpriteId(picture))
                    throw Platform::InvalidOperationException(at + "look-alike group " + std::to_string(id) + ": no catalogue picture " + picture);
        }
    }
}

// Takes the sprites from the caller by picture id, so it loads nothing itself.
void MemoryCurtainShapeController::CheckOutlines(const Table& table, const PatternTable& patterns, const Where& where,
                                                 const std::map<std::string, std::shared_ptr<Platform::Sprite>>& sprites) {
    ForEachPicture(table, patterns, [&](const WorkMemoryOutline1Master& row, int group, const std::string& picture) {
        const auto it = sprites.find(picture);
        std::vector<glm::vec2> corners;
        // A missing entry, a null sprite and a sprite with no physics shape all leave corners
        // empty, and so end in the same refusal as an outline with too few points. Shape 0 is the
        // one examined.
        if (it != sprites.end() && it->second && it->second->GetPhysicsShapeCount() > 0) it->second->GetPhysicsShape(0, corners);
        if (static_cast<int>(corners.size()) < OutlineSpline::MIN_OUTLINE_POINTS)
            throw Platform::InvalidOperationException(where.Of(row.TaskId()) + "look-alike group " + std::to_string(group) + ": picture " + picture +
                                                      " has no outline");
    });
}

// Refuses a choice count for which no layout fits the grid. The grid and the excluded names are
// the ones SetupAsync passes when it loads a layout, so the two must be changed together.
void MemoryCurtainShapeController::CheckLayouts(const Table& table, const Where& where) const {
    // Looked up, not drawn: a check must not use up the run's layout deck.
    const ColumnRowData grid(m_maxColumn, m_maxRow);
    for (const WorkMemoryOutline1Master& row : table)
        if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(row.ChoiceCount(), grid, MyProjectConst::ExcludeNames2()),
                                               nullptr)
                .empty())
            throw Platform::InvalidOperationException(where.Of(row.TaskId()) + "no layout of " + std::to_string(row.ChoiceCount()) + " choices within " +
                                                      std::to_string(m_maxColumn) + " x " + std::to_string(m_maxRow));
}

// Every picture the work's own tasks may draw is loaded once, so a picture without an outline is
// refused before the first task rather than in the middle of a mission.
Platform::Task<> MemoryCurtainShapeController::CheckOutlinesAsync(const Table& table, Where where) {
    std::vector<const CommonSpriteMaster*> pictures;
    // Still read after the await below, so m_patterns must not be replaced while this runs.
    const PatternTable& patterns = *m_patterns;
    ForEachPicture(table, patterns, [&](const WorkMemoryOutline1Master&, int, const std::string& id) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        // Rows often share groups, so repeats are dropped here; comparing pointers is enough, as
        // the lookup hands out catalogue rows.
        if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(picture);
    });
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    std::map<std::string, std::shared_ptr<Platform::Sprite>> byId;
    // Pairs by position, which relies on the sprites coming back in the order of the pictures.
    for (size_t i = 0; i < pictures.size(); ++i) byId[pictures[i]->CommonSpriteId()] = sprites[i];
    CheckOutlines(table, patterns, where, byId);
}

// Prepares a task in a fixed order: tables and checks first, then the draw, then layout and
// sprites, and the taps last. A refused table therefore throws before any choice is created.
Platform::Task<> MemoryCurtainShapeController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_row = &setupData.Row();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const bool outline = m_row->Is("look", "outline");
    WorkRowTables& tables = setupData.Tables();
    m_patterns = KanaTaskTable::Held(tables.Get<WorkSelectSameShadow1PatternMaster>("patterns"));
    // The lookup captures setupData by reference, so no copy of where may be used after this call
    // has ended.
    Where where{m_row->Id(), m_row->TablePath("tasks"), [&setupData](int taskId) { return MissionOf(setupData, taskId); }};
    const std::shared_ptr<const Table> own = KanaTaskTable::RowTasks<WorkMemoryOutline1Master>(
        setupData, [&](const Table& rows, const std::string&) {
            // Goes before the layout check, so a choice count out of range is reported as such and
            // not as a missing layout.
            Validate(rows, *m_patterns, where);
            CheckLayouts(rows, where);
        });
    // Loading the pictures is costly, so it happens once per controller, and not at all for the
    // shadow look. The flag is set after the check, so a check that throws is run again by the
    // next setup.
    if (outline && !m_outlinesChecked) {
        co_await CheckOutlinesAsync(*KanaTaskTable::OwnTasks(*own, where.tableName, setupData), where);
        m_outlinesChecked = true;
    }
    m_master = &KanaTaskTable::TaskRowIn(*own, where.tableName, setupData);

    // Find is not tested for null, because Validate has refused ids without a group.
    const WorkSelectSameShadow1PatternMaster& group = *TaskPatternRows::Find(*m_patterns, UsedPatternIds::GetUnusedPatternId(*m_master));
    const std::vector<const CommonSpriteMaster*> pool = CommonSpriteMasterTable::FindAllByCommonSpriteId(group.CommonSpriteIds());
    // The picture to remember is chosen first and handed to the draw of the choices, which has to
    // include it for the task to have a right answer.
    const CommonSpriteMaster* remembered = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
    const std::vector<const CommonSpriteMaster*> shown = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, remembered, m_master->ChoiceCount());
    // Position of the remembered picture in the shown order: if it comes third, the index is 2.
    m_correctIndex = static_cast<int>(std::find(shown.begin(), shown.end(), remembered) - shown.begin());

    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(shown.size()), ColumnRowData(m_maxColumn, m_maxRow),
                                                                                    MyProjectConst::ExcludeNames2());
    m_choices = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), static_cast<int>(shown.size()),
                                                                          layout->GetLocalPositions(glm::vec2(m_columnSpacing, m_rowSpacing)));
    // One colour is drawn for the sample and all the choices, so colour gives no hint. The shadow
    // look draws none and passes a default colour that DrawLook does not use.
    const Platform::Color lineColor =
        outline ? CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes)) : Platform::Color{};
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown), this);

    m_memoryButton->GetNode()->SetActive(true);
    // The sample gets the same sprite as the right choice, so their shapes are identical.
    DrawLook(*m_sample.Get(), sprites[static_cast<size_t>(m_correctIndex)], lineColor);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_sample.Get());
    for (size_t i = 0; i < m_choices.size(); ++i) {
        DrawLook(*m_choices[i], sprites[i], lineColor);
        // A copy for the handler to capture by value; the tap comes long after the loop variable
        // is gone.
        const int index = static_cast<int>(i);
        m_choices[i]->m_button->SetOnClick([this, index] { AnswerAsync(index).Forget(); });
        // The choices stay hidden while the child memorises; MemoryAsync shows them behind the
        // curtain.
        m_choices[i]->GetNode()->SetActive(false);
    }
    m_memoryButton->SetOnClick([this] { MemoryAsync().Forget(); });
    setupData.SetRowTitle("memorise", {});
}

// Gives the sample or a choice its shape in the row's look. The real picture is set at the same
// time but at alpha 0, ready for AnswerAsync to fade in.
void MemoryCurtainShapeController::DrawLook(MemoryCurtainShapeChoice& shape, const std::shared_ptr<Platform::Sprite>& sprite, const Platform::Color& lineColor) {
    const bool outline = m_row->Is("look", "outline");
    shape.m_picture->SetSprite(sprite);
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(shape.m_picture.Get(), 0.0f);
    shape.m_shadow->GetNode()->SetActive(!outline);
    shape.m_outline->GetNode()->SetActive(outline);
    if (outline) {
        // The spline container is shared by all the shapes and overwritten for each, so the line
        // has to be updated from it before the next shape is drawn.
        OutlineSpline::SetOutline(*m_splineContainer.Get(), *sprite);
        Sorvel::LineRendererExtensionMethods::UpdateFromSplineContainer(shape.m_outline.Get(), m_splineContainer.Get(), m_segments);
        shape.m_outline->SetStartColor(lineColor);
        shape.m_outline->SetEndColor(lineColor);
    } else {
        shape.m_shadow->SetSprite(sprite);
    }
}

// The block comes before the voice: a second tap while the voice loads ran the curtain twice.
Platform::Task<> MemoryCurtainShapeController::MemoryAsync() {
    auto block = TapBlocker::Block("MemoryCurtainShape.Memory");
    co_await m_voicePlayer->PlayAsync(m_row->Title("memory").voices, true);
    // The changes from here to PlayOutAsync must stay between the two curtain calls, or the child
    // would see the sample vanish and the choices move.
    co_await m_curtainSprite->PlayInAsync();
    Platform::Node* sample = m_sample->GetNode();
    // Scaled to zero so that the right answer can scale it up again; z is kept.
    sample->SetLocalScale(glm::vec3(0.0f, 0.0f, sample->LocalScale().z));
    m_memoryButton->GetNode()->SetActive(false);
    // Both nodes are needed for the move. Without either, the choices are asked where they were
    // laid out.
    if (Platform::Node* parent = m_choicesParent.Get(); parent && m_askingPlace) {
        // Remembered for AnswerAsync, which moves the choices back here. It has to be read before
        // the parent is moved below.
        m_choicesHome = parent->LocalPosition();
        m_choicesHomeScale = parent->LocalScale();
        // A drawn layout need not be centred on its parent: centre its middle on the asking place.
        glm::vec3 low(1e9f), high(-1e9f);
        // The first choice replaces the extreme starting values, so low and high end as the
        // corners of the box around the choices' positions.
        for (MemoryCurtainShapeChoice* choice : m_choices) {
            low = glm::min(low, choice->GetNode()->LocalPosition());
            high = glm::max(high, choice->GetNode()->LocalPosition());
        }
        const glm::vec3 scale = m_askingPlace->LocalScale();
        const glm::vec3 middle = m_choices.empty() ? glm::vec3(0.0f) : (low + high) * 0.5f;
        // The middle is scaled because the parent's scale also applies to its children. With
        // choices from x -1 to 3 the middle is 1; at scale 0.5 and an asking place at x 4 the
        // parent goes to 3.5, which puts the middle at 3.5 + 0.5 = 4.
        parent->SetLocalPosition(m_askingPlace->LocalPosition() - glm::vec3(middle.x * scale.x, middle.y * scale.y, 0.0f));
        parent->SetLocalScale(scale);
    }
    // Shown after the parent has been placed, so they appear straight at the asking place.
    for (MemoryCurtainShapeChoice* choice : m_choices) choice->GetNode()->SetActive(true);
    co_await m_curtainSprite->PlayOutAsync(m_master->MemoryDuration());
    const WorkTitle title = WorkRowTitleFormat::Format(m_row->Title("question"), {});
    // Set before the speech call, which is given just the scene.
    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, title.text, title.voices);
    IWorkMixSceneExtensionMethods::SpeechTitleText(*m_scene);
}

// Judges the tapped choice. A miss returns early with the choices still in place; a right answer
// plays the reveal to its end before the scene is told.
Platform::Task<> MemoryCurtainShapeController::AnswerAsync(int index) {
    auto block = TapBlocker::Block("MemoryCurtainShape.Answer");
    const bool isCorrect = index == m_correctIndex;
    MemoryCurtainShapeChoice* choice = m_choices[static_cast<size_t>(index)];
    SeTypeExtensionMethods::Play(isCorrect);
    // Cuts off the question if it is still being spoken when the child answers.
    m_voicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(choice, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(choice);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The same test as in MemoryAsync, so the home position and scale have been stored whenever
    // this branch runs.
    if (Platform::Node* parent = m_choicesParent.Get(); parent && m_askingPlace) {
        // Neither tween is awaited: the choices move and shrink or grow back while the sample
        // scales up below. The link ties the tweens to this node's lifetime.
        Platform::DOLocalMove(parent, m_choicesHome, MAKE_ROOM_SECONDS).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
        Platform::DOScale(parent, m_choicesHomeScale, MAKE_ROOM_SECONDS).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    }
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(m_sample.Get());
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, REVEAL_DELAY_SECONDS);
    // The pictures themselves come up over their outlines or shadows.
    std::vector<MemoryCurtainShapeChoice*> all = m_choices;
    // Added to the local copy, so m_choices keeps just the choices and its indices still match the
    // answers.
    all.push_back(m_sample.Get());
    for (MemoryCurtainShapeChoice* shape : all) {
        Platform::DOFade(shape->m_picture.Get(), 1.0f, REVEAL_SECONDS).SetLink(GetNode());
        // Has no visible effect in the outline look, where the shadow's node is inactive. The
        // outlines themselves are not faded and stay around the pictures.
        Platform::DOFade(shape->m_shadow.Get(), 0.0f, REVEAL_SECONDS).SetLink(GetNode());
    }
    // The fades are not awaited, so this short wait alone decides when the closing sound and
    // animations start.
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sample.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(choice);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene does not move on before the reveal has been seen.
    co_await m_scene->Answer();
}

}  // namespace MyProject::MemoryOutline
