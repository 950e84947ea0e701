/*
 * Builds a row of two standing pictures and three places and lets the child drag a third picture
 * to the asked place. SetupAsync draws a position, turns it into a place index, then loads three
 * pictures: the first two stand in the row and the last is on the card. Directions, m_places and
 * the correct index all count from left to right, and that shared order links a place to its word
 * and voice. A drop ends in AnswerAsync or in OnIncorrect, which both work on the m_places and
 * m_voicePlayer that SetupAsync filled. The aging buttons stay off from the end of SetupAsync
 * until OnAfterPlayInAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight3/WisdomLeftRight3Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Misc/NumberSelectOrderUtils.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::WisdomLeftRight3 {

PLATFORM_REGISTER_COMPONENT(WisdomLeftRight3Controller, WisdomLeftRight3Controller);

namespace {

// An asked position also indexes kTitleCases, so the two arrays must keep the same length and
// order: 0 is "first", 2 is "last".
constexpr int kPositions[]{0, 1, 2};
const char* const kTitleCases[]{"first", "center", "last"};

// Scans the whole picture table at each call and matches categories by pointer, not by id.
std::vector<const CommonSpriteMaster*> PicturesOf(const CommonSpriteCategoryMaster* category) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->CategoryMaster() == category) out.push_back(row);
    return out;
}

// Three different pictures: of one usable category with three at least (left-right rows), or by the
// ordering works' rule (front-back rows).
std::vector<const CommonSpriteMaster*> DrawPictures(bool isFrontBack) {
    if (isFrontBack) {
        // A missing category becomes an empty list here and below, which SetupAsync's count check
        // turns into an exception.
        const CommonSpriteCategoryMaster* category = NumberSelectOrder::NumberSelectOrderUtils::GetCommonSpriteCategoryMaster();
        return category ? NumberSelectOrder::NumberSelectOrderUtils::GetCommonSpriteMasters(*category, 3) : std::vector<const CommonSpriteMaster*>();
    }
    // The search accepts a category only if it has three pictures, so the draw of three that
    // follows has enough to pick from.
    const CommonSpriteCategoryMaster* category =
        UsedCommonSpriteCategoryMasterManager::Find([](const CommonSpriteCategoryMaster& c) { return PicturesOf(&c).size() >= 3; });
    return category ? Sorvel::EnumerableExtensionMethods::RandomElements(PicturesOf(category), 3) : std::vector<const CommonSpriteMaster*>();
}

}  // namespace

std::vector<DirectionType> WisdomLeftRight3Controller::Directions(bool isFrontBack, bool isLeftFront) {
    std::vector<DirectionType> out = isFrontBack ? std::vector<DirectionType>{DirectionType::MOST_FRONT, DirectionType::CENTER, DirectionType::MOST_BACK}
                                                 : std::vector<DirectionType>{DirectionType::MOST_LEFT, DirectionType::CENTER, DirectionType::MOST_RIGHT};
    // Turns the list round when the front is on the right: MOST_BACK, CENTER, MOST_FRONT from left
    // to right.
    if (!isLeftFront) std::reverse(out.begin(), out.end());
    return out;
}

Platform::Task<> WisdomLeftRight3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Taken by value, since the title is set through it after the load, when the caller's object
    // may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const bool isFrontBack = data.Row().String("directions") == "front_back";
    // Left-right rows count as left-front and never read the mission limit. With a limit of 5, a
    // front-back row has its front on the left in mission 4 and on the right from mission 5 on.
    const bool isLeftFront = !isFrontBack || data.MissionNumber().Value() < data.Row().Int("frontRightFromMission");
    // Both kinds of row start with the messages hidden, so a left-right row shows none.
    for (const Platform::Ref<Platform::Node>& message : m_messageBases) message->SetActive(false);
    if (isFrontBack) {
        if (m_messageBases.size() != 2) throw Platform::InvalidOperationException(data.Row().Id() + ": a front-back row needs its two front messages");
        m_messageBases[isLeftFront ? 1 : 0]->SetActive(true);
    }
    const std::vector<DirectionType> directions = Directions(isFrontBack, isLeftFront);
    const int position = UsedValuesStatic::Get(kPositions);
    // Position 0 with the front on the right gives place 2 - 0 = 2, and the reversed directions
    // hold MOST_FRONT at index 2. The asked direction is thus the same whichever way the row
    // faces.
    const int correctIndex = PlaceIndex(position, isLeftFront);
    m_correctDirection = directions[static_cast<size_t>(correctIndex)];
    const bool isReverse = !isLeftFront;

    const std::vector<const CommonSpriteMaster*> pictures = DrawPictures(isFrontBack);
    // Guards the fixed index 2 used below for the carried picture's sprite, name and voice.
    if (pictures.size() < 3) throw Platform::InvalidOperationException(data.Row().Id() + ": no picture category with three pictures");
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, pictures);
    if (!alive) co_return;

    const std::vector<VisibleSpritePanel*> shown = CloneExtensionMethods::Clone(m_visibleSpritePanelSource.Get(), 2, m_layoutSpacing);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->Setup(sprites[i], isReverse);
    m_places = CloneExtensionMethods::Clone(m_invisibleSpritePanelSource.Get(), 3, m_layoutSpacing);
    // Place i gets the word of directions[i]; the wrong-drop handler finds the direction by this
    // same index.
    for (size_t i = 0; i < m_places.size(); ++i) m_places[i]->Setup(NumberSelectOrder::DirectionTypeExtensionMethods::GetName(directions[i]));
    m_correct = m_places[static_cast<size_t>(correctIndex)];

    InvisibleSpritePanel* correct = m_correct;
    // Climbs from the drop target to the place that holds it, and gives null for no drop. Null
    // never equals the correct place, so a release over nothing is not accepted.
    const auto placeOf = [](DropComponent* drop) { return drop ? drop->GetNode()->GetComponentInParent<InvisibleSpritePanel>() : nullptr; };
    // The callbacks outlive this coroutine, so they hold copies of placeOf, correct and
    // directions. The third argument acts on front-back rows alone. The last one looks the place
    // up in m_places: a drop at place 1 speaks directions[1], while a null or unknown place is not
    // found and stays silent.
    m_spriteCard->Setup(
        sprites[2], [placeOf, correct](DropComponent* drop) { return placeOf(drop) == correct; },
        [this, isFrontBack] {
            if (!isFrontBack) return;
            m_dragTutorial->Stop();
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
        },
        {}, [this](DropComponent*) { AnswerAsync().Forget(); },
        [this, placeOf, directions](DropComponent* drop) {
            InvisibleSpritePanel* place = placeOf(drop);
            const auto at = std::find(m_places.begin(), m_places.end(), place);
            if (at != m_places.end()) OnIncorrect(place, directions[static_cast<size_t>(at - m_places.begin())]);
        });
    m_spriteCard->SetShadowSprite(sprites[2]);
    // The carried picture is mirrored like the two standing ones, so all three face the same way.
    m_spriteCard->SetFlipX(isReverse);

    std::vector<const Platform::Component*> items(shown.begin(), shown.end());
    items.insert(items.end(), m_places.begin(), m_places.end());
    // The pictures and places were collected as two groups; ordering them by local x makes the
    // entrance run from left to right across both. At equal x a picture stays ahead of a place.
    std::stable_sort(items.begin(), items.end(),
                     [](const Platform::Component* a, const Platform::Component* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
    TweenSequenceInExtensionMethods::TweenSequenceIn(items);
    // Indexed by the asked position, not by the place index, so "first" still means the front when
    // the row is turned round.
    data.SetRowTitle(kTitleCases[position], {{"name", pictures[2]->Name(), pictures[2]->VoiceFileName()}});
    SetAgingButtonsEnabled(false);
}

Platform::Task<> WisdomLeftRight3Controller::OnAfterPlayInAsync() {
    SetAgingButtonsEnabled(true);
    co_return;
}

// Empty references in the list are skipped.
void WisdomLeftRight3Controller::SetAgingButtonsEnabled(bool isEnabled) {
    for (const Platform::Ref<Sorvel::UIAgingButton>& button : m_agingButtons)
        if (Sorvel::UIAgingButton* b = button.Get()) b->SetEnabled(isEnabled);
}

void WisdomLeftRight3Controller::OnIncorrect(InvisibleSpritePanel* place, DirectionType direction) {
    // Stops the words of all places first, so that a word from an earlier wrong drop does not stay
    // beside the new one.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_places);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(place);
    // Not awaited and without a tap block, so this method does not hold up the next try.
    m_voicePlayer->PlayAsync(NumberSelectOrder::DirectionTypeExtensionMethods::GetVoiceFileName(direction)).Forget();
}

Platform::Task<> WisdomLeftRight3Controller::AnswerAsync() {
    auto block = TapBlocker::Block("WisdomLeftRight3.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteCard.Get());
    // Clears a wrong place's word that may still be playing before the correct one pops up.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_places);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_correct);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_correct);
    // The checks after this and the later awaits are needed because the component may go away
    // during the voice or the delay, and m_voicePlayer and m_scene are its members.
    co_await m_voicePlayer->PlayAsync(NumberSelectOrder::DirectionTypeExtensionMethods::GetVoiceFileName(m_correctDirection));
    if (!alive) co_return;
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomLeftRight3
