/*
 * Shows kanji of one category and asks which of two category names fits them. SetupAsync draws the
 * category, a wrong one and the kanji together, so that a repeated task can be told by its key,
 * then builds speaking kanji buttons and two name buttons. A name tap passes its index to
 * AnswerAsync, which looks it up in m_categories and compares it with m_right. The order of
 * m_categories must therefore not change once the name buttons are wired.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory3/KanjiCategory3Controller.h"

#include <algorithm>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryBoard.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory3 {

PLATFORM_REGISTER_COMPONENT(KanjiCategory3Controller, KanjiCategory3Controller);

namespace {

using Category = WorkKanjiCategory1PatternMaster;

// Without another category there is no wrong name to offer; one missing, or the category itself,
// would leave a button blank or right twice.
KanjiCategoryBoard::Demand DemandOver(const KanjiCategoryBoard::PatternTable& patterns) {
    // The demand keeps a reference to patterns, so it must not outlive that table.
    return [&patterns](const WorkKanjiCategory1Master&, const Category& category) -> std::string {
        if (category.IncorrectPatternIds().empty()) return "has no other category";
        for (int id : category.IncorrectPatternIds()) {
            const Category* other = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!other) return "names other category " + std::to_string(id) + ", which is missing";
            // Names are compared as well as rows, since the buttons show nothing but the name: two
            // rows with the same name would look like two right answers.
            if (other == &category || other->CategoryName() == category.CategoryName())
                return "names other category " + std::to_string(id) + ", which has its own name";
        }
        return {};
    };
}

}  // namespace

Platform::Task<> KanjiCategory3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const KanjiCategoryBoard::PatternTable& patterns = setupData.Tables().Get<Category>("patterns");
    // Everything that makes up one task, kept together so that its key can be built from the whole
    // draw.
    struct Asked {
        const Category* right = nullptr;
        const Category* other = nullptr;
        std::vector<std::string> kanjis;
    };
    // A category of few kanji shows all of them each time: drawn a second time in a mission with the same
    // other name, it would ask its earlier task again.
    const Asked asked = AskedInScene::DrawNew(
        [&] {
            // All random choices are made inside this function, so a new draw can change the
            // category, the other name and the kanji alike.
            const auto [task, category] = KanjiCategoryBoard::Draw(setupData, DemandOver(patterns));
            // A category with fewer kanji than choices shows all it has: 4 choices and 3 kanji
            // give 3 buttons.
            const int count = std::min(task->ChoiceCount(), static_cast<int>(category->Kanjis().size()));
            // DemandOver has refused an empty list and ids without a row, so the result is used
            // without a null test.
            const Category* other = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), ElementAtRandom(category->IncorrectPatternIds()));
            return Asked{category, other, UsedCharacters::UnusedElementsAtRandom(category->Kanjis(), count)};
        },
        [](const Asked& a) {
            // The kanji enter the key without regard to order, so the same ones dealt in another
            // order still count as the same task. The names do keep their order: A asked against B
            // differs from B asked against A.
            return "kanji_category_3:" + a.right->CategoryName() + ">" + a.other->CategoryName() + ":" + AskedInScene::Unordered(a.kanjis);
        });
    m_right = asked.right;
    m_categories = {asked.right, asked.other};
    // Keeps the right name from always being on the first button; m_right still tells which one it
    // is.
    Shuffle(m_categories);

    const std::vector<std::string>& kanjis = asked.kanjis;
    // Taken from the kanji drawn and not from the task's choice count, so that each button has a
    // kanji.
    const int count = static_cast<int>(kanjis.size());
    m_kanjiButtons = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), count, m_kanjiButtonLayoutSpacing);
    KanjiCategoryBoard::Speaking(m_kanjiButtons, kanjis, m_workVoicePlayer);

    // Two buttons for the two entries of m_categories, which the loop below reads by button index.
    m_nameButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), 2, 1, m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_nameButtons.size(); ++i) {
        ClickableCharacterText* button = m_nameButtons[i];
        // The index and button are captured by value because the loop's variables are gone by the
        // time of a tap. The callback returns nothing, so the answer routine is started and left
        // to run by itself.
        button->Setup(m_categories[i]->CategoryName(), [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_nameButtons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiCategory3Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Cuts off a kanji that may still be speaking from an earlier tap, so that it does not sound
    // over the name.
    m_workVoicePlayer->Stop();
    const Category* chosen = m_categories.at(static_cast<size_t>(index));
    // Comparing pointers is enough, as m_right and m_categories were filled from the same draw.
    const bool isCorrect = chosen == m_right;
    SeTypeExtensionMethods::Play(isCorrect);
    // A wrong tap starts its sprite effects without waiting for them, so they may still be running
    // when the next name is tapped; they are stopped before new ones begin.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_nameButtons);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_kanjiButtons);
    // Speaks the chosen name, right or wrong, before the two cases part.
    co_await m_workVoicePlayer->PlayAsync(*chosen);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
        // The kanji react along with the button, because the name was judged against all of them.
        // The routine then ends and both names can be tapped again.
        for (ClickableCharacterText* kanji : m_kanjiButtons) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(kanji);
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The name's voice is playing: its characters hop over what is left of it.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, m_workVoicePlayer->Length());
    // Starts once the hop over the name has ended, so the kanji confirm the answer after the name
    // does.
    for (ClickableCharacterText* kanji : m_kanjiButtons) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(kanji);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, after the pause, so the right answer's effects have had time to show before the
    // scene moves on.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory3
