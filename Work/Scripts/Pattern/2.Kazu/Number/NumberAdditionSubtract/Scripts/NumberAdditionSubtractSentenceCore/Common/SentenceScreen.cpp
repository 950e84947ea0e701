/*
 * Shows one word problem and holds the steps its answer handlers share. SetupAsync must run first,
 * since the other methods use the voice player, scene and parts it stores without checking them.
 * It draws one picture and builds both the sentence and the voice file names from it, so picture,
 * text and voice tell the same story. A handler then starts with BeginAnswer and gives its verdict
 * through PlayJudged and Miss.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

namespace Sentences = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;

Platform::Task<> SentenceScreen::SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                                            const IWorkNumberAdditionSubtractPatternMaster& formula,
                                            const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, SentenceParts parts) {
    m_owner = Platform::Ref<Platform::Component>(owner);
    m_scene = setupData.WorkMixScene();
    m_parts = parts;
    m_voicePlayer = WorkVoicePlayer::Create(owner, m_scene);
    m_isSubtract = pattern.IsSubtract();
    m_symbol = MyProjectUtils::GetSymbolText(m_isSubtract);
    m_numbers = {formula.FirstNumber(), formula.SecondNumber(), formula.ResultNumber()};

    const std::string where = "sentence pattern " + std::to_string(pattern.PatternId());
    // The random draw below needs at least one id, so an empty list has to stop here with the
    // pattern's number.
    if (pattern.CommonSpriteIds().empty()) throw Platform::InvalidOperationException(where + ": no picture");
    const std::string id = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.CommonSpriteIds());
    m_picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
    if (!m_picture) throw Platform::InvalidOperationException(where + ": picture " + id + " is not in the picture catalogue");
    // The sentence first: a table fault fails before anything loads.
    m_sentence = Sentences::GetSentence(pattern, *m_picture, formula);
    m_voiceFileNames = Sentences::GetVoiceFileNames(pattern, *m_picture, formula);

    auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_picture, owner);
    // With the owner gone the template parts are left alone, yet the task still ends normally. A
    // caller that goes on after the wait has to check for itself that its component is alive.
    if (!m_owner) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_parts.spriteRenderer, sprite);
    m_parts.sentenceText->SetText(m_sentence);
    // The handler captures this, so the screen must stay at the same address for as long as the
    // button can be tapped.
    m_parts.sentenceButton->SetOnClick([this] { ReadSentence(); });
}

void SentenceScreen::ReadSentence() const { m_voicePlayer->Play(m_voiceFileNames); }

// The caller has to keep the returned pointer, usually in a coroutine local so that it spans the
// waits; dropping it at once would let taps through again.
std::shared_ptr<TapBlocker> SentenceScreen::BeginAnswer(const std::string& name) const {
    auto block = TapBlocker::Block(name);
    m_voicePlayer->Stop();
    return block;
}

// A null tapped part is allowed: then only the sound and the picture react.
void SentenceScreen::PlayJudged(const Platform::Component* tapped, bool isCorrect) const {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_parts.spriteRenderer, isCorrect);
    if (tapped) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
}

// PlayJudged counts nothing, so a handler that judges an answer wrong has to call this as well.
void SentenceScreen::Miss() const { m_scene->Miss(); }

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
