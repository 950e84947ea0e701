/*
 * Shows a written word and asks for its picture among up to four. SetupAsync draws the asked word,
 * adds other words of the same row, loads their pictures and clones one button per choice; taps go
 * to KanjiPicturePick, which handles the answer. Words are handled as pointers to their kanji_word
 * rows throughout, so sameness is a pointer comparison. m_choices fixes the order that labels,
 * sprites and buttons share, and must not change once the buttons are set up.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSelect/KanjiSelect1/KanjiSelect1Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiPicturePick/KanjiPicturePick.h"

namespace MyProject::Kanji::KanjiSelect::KanjiSelect1 {

PLATFORM_REGISTER_COMPONENT(KanjiSelect1Controller, KanjiSelect1Controller);

namespace {
// Besides the asked picture; fewer where the row has fewer words.
constexpr int kWrongCount = 3;
}  // namespace

// A row needs at least one word, and each of its words must be found in kanji_word. The first that
// fails throws with table name and task id. One word is enough here: the screen then has a single
// button.
void KanjiSelect1Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string task = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.KanjiWords().empty()) throw MasterDataException(task + "no word to ask");
        for (const std::string& word : row.KanjiWords())
            if (!KanjiWordMasterTable::FindByKanjiWord(word)) throw MasterDataException(task + "word " + word + " has no kanji_word row");
    }
}

Platform::Task<> KanjiSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    using namespace Sorvel::EnumerableExtensionMethods;
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    std::shared_ptr<WorkVoicePlayer> player = WorkVoicePlayer::Create(this, scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    m_asked = KanjiWordMasterTable::FindByKanjiWord(UsedCharacters::UnusedElementAtRandom(row.KanjiWords()));
    // Stops before the pointer is used, as the code below reads the asked word without another
    // test.
    if (!m_asked) throw Platform::InvalidOperationException("KanjiSelect1: task " + std::to_string(row.TaskId()) + " asks a word without a row");
    std::vector<const KanjiWordMaster*> pool;
    for (const std::string& word : row.KanjiWords()) {
        const KanjiWordMaster* other = KanjiWordMasterTable::FindByKanjiWord(word);
        // Leaves out the asked word and any row already in the pool, so no picture is offered
        // twice. For the words A, B, B, C with A asked, the pool is B and C, which gives three
        // buttons.
        if (other && other != m_asked && std::find(pool.begin(), pool.end(), other) == pool.end()) pool.push_back(other);
    }
    m_choices = RandomElements(pool, kWrongCount);
    // Added after the draw, so the asked word is always among the choices, however many others
    // there are.
    m_choices.push_back(m_asked);
    Shuffle(m_choices);

    // Loading follows the shuffle, so the sprites are requested in the final order of the buttons.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_choices.begin(), m_choices.end()), this);
    m_buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()), m_layoutSpacing);
    std::vector<std::optional<std::string>> labels;
    for (const KanjiWordMaster* word : m_choices) labels.emplace_back(word->KanjiWord());
    const KanjiCore::KanjiPicturePick::Screen screen{this, scene, player, m_kanjiWordText.Get(), m_buttons};
    // The screen is captured by copy, since the local one is gone by the time a button is tapped.
    // The choices are read through this at the tap.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this, screen](int index, SpriteButtonWithCheckmark* button) {
        const KanjiWordMaster* tapped = m_choices.at(static_cast<size_t>(index));
        // The asked pointer itself was put into m_choices, so comparing pointers is enough to
        // judge the tap.
        return KanjiCore::KanjiPicturePick::AnswerAsync(screen, button, tapped, tapped == m_asked);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites, onClick);
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    const KanjiWordMaster* asked = m_asked;
    // Tapping the written word plays its voice. The handler keeps a share of the player, which
    // would otherwise be held only by the screen copies.
    m_kanjiWordButton->SetOnClick([player, asked] { player->Play(*asked); });
    m_kanjiWordText->SetText(m_asked->KanjiWord());
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

}  // namespace MyProject::Kanji::KanjiSelect::KanjiSelect1
