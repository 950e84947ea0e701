/*
 * Draws a picture word and its wrong words from the task row, clones one text button per choice
 * and hands tap handling to KanjiPictureWords, then brings in the picture, the buttons and the
 * title in that order. The draw and the buttons stay in members, where the accessors of the header
 * read them.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiStudy/KanjiStudy2/KanjiStudy2Controller.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiStudy::KanjiStudy2 {

PLATFORM_REGISTER_COMPONENT(KanjiStudy2Controller, KanjiStudy2Controller);

namespace {
// Shared by the load check and the draw, so a row that passes holds as many wrong words as
// SetupAsync asks for. A change here also changes the number of buttons.
constexpr int kOthers = 2;
}  // namespace

void KanjiStudy2Controller::CheckRows(const KanjiPictureWords::Table& table, const std::string& name) {
    KanjiPictureWords::Check(table, name, kOthers);
}

Platform::Task<> KanjiStudy2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    IWorkMixScene* scene = setupData.WorkMixScene();
    // Tested before the player and the answer are built, since both are given the scene.
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    std::shared_ptr<WorkVoicePlayer> player = WorkVoicePlayer::Create(this, scene);
    m_drawn = KanjiPictureWords::Draw(KanjiCore::TaskRowOf(setupData, &CheckRows), kOthers);
    const KanjiPictureWords::Answer answer{this, scene, player, m_spriteButton.Get(), false};
    // The count comes from the draw, not from a constant, so each choice has its own button.
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_drawn.choices.size()), 1, m_textButtonLayoutSpacing);
    // WireChoices leaves the button type to this callback: it supplies the word and the tap
    // handler, and the callback puts both on the text button.
    KanjiPictureWords::WireChoices(m_buttons, m_drawn, answer, [](ClickableCharacterText& button, const KanjiWordMaster& word, std::function<void()> onTap) {
        button.Setup(word.KanjiWord(), std::move(onTap));
    });
    // Awaited so that the buttons come in only after the picture's task has finished.
    co_await KanjiPictureWords::ShowPictureAsync(*m_spriteButton, *m_drawn.asked, player, this);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

}  // namespace MyProject::Kanji::KanjiStudy::KanjiStudy2
