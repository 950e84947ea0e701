/*
 * Setup draws a picture, keeps one kana of its name as the answer and hands it to the drawing
 * canvas, then creates the overlapped kana and names the answer's colour in the title. The answer
 * lives in m_correctCharacter and m_correctIndex, which the canvas's callback reads again for the
 * closing animation. The index fits both the name and m_overlap, because text i shows kana i.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap3/CharacterOverlap3Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

namespace MyProject::CharacterOverlap::CharacterOverlap3 {

PLATFORM_REGISTER_COMPONENT(CharacterOverlap3Controller, CharacterOverlap3Controller);

void CharacterOverlap3Controller::Validate(const CharacterOverlapText::Table& table, const std::string& tableName) {
    CharacterOverlapText::Validate(table, tableName, 0);
}

Platform::Task<> CharacterOverlap3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterOverlap1Master& row = FindTaskRow(setupData);
    const CommonSpriteMaster& picture = PickPicture(row, setupData);
    const std::vector<std::string>& name = picture.GetNameCharacters(row.IsKatakana());
    m_correctCharacter = UsedCharacters::UnusedElementAtRandom(name);
    // A repeated kana is named by the colour of its first text.
    m_correctIndex = static_cast<int>(std::find(name.begin(), name.end(), m_correctCharacter) - name.begin());

    // The name's other kana are the rivals the writing is told apart from.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, m_correctCharacter, name, [this] { return PlayCorrectAsync(); }, false, false);
    // The callback passed above reads m_overlap, which is filled after this wait, so it counts on
    // no writing being judged before the setup has gone on.
    co_await canvas;

    CreateOverlap(row, picture);
    // Needs CreateOverlap first, as the colours are drawn there. For the name か, さ, か and the
    // answer か the index is 0, so the title names the colour of text 0, not that of text 2.
    const CommonSpriteColorType colorType = m_overlap.colorTypes[static_cast<size_t>(m_correctIndex)];
    const CommonSpriteColorMaster* color = CommonSpriteColorTypeExtensionMethods::GetColorMaster(colorType);
    setupData.SetRowTitle(row.IsKatakana() ? "katakana" : "hiragana", {{"colour", color->NameWithColor(), color->VoiceFileName()}});
}

Platform::Task<> CharacterOverlap3Controller::PlayCorrectAsync() {
    VoiceUtils::Play(this, m_correctCharacter, nullptr);
    Platform::TextMesh* correct = m_overlap.texts[static_cast<size_t>(m_correctIndex)];
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(correct);
    std::vector<Platform::TextMesh*> others;
    // Texts are compared by pointer, not by kana, so a second text with the same kana shrinks with
    // the others.
    for (Platform::TextMesh* text : m_overlap.texts)
        if (text != correct) others.push_back(text);
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(others);
    // Neither tween is awaited, so the hop and the shrinking run side by side during this wait.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::CharacterOverlap::CharacterOverlap3
