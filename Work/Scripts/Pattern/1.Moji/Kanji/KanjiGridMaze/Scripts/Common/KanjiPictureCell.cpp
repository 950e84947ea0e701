/*
 * Holds what a picture cell needs until it is hit, then plays the hit. Keep stores the word, voice
 * player and names; DoOnHit uses them later.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiPictureCell.h"

#include <optional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::KanjiPictureMaze {

// Only the address of kanjiWord is stored, so the row must outlive the cell. An empty correctName
// means that the shown name stays on a hit.
void PictureCell::Keep(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::string& shownName,
                       std::string correctName) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_kanjiWordMaster = &kanjiWord;
    m_correctName = std::move(correctName);
    m_nameText->SetText(shownName);
}

void PictureCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // Rewritten before the colouring and the jump, so both work on the text that stays.
    if (!m_correctName.empty()) m_nameText->SetText(m_correctName);
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    if (m_workVoicePlayer && m_kanjiWordMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), *m_kanjiWordMaster, std::nullopt, true);
}

}  // namespace MyProject::KanjiPictureMaze
