/*
 * Runs a tap quiz in which the kana of one picture's name lie on top of one another and the child
 * picks that picture. SetupAsync picks the answer, adds wrong pictures from WrongChoices,
 * shuffles, loads the sprites and then creates the overlap and the buttons. One index links
 * m_choices, the loaded sprites and m_spriteButtons, so their order must stay fixed once the
 * sprites are requested. Each tap runs AnswerAsync, which either reports a miss and leaves the
 * buttons up, or plays the reveal and reports the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap1/CharacterOverlap1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::CharacterOverlap::CharacterOverlap1 {

PLATFORM_REGISTER_COMPONENT(CharacterOverlap1Controller, CharacterOverlap1Controller);

namespace {
// The label is searched for among the button's children and may be missing, so callers test the
// pointer before use.
TweenTextInOut* Label(const SpriteButtonWithCheckmark* button) { return button->GetNode()->GetComponentInChildren<TweenTextInOut>(); }
}  // namespace

// Kana drawn on one another don't show their order, which is why the reversed name is refused too.
// For the answer いか, かい is refused as its reverse and うさぎ for its length, while たこ may stay if it
// belongs to another group.
std::vector<const CommonSpriteMaster*> CharacterOverlap1Controller::WrongChoices(const CommonSpriteMaster& answer, bool isKatakana) {
    const std::vector<std::string>& name = answer.GetNameCharacters(isKatakana);
    const std::vector<std::string> backwards(name.rbegin(), name.rend());
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) {
        // The first test compares addresses, so the answer must be a reference to the catalogue's
        // own row and not a copy.
        if (&picture == &answer || picture.CommonSpriteGroupId() == answer.CommonSpriteGroupId()) continue;
        // Only katakana names are tested for presence; in hiragana each picture goes straight to
        // the name comparison.
        if (isKatakana && !picture.HasKatakanaName()) continue;
        const std::vector<std::string>& other = picture.GetNameCharacters(isKatakana);
        // A name read backwards would hide in the same overlap.
        if (other.size() != name.size() || other == name || other == backwards) continue;
        out.push_back(&picture);
    }
    return out;
}

void CharacterOverlap1Controller::Validate(const CharacterOverlapText::Table& table, const std::string& tableName) {
    // The shared check is given this pattern's own limit of four choices. The constructor hands
    // this function to the base class.
    CharacterOverlapText::Validate(table, tableName, MAX_CHOICES);
}

Platform::Task<> CharacterOverlap1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterOverlap1Master& row = FindTaskRow(setupData);
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_commonSpriteMaster = &PickPicture(row, setupData);

    // One place is kept for the answer: a ChoiceCount of 4 asks for 3 wrong pictures. The answer
    // is then appended last, so without the shuffle it would always be the last button.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(WrongChoices(*m_commonSpriteMaster, row.IsKatakana()), row.ChoiceCount() - 1);
    m_choices.push_back(m_commonSpriteMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // The layout is sized by the choices actually gathered, the same number used for the buttons
    // below, so positions and buttons match.
    const CommonLayoutMaster* choiceLayout =
        CommonLayoutLoaderStatic::Load(static_cast<int>(m_choices.size()), ColumnRowData(m_spriteButtonMaxColumn, m_spriteButtonMaxRow), {"4_2_2_a1", "4_2_2_a2"});
    // Waiting here means that neither the overlap nor the buttons exist until the sprites are
    // loaded.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_choices);

    CreateOverlap(row, *m_commonSpriteMaster);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()),
                                                                                choiceLayout->GetLocalPositions(m_spriteButtonLayoutSpacing));
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_spriteButtons[i];
        // The index and the button are captured by value because both change on each pass of the
        // loop. The click handler can't await, so the task is started and let go.
        button->Setup(m_choices[i]->GetName(row.IsKatakana()), sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);

    setupData.SetRowTitle(row.IsKatakana() ? "katakana" : "hiragana", {});
}

// The tap block is a local of the coroutine: a wrong tap drops it at once, while a right tap holds
// it through the reveal, the delay and the scene's answer.
Platform::Task<> CharacterOverlap1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("CharacterOverlap1.Answer");
    // Comparing pointers is enough, because the answer was put into m_choices as this very
    // pointer.
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == m_commonSpriteMaster;
    m_workVoicePlayer->Play(*m_choices[static_cast<size_t>(index)]);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // All labels are stopped before the tapped one starts, which ends a label still playing from
    // an earlier wrong tap. In the other order the new label would be stopped as well.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_spriteButtons);
    if (!isCorrect) {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The label only comes in here and goes out after the delay, so the name stays up during the
    // reveal.
    if (TweenTextInOut* label = Label(button)) label->PlayInOnly();
    co_await CharacterOverlapText::RevealAsync(this, m_overlap.texts, m_correctCharacterTextLayoutSpacing, m_correctCharacterTextFontSize,
                                               m_workVoicePlayer.get(), *m_commonSpriteMaster);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (TweenTextInOut* label = Label(button)) label->PlayOutOnly();
    // The scene hears of the answer last, once the reveal and the delay are over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::CharacterOverlap::CharacterOverlap1
