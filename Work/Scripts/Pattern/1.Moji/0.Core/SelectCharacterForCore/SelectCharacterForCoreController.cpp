/*
 * Builds a round in which a sample kana is matched with its counterpart in the other script, and
 * judges the taps. SetupAsync derives the answer, completes and shuffles the choices, awaits a
 * layout, then creates the buttons and sets the title last. Choices and buttons share one index,
 * by which AnswerAsync finds the tapped character. A wrong tap leaves the round open; the right
 * one waits and then hands over to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectCharacterForCore/SelectCharacterForCoreController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectCharacterForCoreController, SelectCharacterForCoreController);

namespace {
// The layout of the buttons: at most this many columns and rows.
constexpr int kMaxColumn = 3;
constexpr int kMaxRow = 2;
}  // namespace

Platform::Task<> SelectCharacterForCoreController::SetupAsync(const WorkMixPatternSetupData& given, const std::string& beforeCharacter,
                                                              const std::optional<std::vector<std::string>>& incorrectCharacters, int totalCount) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    // beforeCharacter and incorrectCharacters are references, and both are read only above the
    // co_await; anything needed later is kept in members.
    m_beforeCharacter = beforeCharacter;
    const bool isSampleKatakana = KatakanaUtils::IsKatakana(beforeCharacter);
    // The answer is the sample in the opposite script: "あ" gives "ア", and "ア" gives "あ". The pool
    // of wrong kana and the title follow the answer's script, not the sample's.
    m_correctCharacter = isSampleKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(beforeCharacter)
                                          : Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(beforeCharacter);
    const bool isAnswerKatakana = !isSampleKatakana;

    if (incorrectCharacters) {
        m_characters = *incorrectCharacters;
    } else {
        // The answer is kept out of the pool so that it cannot appear twice. With totalCount 4,
        // three wrong kana are drawn and the answer brings the list to four.
        std::vector<std::string> pool;
        for (const std::string& kana : isAnswerKatakana ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas())
            if (kana != m_correctCharacter) pool.push_back(kana);
        m_characters = Sorvel::EnumerableExtensionMethods::RandomElements(pool, totalCount - 1);
    }
    m_characters.push_back(m_correctCharacter);
    // The answer was appended last, so without the shuffle it would always belong to the last
    // button.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_characters);

    m_sampleText->SetText(m_beforeCharacter);
    m_sampleButton->SetOnClick([this] { VoiceUtils::Play(this, m_beforeCharacter, m_scene); });

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const CommonLayoutMasterArgs args(totalCount, kMaxColumn, kMaxRow);
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoader::LoadAsync(args);
    const CommonLayoutMaster* layout = co_await load;
    // A missing layout has to stop the setup here, because the positions are read through this
    // pointer next.
    if (!layout) throw Platform::InvalidOperationException("SelectCharacterForCore: no layout for " + std::to_string(totalCount) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), totalCount,
                                                                         layout->GetLocalPositions(m_layoutSpacing));
    // The callback's index is used to read m_characters, so the list must keep its order from here
    // on.
    ISetupWithButtonExtensionMethods::Setup(m_buttons, m_characters,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    KanaCoreTitle::Set(setupData, "SelectCharacterForCore", isAnswerKatakana);
}

Platform::Task<> SelectCharacterForCoreController::AnswerAsync(int index, ClickableCharacterText* button) {
    // The block is a local of the coroutine, so it lasts through the delay and the host's
    // Answer(), and ends at whichever return is reached.
    auto block = TapBlocker::Block("SelectCharacterForCore.Answer");
    const std::string& character = m_characters[static_cast<size_t>(index)];
    const bool isCorrect = character == m_correctCharacter;
    // The spoken kana, the chime and the button's hop or shake; a wrong tap is one miss.
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, character, isCorrect, m_scene);
    m_tweenSpriteCorrect->PlayAnswer(isCorrect);
    // Leaving here ends the block and keeps the choices unchanged, so the child can try again.
    if (!isCorrect) co_return;

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // The controller may be destroyed during the delay. The reference then tests false, and the
    // routine ends before m_scene is read through a dead object.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
