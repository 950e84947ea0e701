/*
 * Lays out a row of pictures from one category, labels each with a place word and has the child
 * tap the one the title asks for. SetupAsync reads the kind of places from the row, draws the
 * pictures and the asked place, and has Plan turn that into labels and an answer index. Both are
 * kept in m_plan in button order, and AnswerAsync judges each tap against that same plan. The plan
 * must therefore be set before the buttons get their click handler, and it stays unchanged until
 * the next set-up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPosition/Scripts/NumberPosition/NumberPositionController.h"

#include <algorithm>
#include <array>
#include <optional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Misc/NumberSelectOrderUtils.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberPosition {

PLATFORM_REGISTER_COMPONENT(NumberPositionController, NumberPositionController);

using NumberSelectOrder::DirectionType;
namespace Directions = NumberSelectOrder::DirectionTypeExtensionMethods;

// Any value of "places" other than the two tested here gives FRONT_BACK_MOST.
Places PlacesOf(const WorkRow& row) {
    if (row.Is("places", "front_back")) return Places::FRONT_BACK;
    if (row.Is("places", "left_right")) return Places::LEFT_RIGHT;
    return Places::FRONT_BACK_MOST;
}

// The count must agree with the number of words Plan makes and with the buttons in the template,
// since one index runs through all three.
int PictureCount(Places places) { return places == Places::FRONT_BACK ? 2 : 3; }

// LEFT_RIGHT is true for every mission, so its words are never reversed. For the other two,
// mission 7 still has the front on the left and mission 8 has it on the right.
bool IsFrontLeft(Places places, int missionNumber) { return places == Places::LEFT_RIGHT || missionNumber < 8; }

// Words are first listed from the front (or left) end, then reversed together with the index when
// the front is on the right. For FRONT_BACK in mission 8 with asked 0, fromFront is 0 and last is
// 1, so askedIndex becomes 1; the words become BACK, FRONT, and index 1 is still FRONT.
PositionPlan Plan(Places places, int missionNumber, int asked) {
    // Two pictures have no middle, so asked 1 is refused for FRONT_BACK while 0 and 2 stand for
    // its two ends.
    if (asked < 0 || asked > 2 || (places == Places::FRONT_BACK && asked == 1))
        throw Platform::ArgumentOutOfRangeException("asked: no such place " + std::to_string(asked));
    PositionPlan plan;
    plan.isFrontLeft = IsFrontLeft(places, missionNumber);
    switch (places) {
        case Places::FRONT_BACK: plan.words = {DirectionType::FRONT, DirectionType::BACK}; break;
        case Places::LEFT_RIGHT: plan.words = {DirectionType::MOST_LEFT, DirectionType::CENTER, DirectionType::MOST_RIGHT}; break;
        case Places::FRONT_BACK_MOST: plan.words = {DirectionType::MOST_FRONT, DirectionType::CENTER, DirectionType::MOST_BACK}; break;
    }
    const int last = static_cast<int>(plan.words.size()) - 1;
    // The back end maps to last, not to 2, because asked 2 must land on index 1 when there are
    // only two words.
    const int fromFront = asked == 1 ? 1 : asked == 0 ? 0 : last;
    plan.askedIndex = plan.isFrontLeft ? fromFront : last - fromFront;
    // The index above was already mirrored for this turned order; changing one without the other
    // would make the wrong picture the answer.
    if (!plan.isFrontLeft) std::reverse(plan.words.begin(), plan.words.end());
    return plan;
}

// Covers the seven words Plan can produce. A word added to Plan needs a case here too, or the
// set-up throws when it comes to the title.
std::string TitleCase(DirectionType word) {
    switch (word) {
        case DirectionType::FRONT: return "front";
        case DirectionType::BACK: return "back";
        case DirectionType::MOST_FRONT: return "most_front";
        case DirectionType::MOST_BACK: return "most_back";
        case DirectionType::MOST_LEFT: return "most_left";
        case DirectionType::MOST_RIGHT: return "most_right";
        case DirectionType::CENTER: return "center";
        default: throw Platform::ArgumentOutOfRangeException("word: no place title for " + std::to_string(static_cast<int>(word)));
    }
}

namespace {

// Counts over the distinct pictures, the same list SetupAsync later filters, so a category that
// passes the count can fill the row.
int CountOf(const CommonSpriteCategoryMaster& category) {
    return static_cast<int>(std::count_if(CommonSpriteMasterTable::DistinctAll().begin(), CommonSpriteMasterTable::DistinctAll().end(),
                                          [&](const CommonSpriteMaster* p) { return p->SpriteCategoryId() == category.CommonSpriteCategoryId(); }));
}

}  // namespace

void CheckOrderCategories(const std::string& patternId, int count) {
    for (const int id : NumberSelectOrder::NumberSelectOrderUtils::COMMON_SPRITE_CATEGORY_IDS) {
        const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(id);
        // An id without a category counts as holding 0 pictures, so it fails the check below like
        // a category that is too small.
        const int held = category ? static_cast<int>(NumberSelectOrder::NumberSelectOrderUtils::GetCommonSpriteMasters(*category, -1).size()) : 0;
        if (held < count)
            throw Platform::InvalidDataException(patternId + ": picture category " + std::to_string(id) + " holds " + std::to_string(held) +
                                                 " row pictures, the row shows " + std::to_string(count));
    }
}

// Throws on a template or on data that cannot fill the row before anything is loaded. The buttons
// get their handler only after the sprites have arrived.
Platform::Task<> NumberPositionController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A coroutine does not extend the life of a reference parameter, and the setup is read again
    // after the await, so it works on its own copy.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const Places places = PlacesOf(setup.Row());
    const int count = PictureCount(places);
    m_buttons.clear();
    for (const auto& button : m_spriteButtons) m_buttons.push_back(button.Get());
    // The front-and-back kinds need both message nodes because either may be shown; LEFT_RIGHT may
    // have none.
    if (static_cast<int>(m_buttons.size()) != count || (places != Places::LEFT_RIGHT && m_messageBases.size() != 2))
        throw Platform::InvalidDataException(setup.Row().Id() + ": the template holds " + std::to_string(m_buttons.size()) + " buttons, the row shows " +
                                             std::to_string(count));
    if (places != Places::LEFT_RIGHT) setup.Tables().CheckOnce([&] { CheckOrderCategories(setup.Row().Id(), count); });

    if (places == Places::LEFT_RIGHT) {
        // Only categories with at least count pictures qualify, so the draw below can give each
        // button its own picture.
        m_category = UsedCommonSpriteCategoryMasterManager::Find([count](const CommonSpriteCategoryMaster& c) { return CountOf(c) >= count; });
        if (!m_category) throw Platform::InvalidDataException(setup.Row().Id() + ": no picture category holds " + std::to_string(count) + " pictures");
        std::vector<const CommonSpriteMaster*> inCategory;
        for (const CommonSpriteMaster* p : CommonSpriteMasterTable::DistinctAll())
            if (p->SpriteCategoryId() == m_category->CommonSpriteCategoryId()) inCategory.push_back(p);
        m_pictures = Sorvel::EnumerableExtensionMethods::RandomElements(inCategory, count);
    } else {
        m_category = NumberSelectOrder::NumberSelectOrderUtils::GetCommonSpriteCategoryMaster();
        if (!m_category) throw Platform::InvalidOperationException(setup.Row().Id() + ": no picture category left to draw");
        m_pictures = NumberSelectOrder::NumberSelectOrderUtils::GetCommonSpriteMasters(*m_category, count);
    }
    static constexpr std::array<int, 3> kPlaces{0, 1, 2};
    // FRONT_BACK draws between the two ends only, as Plan throws on a middle for it.
    const int asked = places == Places::FRONT_BACK ? (Sorvel::RandomUtils::FalseOrTrue() ? 0 : 2) : UsedValuesStatic::Get(kPlaces);
    m_plan = Plan(places, setup.MissionNumber().Value(), asked);

    // All messages are switched off first, so only the one that matches the side of the front
    // stays visible.
    for (const auto& message : m_messageBases) message->SetActive(false);
    if (!m_messageBases.empty()) m_messageBases[m_plan.isFrontLeft ? 0 : 1]->SetActive(true);

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_pictures);
    // The component may be destroyed while the sprites load; no member may be touched after the
    // await unless this reference still holds.
    if (!alive) co_return;
    std::vector<std::optional<std::string>> labels;
    for (DirectionType word : m_plan.words) labels.emplace_back(Directions::GetName(word));
    // The index handed over is the button's position in m_buttons, the same order as m_plan.words
    // and askedIndex.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites, onClick);
    // The pictures face left: turned round they face a front on the right.
    SpriteButtonWithCheckmarkExtensionMethods::SetFlipX(m_buttons, !m_plan.isFrontLeft);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The title is taken from the word at the asked index, so it names the label on the correct
    // button whichever way the row faces.
    setup.SetRowTitle(TitleCase(m_plan.words[static_cast<size_t>(m_plan.askedIndex)]),
                      {{"category", m_category->Name(), m_category->VoiceFileName()}});
}

Platform::Task<> NumberPositionController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held in the coroutine's frame, so it lasts across the awaits until the method ends on any of
    // its paths.
    auto block = TapBlocker::Block("NumberPosition.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool isCorrect = index == m_plan.askedIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Stops the label animation on all the buttons first, so a label popped by an earlier tap does
    // not run on beside the new one.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_buttons);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    const std::string voice = Directions::GetVoiceFileName(m_plan.words.at(static_cast<size_t>(index)));
    co_await m_voicePlayer->PlayAsync(voice);
    if (!alive) co_return;
    // A wrong tap ends here without calling Answer, so the task stays open for another tap. The
    // miss is reported only after the label has been read.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    // Each await can outlive the component, so the check is repeated before m_scene is used to
    // finish the task.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberPosition
