/*
 * Shows one word as a row of texts, one per piece, and hides the reading of the asked piece until
 * it is answered. Setup finds that piece's index, and the same index later picks both its text and
 * its data, so texts and pieces must stay in the same order. PlayAnswer and PlayCorrectAsync work
 * on what Setup stored and need it to have run.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/SpriteKanjiWordPanel.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore28 {

PLATFORM_REGISTER_COMPONENT(SpriteKanjiWordPanel, SpriteKanjiWordPanel);

void SpriteKanjiWordPanel::Setup(const std::string& kanji, const KanjiWordMaster& kanjiWordMaster, std::shared_ptr<Platform::Sprite> sprite,
                                 const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer, Particle3::PanelTarget target) {
    Store(kanjiWordMaster.KanjiWord(), voiceFileName, std::move(target), true);
    // Only the address is kept, and PlayAnswer reads the row again, so the row must outlive the
    // panel's use.
    m_word = &kanjiWordMaster;
    const std::vector<KanjiRubyData>& pieces = kanjiWordMaster.KanjiRubyDatas();
    const KanjiRubyData& asked = KanjiWordMaze::CheckedPiece(kanjiWordMaster, kanji, "kanji core 28: ");
    // The index is the distance from the start of the list, so asked must refer to an element of
    // this very list; a copy would give a meaningless number. For the second piece it is 1.
    m_targetIndex = static_cast<int>(&asked - pieces.data());
    MyProject::SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);

    Platform::TextMesh* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException("SpriteKanjiWordPanel has no text source");
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, pieces, source->fontSize() / 10.0f, m_rubySettingAsset);
    m_targetText = m_texts[static_cast<size_t>(m_targetIndex)];
    CommonSpriteColorTypeExtensionMethods::SetColor(*m_targetText, CommonSpriteColorType::RED);
    // The clone already carries the reading, so the text is written again with an empty one; the
    // colour alone would leave the answer visible.
    m_targetText->SetText(TextKatakanaRubyUtils::GetExpandKanjiText(asked.Kanji().value_or(""), std::string(), m_rubySettingAsset));
    if (!voiceFileName.empty()) SetTapVoice(workVoicePlayer);
}

// Identity is compared, not text: panels connect only if they were given the same target object. A
// null panel never connects.
bool SpriteKanjiWordPanel::CanConnect(Particle3::IPanel* panel) { return panel != nullptr && Target().IsSameObject(panel->Target()); }

void SpriteKanjiWordPanel::PlayAnswer(bool isCorrect) {
    PanelBase::PlayAnswer(isCorrect);
    // A wrong answer leaves the reading hidden. A repeated right answer just writes the same full
    // text again.
    if (!isCorrect || !m_targetText) return;
    m_targetText->SetText(TextKatakanaRubyUtils::GetExpandKanjiText(m_word->KanjiRubyDatas()[static_cast<size_t>(m_targetIndex)], m_rubySettingAsset));
}

Platform::Task<> SpriteKanjiWordPanel::PlayCorrectAsync(IWorkVoicePlayer* workVoicePlayer) {
    // The character hop is awaited but the picture's hop is only started, so the task can end
    // while the picture is still moving.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::vector<const Platform::Component*>(m_texts.begin(), m_texts.end()),
                                                                    workVoicePlayer, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore28
