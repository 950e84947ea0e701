/*
 * Runs a task in which the picture whose katakana name begins with a given letter is to be tapped.
 * SetupAsync draws a letter and its picture, fills the remaining buttons with pictures that do not
 * begin with it, loads the sprites, then sets up buttons, title and entry tween. A tap comes back
 * through AnswerAsync with the button's index, which is looked up in m_pictures. The order of
 * m_pictures therefore ties buttons, labels and answers together and must not change once it has
 * been shuffled.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName3/SelectKatakanaName3Controller.h"

#include <optional>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/PictureNameAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/Common/KatakanaNamePictures.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"

namespace MyProject::SelectKatakanaName3 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName3Controller, SelectKatakanaName3Controller);

namespace {
KatakanaNamePictures::Pictures Pool() {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false);
}
}  // namespace

void SelectKatakanaName3Controller::Validate(const Table& table, const std::string& tableName) {
    const KatakanaNamePictures::Pictures pool = Pool();
    // ヲ and ン begin no name: the draw passes over them, so one letter with a picture is enough.
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); },
        [&](const std::string& letter) { return !KatakanaNamePictures::KatakanaNameStartsWith(pool, letter).empty(); }, false);
}

Platform::Task<> SelectKatakanaName3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    // The scene is checked before anything is built on it: the voice player takes it here, and
    // AnswerAsync passes it on with each tap.
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKatakanaLevel3Master& row = KanaTaskTable::FindTaskRow(m_table, data, &Validate);
    const KatakanaNamePictures::Pictures pool = Pool();
    // The row check accepts a row as soon as one askable letter begins a picture's name, so a
    // single draw may land on a letter without one. If the row holds ン and ア and ン comes up, the
    // pick returns nullptr and another letter is drawn until ア brings a picture.
    auto [katakana, correct] = KatakanaNamePictures::DrawUntilPicture(
        KatakanaNamePictures::Letters(row), [&] { return UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas()); },
        [&](const std::string& letter) { return UsedCommonSpriteManager::UnusedElementAtRandom(KatakanaNamePictures::KatakanaNameStartsWith(pool, letter)); },
        KanaTaskTable::TableName(m_table != nullptr, data) + " task " + std::to_string(row.TaskId()) + ": ");
    // Both members must be set before the wrong pictures are gathered, because the filter below
    // reads them.
    m_katakana = std::move(katakana);
    m_correct = correct;

    // The wrong pictures may hold the letter, but never begin with it.
    KatakanaNamePictures::Pictures others = WorkMojiExcludeCommonSpriteIds::UsablePictures(true, [&](const CommonSpriteMaster& picture) {
        // A katakana name is required because each button's label is made from it.
        return &picture != m_correct && picture.HasKatakanaName() && !picture.IsKatakanaNameStartsWith(m_katakana);
    });
    // Emptied first so that a second setup does not add the same buttons again.
    m_buttons.clear();
    for (const Platform::Ref<SpriteButtonWithCheckmark>& button : m_spriteButtons) m_buttons.push_back(button.Get());
    // The number of buttons on the template decides the number of pictures: with three buttons,
    // two wrong ones are requested and the right one fills the third place.
    m_pictures = Sorvel::EnumerableExtensionMethods::RandomElements(others, static_cast<int>(m_buttons.size()) - 1);
    m_pictures.push_back(m_correct);
    // Has to come before the loading and the labels, which both follow the order of m_pictures.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pictures);

    // A local task: temporaries inside an awaited call are destroyed twice by this compiler.
    Platform::Task<std::vector<SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_pictures);
    const std::vector<SpritePtr> sprites = co_await loading;

    const std::string red = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, m_katakana);
    std::vector<std::optional<std::string>> labels;
    // Only the first occurrence turns red: with ト asked, トマト gets a red first letter and a plain
    // last one. In a wrong picture's name the letter may be coloured further in, as in ロケット; a
    // name without it stays as it is.
    for (const CommonSpriteMaster* picture : m_pictures) labels.emplace_back(Sorvel::StringExtensionMethods::ReplaceFirst(picture->KatakanaName(), m_katakana, red));
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites, onClick);
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    // Uses the local copy, since this runs after the await.
    data.SetRowTitle({{"kana", m_katakana, VoiceUtils::GetVoiceFileName(m_katakana).value_or("")}});
    // Kept in a member so that the sequence is still held when this coroutine has ended.
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
}

Platform::Task<> SelectKatakanaName3Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    // The index is the button's place, which is also the picture's place in m_pictures; at()
    // throws std::out_of_range for an index beyond it. The answer is judged by comparing pointers,
    // which works because m_correct is itself an entry of that list.
    const CommonSpriteMaster* chosen = m_pictures.at(static_cast<size_t>(index));
    // No checkmark here: the name's red letter shows why the picture is right.
    return PictureNameAnswer::AnswerAsync({this, m_scene, m_workVoicePlayer, m_buttons, nullptr, false}, spriteButton, *chosen, chosen == m_correct);
}

}  // namespace MyProject::SelectKatakanaName3
