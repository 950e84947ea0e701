/*
 * Builds a screen with one name and a row of pictures, and judges the taps on it. SetupAsync
 * checks its arguments before it stores the rows, loads the sprites and clips, and then wires the
 * name button and the cloned picture buttons. A tap comes back as an index into m_pictures, which
 * AnswerAsync turns into a row and hands on with the verdict. Buttons, labels and sprites
 * therefore have to keep the order of m_pictures.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/WhichCharacterCoreController.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/PictureNameAnswer.h"

namespace MyProject::WhichCharacterCore {

PLATFORM_REGISTER_COMPONENT(WhichCharacterCoreController, WhichCharacterCoreController);

Platform::Task<> WhichCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* correct,
                                                          std::vector<const CommonSpriteMaster*> pictures, bool isKatakana, bool isUseRuby) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    if (!correct || std::find(pictures.begin(), pictures.end(), correct) == pictures.end())
        throw Platform::InvalidOperationException("which-character core: the right picture is not among the pictures");
    // The right picture is known to be non-null here, but another entry could still be null, and
    // the label loop below dereferences each one.
    if (std::find(pictures.begin(), pictures.end(), nullptr) != pictures.end())
        throw Platform::InvalidOperationException("which-character core: a picture without a row");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correct = correct;
    m_pictures = std::move(pictures);

    // A local task: temporaries inside an awaited call are destroyed twice by this compiler.
    Platform::Task<std::vector<SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_pictures);
    const std::vector<SpritePtr> sprites = co_await loading;

    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    // The handler shares ownership of the player but holds the row by plain pointer, so the row
    // has to live as long as the button can be pressed.
    m_nameButton->SetOnClick([player, correct] { player->Play(*correct); });
    const std::string& name = correct->GetName(isKatakana);
    if (isUseRuby)
        TextKatakanaRubyUtils::SetTextAndExpandRuby(m_nameText.Get(), name, m_rubySetting);
    else
        m_nameText->SetText(name);

    // One copy per picture: with three pictures the taps report 0, 1 or 2, and the same number
    // picks the label, the sprite and the row.
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(m_pictures.size()), m_layoutSpacing);
    std::vector<std::optional<std::string>> labels;
    for (const CommonSpriteMaster* picture : m_pictures) labels.emplace_back(picture->GetName(isKatakana));
    // Capturing this means that the rows, the player and the buttons are read at the time of the
    // tap, after setup has filled them.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, labels, sprites, onClick);
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_spriteButtons);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, true);
    WorkKindTitle::Set(data, "WhichCharacterCore");
}

Platform::Task<> WhichCharacterCoreController::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    // An index outside the list throws here instead of reading past its end.
    const CommonSpriteMaster* chosen = m_pictures.at(static_cast<size_t>(index));
    // Two pictures may share a name: only the record handed in is right.
    return PictureNameAnswer::AnswerAsync({this, m_scene, m_workVoicePlayer, m_spriteButtons, m_tweenSpriteCorrect.Get(), true}, spriteButton, *chosen,
                                          chosen == m_correct);
}

}  // namespace MyProject::WhichCharacterCore
