/*
 * Shows a picture with its katakana name as letter buttons, turns one letter over and has the
 * canvas judge the child's writing of it. Setup picks the letter and picture, waits for the
 * picture to load, builds the buttons and then sets up the canvas, handing it OnPlayCorrectAsync
 * as the callback. That callback plays the closing sequence on the members setup filled in, so
 * they must be set before the canvas is ready.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana3/SelectIncorrectKatakana3Controller.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaButtons.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/Common/KatakanaTestUtils.h"

namespace MyProject::SelectIncorrectKatakana3 {

PLATFORM_REGISTER_COMPONENT(SelectIncorrectKatakana3Controller, SelectIncorrectKatakana3Controller);

void SelectIncorrectKatakana3Controller::Validate(const Table& table, const std::string& tableName, int minLength, int maxLength) {
    SelectIncorrectKatakana::KatakanaTestUtils::Validate(table, tableName, minLength, maxLength);
}

Platform::Task<> SelectIncorrectKatakana3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the picture has loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // Must exist before the picture button gets its handler and before the closing sequence, which
    // both use it.
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const int minLength = data.Row().Int("min_name_length"), maxLength = data.Row().Int("max_name_length");
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, data, [=](const Table& table, const std::string& name) { Validate(table, name, minLength, maxLength); });
    SelectIncorrectKatakana::KatakanaTestUtils::Data pick = SelectIncorrectKatakana::KatakanaTestUtils::Get(
        row, minLength, maxLength, KanaTaskTable::TableName(m_table != nullptr, data) + " task " + std::to_string(row.TaskId()) + ": ");
    // The letter and the picture are kept as members because the click handler and the closing
    // sequence read them after setup has returned.
    m_katakana = pick.Katakana;
    m_commonSpriteMaster = pick.Picture;

    Platform::Task<std::shared_ptr<Platform::Sprite>> loading = LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*m_commonSpriteMaster, this);
    // Setup pauses here until the picture has loaded; the letter buttons are made only afterwards.
    m_spriteRenderer->SetSprite(co_await loading);
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(m_commonSpriteMaster->VoiceFileName(), true); });

    // A letter only speaks; the answer is the writing.
    const std::vector<std::string> names = pick.KatakanaNames;
    // The handler holds its own copy of the names, since taps come after this frame is gone. The
    // button's index picks the letter to speak.
    m_characterButtons = HiraganaIncorrect::RotatedKanaButtons::Create(
        m_characterButtonSource.Get(), names, m_layoutSpacing,
        [this, names](int index, ClickableCharacterText*) { VoiceUtils::Play(this, names[static_cast<size_t>(index)], m_scene); });
    // The index counts letters of the list the buttons were made from: for メ in カメラ it is 1, the
    // second button. An index of -1 would turn into a huge size_t, and at() would throw.
    m_correctCharacterButton = m_characterButtons.at(static_cast<size_t>(pick.KatakanaIndex));
    m_correctCharacterButton->SetTextAngle(CharacterIncorrectTurn::kReversedAngle);

    data.SetRowTitle({});
    // Every letter of the row stays a rival of the writing, the excluded ones too.
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(data, m_katakana, pick.Katakanas, [this] { return OnPlayCorrectAsync(); }, false, false);
    co_await canvas;
}

// Marks the answer right, speaks the letter and reddens it, then after a pause turns it upright,
// reads the whole name and marks the answer once more. The order matters: the letter is turned
// back before the reading, so the name is read with that letter upright.
Platform::Task<> SelectIncorrectKatakana3Controller::OnPlayCorrectAsync() {
    // The component may be destroyed during any wait, so this reference is tested after each one
    // that is followed by more use of the members. The last wait needs no test, as nothing comes
    // after it.
    const Platform::Ref<Platform::Component> alive(this);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // Cuts off a picture name still being spoken from a tap, so that it does not talk over the
    // letter.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, m_katakana, m_scene);
    SetColorComponentExtensionMethods::MarkAsRed2(m_correctCharacterButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await CharacterIncorrectTurn::TurnBackAsync(m_correctCharacterButton->Text());
    if (!alive) co_return;
    co_await HiraganaIncorrect::RotatedKanaButtons::ReadNameAsync(this, m_workVoicePlayer.get(), *m_commonSpriteMaster, m_characterButtons);
    if (!alive) co_return;
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::SelectIncorrectKatakana3
