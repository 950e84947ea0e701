/*
 * Runs a drag exercise in which one of two cards shows the thing whose name is hidden in the
 * displayed name. SetupAsync checks its counts, draws a pair for the task id, finds a second card
 * with OtherCard, loads the sprites and wires the cards' callbacks. A drop leads to AnswerAsync,
 * which locks the cards, shows the name with the hidden part emphasised and reports to the scene.
 * Card, picture and sprite are matched by index throughout, and the callbacks read m_pair and
 * m_cards long after setup has ended.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"

#include <functional>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::WisdomHiddenName1 {

PLATFORM_REGISTER_COMPONENT(WisdomHiddenName1Controller, WisdomHiddenName1Controller);

namespace {
// kTaskIdsPerList is also the number of rows in a short list. The four short lists cover rows 1 to
// 20, so kAllRows has to stay equal to 5 times 4 if any of these numbers changes.
constexpr int kTaskIdsPerList = 5;
constexpr int kListsPerScript = 5;
constexpr int kAllRows = 20;
constexpr int kDragSortingOrder = 10;
constexpr float kAnswerSeconds = 1.0f;

// Counts characters, not the bytes of the string; a kana takes several bytes in UTF-8, so
// Name().size() would give a different figure.
size_t Length(const CommonSpriteMaster& picture) { return picture.NameCharacters().size(); }

std::string InScript(const std::string& text, bool isKatakana) { return isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(text) : text; }

// Every occurrence of the hidden name in the shown one, emphasised.
std::string Emphasised(const std::string& name, const std::string& hidden) {
    // With the name "abcab" and the hidden name "ab", the first match at 0 moves from to 2, the
    // second at 3 copies "c" and moves from to 5, and the search then ends. Matches do not
    // overlap, because each search starts behind the previous match.
    std::string out;
    size_t from = 0;
    for (size_t at = name.find(hidden); at != std::string::npos; at = name.find(hidden, from)) {
        out.append(name, from, at - from).append(StringExtensionMethods::Em(hidden));
        from = at + hidden.size();
    }
    // Adds what follows the last match. Without a match from is still 0 and the name comes back
    // unchanged.
    return out.append(name, from, std::string::npos);
}
}  // namespace

std::vector<int> WisdomHiddenName1Controller::RowIds(int taskId) {
    // Without this test the remainder below would turn task id 51 into the first list instead of
    // failing.
    if (taskId < kFirstTaskId || taskId > kLastTaskId)
        throw Platform::InvalidOperationException("hidden name: task id " + std::to_string(taskId) + " outside 1 to 50");
    // Task id 7 gives 6 / 5 = 1 and so rows 6 to 10. Task id 23 gives 22 / 5 = 4, the last list,
    // with all twenty rows. Task id 32 wraps to 31 % 25 = 6 and gets rows 6 to 10 again, this time
    // in katakana.
    const int list = ((taskId - 1) % (kTaskIdsPerList * kListsPerScript)) / kTaskIdsPerList;
    std::vector<int> ids;
    if (list == kListsPerScript - 1)
        for (int id = 1; id <= kAllRows; ++id) ids.push_back(id);
    else
        for (int id = list * kTaskIdsPerList + 1; id <= (list + 1) * kTaskIdsPerList; ++id) ids.push_back(id);
    return ids;
}

const CommonSpriteMaster* WisdomHiddenName1Controller::OtherCard(const WisdomHiddenNameMaster& pair) {
    std::vector<const CommonSpriteMaster*> others;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.CommonSpriteGroupId() != pair.correct->CommonSpriteGroupId() && picture.SpriteCategoryId() == pair.correct->SpriteCategoryId())
            others.push_back(&picture);
    using Sorvel::EnumerableExtensionMethods::ElementAtRandom;
    // With a hidden name of 2 characters and a shown name of 4, the first pass wants exactly 2,
    // the second takes 1 or 3, and the third can add only 4. The last return accepts longer names
    // as well, so SetupAsync treats a null result as a category with no other group.
    const size_t hidden = Length(*pair.correct);
    const size_t shown = Length(*pair.target);
    // Each lambda has its own type, so they are wrapped in std::function to share one list. The
    // order of the list is the order of preference.
    for (auto fits : {std::function<bool(const CommonSpriteMaster*)>([&](const CommonSpriteMaster* p) { return Length(*p) == hidden; }),
                      std::function<bool(const CommonSpriteMaster*)>([&](const CommonSpriteMaster* p) { return Length(*p) < shown; }),
                      std::function<bool(const CommonSpriteMaster*)>([&](const CommonSpriteMaster* p) { return Length(*p) <= shown; })})
        if (const CommonSpriteMaster* picked = ElementAtRandom(others, fits, nullptr)) return picked;
    return ElementAtRandom(others, nullptr);
}

float WisdomHiddenName1Controller::FontSize(size_t shownLength) const {
    // Length 0 must be refused as well, since subtracting 1 from an unsigned zero would wrap to a
    // huge index. A name of 3 characters reads entry 2.
    if (shownLength == 0 || shownLength > m_fontSizes.size())
        throw Platform::InvalidOperationException("hidden name: no font size for a shown name of " + std::to_string(shownLength) + " characters (the template has " +
                                                  std::to_string(m_fontSizes.size()) + ")");
    return m_fontSizes[shownLength - 1];
}

Platform::Task<> WisdomHiddenName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& pairs = WisdomHiddenNameMasterTable::All();
    // RowIds can return 20, which becomes index 19 below, so fewer than 20 pairs could be read
    // past the end.
    if (pairs.size() < static_cast<size_t>(kAllRows))
        throw Platform::InvalidOperationException("hidden name: the catalogue gives " + std::to_string(pairs.size()) + " pairs, the tasks need 20");
    if (m_commonSpriteCards.size() != 2) throw Platform::InvalidOperationException("hidden name: the template needs two cards");
    const int taskId = setupData.TaskId();
    m_isKatakana = IsKatakana(taskId);
    const bool katakana = m_isKatakana;
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Row ids count from 1 and the vector from 0, hence the subtraction.
    m_pair = pairs[static_cast<size_t>(UsedValuesStatic::Get(RowIds(taskId)) - 1)];
    const CommonSpriteMaster* other = OtherCard(m_pair);
    if (!other) throw Platform::InvalidOperationException("hidden name: no other picture of the category of " + m_pair.correct->Name());
    m_cardPictures = {m_pair.correct, other};
    // The shuffle has to come before the sprites are requested, so that m_cardPictures[i],
    // cardSprites[i] and m_cards[i] all mean the same card.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_cardPictures);
    // The emphasis is set on the names as the catalogue writes them, and the katakana conversion
    // follows only when the text is shown, so the search compares both names in the same script.
    m_correctName = Emphasised(m_pair.target->Name(), m_pair.correct->Name());
    // Looking up the size before loading makes a missing entry fail before any sprite is
    // requested.
    const float fontSize = FontSize(Length(*m_pair.target));

    Platform::Task<CommonSpriteLoader::SpritePtr> shown = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_pair.target);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> cards = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_cardPictures);
    const CommonSpriteLoader::SpritePtr shownSprite = co_await shown;
    const std::vector<CommonSpriteLoader::SpritePtr> cardSprites = co_await cards;

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), shownSprite);
    auto speakName = [this] { m_voicePlayer->Play(m_pair.target->VoiceFileName()); };
    m_spriteButton->SetOnClick(speakName);
    m_nameButton->SetOnClick(speakName);
    m_nameText->SetText(InScript(m_pair.target->Name(), katakana));
    m_answerText->SetText(InScript(StringExtensionMethods::Em(m_pair.correct->Name()), katakana));
    // Both texts take the size chosen for the shown name, so the hidden name appears at the same
    // size as the name it sits in.
    for (Platform::TextMesh* text : {m_nameText.Get(), m_answerText.Get()}) text->SetFontSize(fontSize);

    // Cleared first, so that the list holds exactly the template's cards even if setup runs again.
    // It is filled before the callbacks are wired, because they act on all cards at once.
    m_cards.clear();
    for (const auto& card : m_commonSpriteCards) m_cards.push_back(card.Get());
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const CommonSpriteMaster* picture = m_cardPictures[i];
        // The first callback decides which card is right. Comparing pointers is enough, since the
        // correct picture was put into m_cardPictures as the same pointer. AnswerAsync makes no
        // such test of its own and treats the card it gets as right.
        card->Setup(
            cardSprites[i], [this, picture](DropComponent*) { return picture == m_pair.correct; },
            [this, card, picture] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, kDragSortingOrder);
                TweenTextInOutExtensionMethods::StopTweenTextInOut(m_cards);
                TweenTextInOutExtensionMethods::PlayTweenTextInOutInOnly(card);
                m_voicePlayer->Play(picture->VoiceFileName());
            },
            [this, card](DropComponent*) {
                // After a right drop AnswerAsync plays this tween itself, so it is not started a
                // second time here.
                if (!m_isAnswer) TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(card);
            },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
        card->SetShadowSprite(cardSprites[i]);
        card->SetText(InScript(picture->Name(), katakana));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    // The right card's place is known only after the shuffle, so it is searched for. Setup is
    // called for every task id, with true only for the first, and is skipped when the template
    // sets no tutorial or no drop area.
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cardPictures[i] == m_pair.correct && m_dragTutorial && m_dropComponent)
            m_dragTutorial->Setup(taskId == kFirstTaskId, m_cards[i], m_dropComponent.Get());
    const CommonSpriteCategoryMaster* category = m_pair.correct->CategoryMaster();
    // The title names the hidden thing's category, which OtherCard also requires of the second
    // card, so it does not give the answer away.
    setupData.SetRowTitle({{"category", category->Name(), category->VoiceFileName()}});
}

Platform::Task<> WisdomHiddenName1Controller::AnswerAsync(DraggableSpriteCard* card) {
    // The flag is set before the first co_await, so a second drop returns here and the scene gets
    // a single answer.
    if (m_isAnswer) co_return;
    m_isAnswer = true;
    auto block = TapBlocker::Block("WisdomHiddenName1.Answer");
    SeTypeExtensionMethods::Play(true);
    m_voicePlayer->Stop();
    // Both cards are locked, the wrong one too, so neither can be dragged while the ending plays.
    for (const auto& other : m_commonSpriteCards) other->SetCanDrag(false);
    TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_tweenScaleOneShot2.Get());
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_cards);
    // Replaces the plain name from setup with the emphasised one; the font size set there still
    // applies.
    m_nameText->SetText(InScript(m_correctName, m_isKatakana));
    // None of the tweens above is awaited, so this delay is what gives them time to be seen before
    // the scene is told.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAnswerSeconds);
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomHiddenName1
