/*
 * Shows a row of panels, each a picture with its name, and turns one kana in one of them.
 * SetupAsync first collects the pictures whose name holds the kana, draws one, and stores the
 * right answer as the pair m_reversePanelIndex and m_reverseIndex. CharacterPanel builds the
 * letters of one name and reports a tap by letter position; the controller's callback adds the
 * panel position and starts AnswerAsync. The lists of records, names, sprites and panels share one
 * order, so a panel index is good for each of them. The panel also offers the effects that
 * AnswerAsync plays in sequence after a right tap.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore2Controller.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterIncorrectCore2::CharacterPanel, CharacterIncorrectCore2CharacterPanel);
PLATFORM_REGISTER_COMPONENT(CharacterIncorrectCore2Controller, CharacterIncorrectCore2Controller);

namespace CharacterIncorrectCore2 {

// Clones one text per entry of katakanas and gives each its kana, click handler and angle. The
// position passed to onClickCharacter is the same one that SetColor, PlayAnswerCharacter and
// PlayCorrectAsync take later.
void CharacterPanel::Setup(std::shared_ptr<Platform::Sprite> commonSprite, const std::vector<std::string>& katakanas, int reverseIndex,
                           std::function<void()> onClickSprite, std::function<void(int)> onClickCharacter) {
    m_spriteRenderer->SetSprite(std::move(commonSprite));
    m_spriteButton->SetOnClick(std::move(onClickSprite));
    m_characterTexts = CloneExtensionMethods::Clone(m_characterTextSource.Get(), static_cast<int>(katakanas.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_characterTexts.size(); ++i) {
        Platform::TextMesh* text = m_characterTexts[i];
        text->SetText(katakanas[i]);
        const int index = static_cast<int>(i);
        // A text without a ButtonEvent on its node or below is still shown, but gets no handler.
        // Each handler holds its own copy of onClickCharacter, so it does not depend on this
        // call's parameter; an empty callback gives an empty handler.
        if (auto* button = text->GetNode()->GetComponentInChildren<ButtonEvent>())
            button->SetOnClick(onClickCharacter ? std::function<void()>([onClickCharacter, index] { onClickCharacter(index); }) : nullptr);
        // The angles are read first so that only y changes and the x and z set on the source
        // survive.
        glm::vec3 euler = text->GetNode()->LocalEulerAngles();
        euler.y = index == reverseIndex ? CharacterIncorrectTurn::kReversedAngle : 0.0f;
        text->GetNode()->SetLocalEulerAngles(euler);
    }
}

// The at() call throws std::out_of_range for a position outside the name, and so do the other
// methods here that take an index.
void CharacterPanel::SetColor(int index, CommonSpriteColorType colorType) {
    SetColorComponentExtensionMethods::SetColor2(m_characterTexts.at(static_cast<size_t>(index)), colorType);
}

void CharacterPanel::SetColor(int index, const Platform::Color& color) {
    SetColorComponentExtensionMethods::SetColor2(m_characterTexts.at(static_cast<size_t>(index)), color);
}

void CharacterPanel::PlayAnswerCharacter(int index, bool isCorrect) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_characterTexts.at(static_cast<size_t>(index)), isCorrect);
}

// Not a coroutine itself: a bad index throws at the call, before there is a task to await.
Platform::Task<> CharacterPanel::PlayCorrectAsync(int index) {
    return CharacterIncorrectTurn::TurnBackAsync(m_characterTexts.at(static_cast<size_t>(index)));
}

Platform::Task<> CharacterPanel::PlayJumpAsync(IWorkVoicePlayer* workVoicePlayer) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_characterTexts), workVoicePlayer);
}

}  // namespace CharacterIncorrectCore2

namespace {
// Pause in seconds between the end of the letters' hop and the whole panel's correct effect.
constexpr double kBeforeHopSeconds = 0.375;
}  // namespace

Platform::Task<> CharacterIncorrectCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                                               std::vector<const CommonSpriteMaster*> commonSpriteMasters) {
    m_scene = setupData.WorkMixScene();
    m_commonSpriteMasters = std::move(commonSpriteMasters);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const bool isKatakana = KatakanaUtils::IsKatakana(character);

    // Positions of the pictures that can carry the turned kana. With sa-ka-na and i-nu and the
    // kana ka it holds just 0; if both names held ka it would be 0 and 1, and the draw below would
    // decide.
    std::vector<int> holders;
    for (size_t i = 0; i < m_commonSpriteMasters.size(); ++i)
        if (m_commonSpriteMasters[i]->ContainsName(isKatakana, character)) holders.push_back(static_cast<int>(i));
    if (holders.empty()) throw Platform::InvalidOperationException("no picture's name holds " + character);
    m_reversePanelIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(holders);

    // Emptied first so that m_names lines up with m_commonSpriteMasters even if setup runs again.
    m_names.clear();
    for (const CommonSpriteMaster* row : m_commonSpriteMasters)
        m_names.push_back(Sorvel::StringExtensionMethods::SplitByOneCharacter(row->GetName(isKatakana)));
    // Looked up in the drawn panel's name alone. The same kana in another panel stays upright and
    // counts as wrong.
    m_reverseIndex = CharacterIncorrectTurn::FirstIndexOf(m_names[static_cast<size_t>(m_reversePanelIndex)], character);

    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, m_commonSpriteMasters);

    m_panels = CloneExtensionMethods::Clone(m_characterPanelSource.Get(), static_cast<int>(m_commonSpriteMasters.size()), 1, m_layoutSpacing);
    for (size_t p = 0; p < m_panels.size(); ++p) {
        const int panelIndex = static_cast<int>(p);
        const CommonSpriteMaster* row = m_commonSpriteMasters[p];
        // The panels that were not drawn get -1, which no letter position equals, so their letters
        // are all set to 0 degrees.
        m_panels[p]->Setup(
            sprites[p], m_names[p], panelIndex == m_reversePanelIndex ? m_reverseIndex : -1, [this, row] { m_workVoicePlayer->Play(*row, true); },
            [this, panelIndex](int index) { AnswerAsync(panelIndex, index).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_panels);

    KanaCoreTitle::Set(setupData, "CharacterIncorrectCore2", isKatakana);
}

Platform::Task<> CharacterIncorrectCore2Controller::AnswerAsync(int panelIndex, int index) {
    auto block = TapBlocker::Block("CharacterIncorrectCore2.Answer");
    // Both positions must match. With panel 1 and letter 2 as the answer, a tap on letter 2 of
    // panel 0 is a miss.
    const bool isCorrect = panelIndex == m_reversePanelIndex && index == m_reverseIndex;
    CharacterIncorrectCore2::CharacterPanel* panel = m_panels[static_cast<size_t>(panelIndex)];
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, m_names[static_cast<size_t>(panelIndex)][static_cast<size_t>(index)], m_scene);
    // Feedback is started without being awaited, so the effect of an earlier wrong tap may still
    // be running on another panel. It is stopped on all panels before the new one starts.
    for (auto* each : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(each);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    panel->PlayAnswerCharacter(index, isCorrect);
    // This path awaits nothing, so the miss is counted and the tap block released within the same
    // call.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    panel->SetColor(index, CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The kana is upright again before the name is read out, so the child hears the name over its
    // correct spelling.
    co_await panel->PlayCorrectAsync(index);
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMasters[static_cast<size_t>(panelIndex)]);
    co_await panel->PlayJumpAsync(m_workVoicePlayer.get());
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeHopSeconds);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
