/*
 * Builds a pick-the-picture task for one kanji: SetupAsync checks the words, mixes the right row
 * with random wrong ones, loads their pictures and makes a button for each. The shuffled
 * m_kanjiWordMasters fixes the order; labels, sprites and buttons all follow it, so a button's
 * index leads back to its row. A tap passes through onClick to AnswerAsync, which compares rows
 * and hands the verdict to KanjiPicturePick.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiPicturePick/KanjiPicturePick.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore6 {

PLATFORM_REGISTER_COMPONENT(KanjiCore6Controller, KanjiCore6Controller);

namespace {

// Upper bound of the draw: with the right word added, at most four buttons are made.
constexpr int kIncorrectCount = 3;

// Plain substring search, so the kanji counts wherever it stands in the word. An empty string
// would be found in every word, which is why SetupAsync tests kanji.empty() first.
bool Holds(const KanjiWordMaster& word, const std::string& kanji) { return word.KanjiWord().find(kanji) != std::string::npos; }

}  // namespace

Platform::Task<> KanjiCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji,
                                                  const KanjiWordMaster& correctKanjiWordMaster,
                                                  std::vector<const KanjiWordMaster*> incorrectKanjiWordMasters) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correctKanjiWordMaster = &correctKanjiWordMaster;
    const std::string where = "kanji core 6: ";
    if (kanji.empty() || !Holds(correctKanjiWordMaster, kanji))
        throw Platform::InvalidOperationException(where + correctKanjiWordMaster.KanjiWord() + " does not hold " + kanji);
    std::vector<const KanjiWordMaster*> pool;
    for (const KanjiWordMaster* word : incorrectKanjiWordMasters) {
        if (!word) throw Platform::InvalidOperationException(where + "a wrong word without a row");
        // Compared by address: the pool may contain the right row itself, which is skipped here
        // before the next check would reject it for holding the kanji.
        if (word == &correctKanjiWordMaster) continue;
        // Its picture would be right as well, yet judged wrong.
        if (Holds(*word, kanji)) throw Platform::InvalidOperationException(where + "the wrong word " + word->KanjiWord() + " holds " + kanji);
        pool.push_back(word);
    }

    // A pool of five gives three wrong words and four buttons; a pool of two gives three buttons.
    // The right row is appended last, so without the shuffle it would always be the last button.
    m_kanjiWordMasters = Sorvel::EnumerableExtensionMethods::RandomElements(pool, kIncorrectCount);
    m_kanjiWordMasters.push_back(&correctKanjiWordMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_kanjiWordMasters);
    const int count = static_cast<int>(m_kanjiWordMasters.size());
    // Looked up by the final count, because a small pool needs a layout with fewer places. A
    // missing layout throws before any sprite is loaded or button made.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames());
    if (!layout) throw Platform::InvalidOperationException(where + "no layout of " + std::to_string(count) + " pictures");

    // Sprites are requested in the shuffled order, so sprites[i] belongs to m_kanjiWordMasters[i];
    // shuffling after this point would put pictures on the wrong words.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(
        std::vector<const ILoadableSprite*>(m_kanjiWordMasters.begin(), m_kanjiWordMasters.end()), this);

    // Local copies let the callback capture the player by shared_ptr and the row by pointer
    // instead of reading both through this.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* correct = m_correctKanjiWordMaster;
    m_kanjiButton->Setup(kanji, [player, correct] { player->Play(*correct); });

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count,
                                                                                   layout->GetLocalPositions(m_layoutSpacing));
    // Third list in the same order as the buttons and sprites; Setup matches them by position.
    std::vector<std::optional<std::string>> labels;
    for (const KanjiWordMaster* word : m_kanjiWordMasters) labels.emplace_back(word->HiraganaWord());
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, labels, sprites, onClick);
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_spriteButtons);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, true);
    WorkKindTitle::Set(setupData, "KanjiCore6");
}

// Not a coroutine itself: it passes on the task of KanjiPicturePick, so a bad index throws from
// at() straight to the caller instead of through the task.
Platform::Task<> KanjiCore6Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    // Comparing addresses is enough for the verdict, because the right row was kept out of the
    // pool and so stands in the list once.
    const KanjiWordMaster* tapped = m_kanjiWordMasters.at(static_cast<size_t>(index));
    return KanjiPicturePick::AnswerAsync({this, m_scene, m_workVoicePlayer, m_kanjiButton.Get(), m_spriteButtons}, spriteButton, tapped,
                                         tapped == m_correctKanjiWordMaster);
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore6
