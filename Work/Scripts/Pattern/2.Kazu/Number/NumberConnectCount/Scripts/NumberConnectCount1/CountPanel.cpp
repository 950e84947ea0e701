/*
 * Shows one count as a number or hiragana with dots, or as that many tappable pictures, and tells
 * whether another panel has the same count. Setup keeps the shared CountPanelData and picks the
 * form; only the picture form fills m_spriteButtons, on which the answer effects and the counting
 * sequence then work. Setup has to come first, as the comparison, the voice name and the clicks
 * all read the data it stored.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Scripts/NumberConnectCount1/CountPanel.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberConnectCount1 {

PLATFORM_REGISTER_COMPONENT(CountPanel, NumberConnectCount1CountPanel);

// The match is exact, so an unknown name, an empty one or "number" in small letters gives SPRITE
// without an error.
CountPanelType ParseCountPanelType(const std::string& name) {
    if (name == "NUMBER") return CountPanelType::NUMBER;
    if (name == "HIRAGANA") return CountPanelType::HIRAGANA;
    return CountPanelType::SPRITE;
}

// The voice file name is derived from the count once, here, so the two cannot drift apart. The
// scene pointer is kept but not owned.
CountPanelData::CountPanelData(bool isVisible, IWorkMixScene* workMixScene, int count, std::shared_ptr<Platform::Sprite> commonSprite,
                               CountPanelType countPanelType, bool isLargeSprite, float scale, glm::vec2 layoutSpacing)
    : m_isVisible(isVisible),
      m_workMixScene(workMixScene),
      m_count(count),
      m_commonSprite(std::move(commonSprite)),
      m_countPanelType(countPanelType),
      m_isLargeSprite(isLargeSprite),
      m_scale(scale),
      m_layoutSpacing(layoutSpacing),
      m_voiceFileName(VoiceUtils::GetVoiceFileName(count)) {}

// Draws one of the widths listed for the count: 4 small pictures may get 2, 3 or 4 columns, 4
// large ones 2 or 3. A second call may give another width, so one layout must use a single result.
int MaxColumn(int count, bool isLargeSprite) {
    // Entry count - 1 serves a count, so the length of each table sets its limit: 5 large pictures
    // or 10 small ones.
    static const std::vector<std::vector<int>> kLarge{{1}, {1, 2}, {2, 3}, {2, 3}, {3}};
    static const std::vector<std::vector<int>> kSmall{{1}, {1, 2}, {1, 2, 3}, {2, 3, 4}, {2, 3, 4, 5}, {2, 3, 4, 5},
                                                      {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {4, 5}};
    const auto& table = isLargeSprite ? kLarge : kSmall;
    // Tested before the index is formed, because a count of 0 would turn into a huge unsigned
    // index.
    if (count < 1 || count > static_cast<int>(table.size()))
        throw Platform::ArgumentOutOfRangeException("count " + std::to_string(count) + (isLargeSprite ? " of large pictures" : " of small pictures"));
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(table[static_cast<size_t>(count - 1)]);
}

// Returns a reference, so the empty name used before Setup has to be a static and not a temporary.
const std::string& CountPanel::VoiceFileName() const {
    static const std::string kNone;
    return m_data ? m_data->VoiceFileName() : kNone;
}

// The data must not be null. A hidden panel stops right after storing it, so its type and count
// are not checked, yet CanConnect can still compare it.
void CountPanel::Setup(std::shared_ptr<const CountPanelData> data) {
    m_data = std::move(data);
    GetNode()->SetActive(m_data->IsVisible());
    if (!m_data->IsVisible()) return;
    const CountPanelType type = m_data->Type();
    // Goes by the order of the enum: a type added after HIRAGANA is refused until this limit is
    // moved.
    if (static_cast<int>(type) > static_cast<int>(CountPanelType::HIRAGANA)) throw Platform::ArgumentOutOfRangeException("count panel type");
    m_isNumberOrHiragana = type == CountPanelType::NUMBER || type == CountPanelType::HIRAGANA;
    if (auto* button = m_button.Get()) {
        button->GetNode()->SetActive(m_isNumberOrHiragana);
        const Platform::Ref<CountPanel> self(this);
        // Reads the count at the time of the click, so after another Setup the button speaks the
        // new one.
        button->SetOnClick([self] {
            if (auto* p = self.Get()) VoiceUtils::Play(p, p->m_data->Count(), p->m_data->WorkMixScene());
        });
    }
    // The text and the dots may be missing on a picture panel, but the number and hiragana form
    // below needs both.
    if (auto* text = m_numberOrHiraganaText.Get()) text->GetNode()->SetActive(m_isNumberOrHiragana);
    if (auto* dots = m_numberDotLayout.Get()) dots->GetNode()->SetActive(m_isNumberOrHiragana);
    if (m_isNumberOrHiragana) {
        m_numberOrHiraganaText->Setup(type == CountPanelType::HIRAGANA, m_data->Count());
        m_numberDotLayout->Setup(m_data->Count());
        return;
    }
    const int count = m_data->Count();
    const int column = MaxColumn(count, m_data->IsLargeSprite());
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), count, LayoutPositionCalculator::GetPositions(count, column, m_data->LayoutSpacing()));
    // One object shared by the callbacks of all the pictures, so their touches are numbered
    // together; it lives as long as a callback holds it.
    auto touches = std::make_shared<TouchNumbers>(count);
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithNumberSimple* picture = m_spriteButtons[i];
        IWorkMixScene* scene = m_data->WorkMixScene();
        picture->Setup(m_data->CommonSprite(), [picture, touches, scene, i] {
            // The title speech is stopped first, so it does not talk over the number; without a
            // scene the picture still plays.
            if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            picture->PlayNumber(touches->Get(static_cast<int>(i)));
        });
        picture->SetSpriteLocalScale(m_data->Scale());
    }
}

// Only the counts matter, so three pictures connect with the number 3. A null panel or one not yet
// set up gives false, while a panel compared with itself gives true, so the caller has to rule
// that out.
bool CountPanel::CanConnect(CountPanel* other) { return other && m_data && other->m_data && m_data->Count() == other->m_data->Count(); }

void CountPanel::PlayAnswer(bool isCorrect) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isCorrect);
    if (auto* tween = m_tweenSpriteCorrect.Get()) tween->PlayAnswer(isCorrect);
}

// Stops both halves of PlayAnswer, the pictures and the panel's own tween; an effect added there
// needs its stop here.
void CountPanel::StopAnswer() {
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_spriteButtons);
    if (auto* tween = m_tweenSpriteCorrect.Get()) tween->Stop();
}

void CountPanel::ReadySequence() {
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons));
}

// When panels play in turn, only the one called with isLast set keeps its sound effect and voice.
Platform::Task<> CountPanel::PlaySequenceAsync(std::optional<float> intervalRate, bool isLast) {
    // A panel without pictures returns at once and also skips the closing delay, so the caller
    // gets no pause from it.
    if (m_spriteButtons.empty()) co_return;
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    options.intervalRate = intervalRate;
    options.isSkipSe = !isLast;
    options.isSkipVoice = !isLast;
    // Held in a named local, so the list stays alive in the coroutine while the sequence is
    // awaited.
    const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, this, options);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberConnectCount1
