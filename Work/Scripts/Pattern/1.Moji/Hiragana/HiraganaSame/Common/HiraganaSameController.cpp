/*
 * Prepares the screen that the same-kana works share and plays its close. SetupScreenAsync picks
 * the problem and fills the members that ShowCorrectName and ReadNameAsync read, so it must have
 * finished before either is called. ShowCorrectName has to come before ReadNameAsync, because the
 * jump plays on the full-name text, which setup leaves hidden. HiddenName and CircleIndexes split
 * the name and compare its characters in the same way, so the circles and the popping kana fall on
 * the same places.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/Common/HiraganaSameController.h"

#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaSame1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/Common/KanaCharacter.h"

namespace MyProject::HiraganaSame {

using Controller = HiraganaSameController;
using Sorvel::StringExtensionMethods::SplitByOneCharacter;

const CommonSpriteMaster* Controller::PictureOf(const WorkHiraganaSame1PatternMaster& pattern) {
    const bool isKatakana = KatakanaUtils::IsKatakana(pattern.CorrectCharacter());
    // Pictures are looked up by their hiragana name, so a katakana problem is converted first: アヒル
    // is searched as あひる. The script is read from the asked kana alone, which is enough because
    // Validate refuses names that mix scripts.
    const std::string key = isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(pattern.Name()) : pattern.Name();
    return CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()), key);
}

std::string Controller::HiddenName(const WorkHiraganaSame1PatternMaster& pattern) {
    std::string out;
    // Only an exact match becomes a circle, so a voiced form stays readable: with か asked, the が
    // of かがみ is kept.
    for (const std::string& c : SplitByOneCharacter(pattern.Name())) out += c == pattern.CorrectCharacter() ? SentenceLevel5Utils::AquaCircle() : c;
    return out;
}

std::vector<int> Controller::CircleIndexes(const WorkHiraganaSame1PatternMaster& pattern) {
    std::vector<int> out;
    const std::vector<std::string> characters = SplitByOneCharacter(pattern.Name());
    // For し in しんぶんし this gives 0 and 4, counted in whole characters and not in bytes.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == pattern.CorrectCharacter()) out.push_back(static_cast<int>(i));
    return out;
}

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const std::string& patternsName) {
    // Tasks point at problems by id, so a repeated id would leave open which problem is meant.
    KanaTaskTable::CheckUniquePatternIds(patterns, patternsName);
    for (const WorkHiraganaSame1PatternMaster& pattern : patterns) {
        const std::string where = patternsName + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        const std::string& kana = pattern.CorrectCharacter();
        if (!KanaCharacter::IsOneKana(kana)) throw MasterDataException(where + "\"" + kana + "\" is not one kana");
        // A name written half in the other script would show the circle among the wrong kind of kana.
        const bool isKatakana = KatakanaUtils::IsKatakana(kana);
        // The prolonged sound mark is passed over, so a name such as コーヒー does not depend on how
        // the script test judges ー.
        for (const std::string& c : SplitByOneCharacter(pattern.Name()))
            if (!MyProjectUtils::IsProlongedSoundMark(c) && KatakanaUtils::IsKatakana(c) != isKatakana)
                throw MasterDataException(where + pattern.Name() + " is not written in the script of " + kana);
        // Without a match the name would be shown whole, with no circle to fill.
        if (CircleIndexes(pattern).empty()) throw MasterDataException(where + pattern.Name() + " has no " + kana);
        // SetupScreenAsync uses the picture and its category without testing either for null;
        // these two checks are what it relies on.
        const CommonSpriteMaster* picture = PictureOf(pattern);
        if (!picture) throw MasterDataException(where + "no picture named " + pattern.Name());
        if (!picture->CategoryMaster()) throw MasterDataException(where + pattern.Name() + " has no category for the title");
    }
    for (const WorkTaskPatternMaster& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw MasterDataException(where + "no pattern ids");
        // Every id of the row is looked up, not just one, since setup may draw any of them.
        for (int id : row.PatternIds())
            if (!KanaTaskTable::PatternRowIn(patterns, patternsName, id)) throw MasterDataException(where + "no pattern " + std::to_string(id));
    }
}

Platform::Task<> Controller::SetupScreenAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const PatternTable& patterns = setupData.Tables().Get<WorkHiraganaSame1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    // The check is given only the task table and its name, so the lambda brings in the problems,
    // and tasks are checked together with what they point at.
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, patternsName); });
    // This is a pointer to the table's row and not a copy. The close of the answer still reads it,
    // so the table must stay alive until then.
    m_pattern = KanaTaskTable::PatternRowIn(patterns, patternsName, UsedPatternIds::GetUnusedPatternId(row));
    m_isKatakana = KatakanaUtils::IsKatakana(m_pattern->CorrectCharacter());
    m_picture = PictureOf(*m_pattern);
    const CommonSpriteCategoryMaster* category = m_picture->CategoryMaster();

    // One loaded sprite serves both renderers, so the shadow has the picture's outline.
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_picture, this);
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_shadowSpriteRenderer.Get(), sprite);
    // Both texts are filled now and only one is shown; filling the circles later is then just a
    // swap of the two nodes.
    m_correctSentenceText->SetText(m_pattern->Name());
    m_hiddenSentenceText->SetText(HiddenName(*m_pattern));
    m_correctSentenceText->GetNode()->SetActive(false);
    m_hiddenSentenceText->GetNode()->SetActive(true);

    setupData.SetRowTitle(m_isKatakana ? "katakana" : "hiragana", {{"category", category->Name(), category->VoiceFileName()}});
}

void Controller::ShowCorrectName() {
    // The pop finds its characters only on a shown text.
    m_correctSentenceText->GetNode()->SetActive(true);
    m_hiddenSentenceText->GetNode()->SetActive(false);
    // The indexes are counted in the problem's name, which is exactly what this text holds, so the
    // kana that pop are those that were circles.
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(m_correctSentenceText.Get(), CircleIndexes(*m_pattern));
}

Platform::Task<> Controller::ReadNameAsync() {
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The reading is awaited, so the picture hops only after the last character has jumped. The
    // hop itself is not awaited and runs during the closing wait.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_correctSentenceText.Get(), m_workVoicePlayer.get(), m_picture->VoiceFileName());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::HiraganaSame
