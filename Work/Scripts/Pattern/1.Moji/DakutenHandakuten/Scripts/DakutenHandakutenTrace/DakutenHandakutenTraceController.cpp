/*
 * Sets up a tracing task for a marked kana and supplies what stands beside the tracing field.
 * Setup collects pictures whose names hold the kana, hides the two kana buttons, and passes the
 * core the pictures with two callbacks. One callback fills and reveals the buttons through
 * ShowKanaButtons; the other plays the correct effect on buttons that are showing. The buttons'
 * active state is therefore what links the two callbacks.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenTrace/DakutenHandakutenTraceController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenTrace {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenTraceController, DakutenHandakutenTraceController);

namespace {
// The pictures beside the tracing field.
constexpr int kPictureCount = 3;
// A choice layout for the buttons, of any shape.
const ColumnRowData kAnyGrid(-1, -1);
}  // namespace

// Gives a key such as "voiced_hiragana" for が or "semi_voiced_katakana" for パ.
std::string DakutenHandakutenTraceController::TitleCase(bool isHandakuten, bool isKatakana) {
    return std::string(isHandakuten ? "semi_voiced_" : "voiced_") + (isKatakana ? "katakana" : "hiragana");
}

// Filters the distinct pictures by name first and draws from the matches afterwards, so the limit
// of three counts only pictures that hold the kana. With no match the draw is made from an empty
// list.
std::vector<const CommonSpriteMaster*> DakutenHandakutenTraceController::Pictures(const std::string& kana, bool isKatakana) {
    std::vector<const CommonSpriteMaster*> holding;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->ContainsName(isKatakana, kana)) holding.push_back(picture);
    return UsedCommonSpriteManager::UnusedElementsAtRandom(holding, kPictureCount);
}

void DakutenHandakutenTraceController::ShowKanaButtons(const std::string& marked, const std::string& plain, const CommonLayoutMaster* layout,
                                                       std::function<void()> stopCore) {
    // Shuffled so that the marked kana has no fixed side.
    std::vector<std::string> pair{marked, plain};
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    std::vector<ClickableCharacterText*> buttons;
    // Stops at the shorter of the two lists, so neither is read past its end; SetupAsync's check
    // for exactly two buttons means both kana are shown.
    for (size_t i = 0; i < m_hiraganaButtons.size() && i < pair.size(); ++i) {
        ClickableCharacterText* button = m_hiraganaButtons[i].Get();
        // The kana is copied into the handler because pair is gone once this method returns, while
        // taps come later.
        button->Setup(pair[i], [this, stopCore, kana = pair[i]] {
            // An empty std::function throws when called, so a core that passes no stop callback is
            // allowed for.
            if (stopCore) stopCore();
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
            VoiceUtils::Play(this, kana, m_scene);
        });
        button->GetNode()->SetActive(true);
        buttons.push_back(button);
    }
    // Without a layout the buttons stay where the template put them.
    if (layout) layout->Apply(buttons, m_hiraganaButtonLayoutSpacing);
}

Platform::Task<> DakutenHandakutenTraceController::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    // Exactly two, one for the marked and one for the plain kana. Checked before anything is
    // loaded or shown.
    if (m_hiraganaButtons.size() != 2)
        throw Platform::InvalidOperationException("DakutenHandakutenTrace needs two kana buttons, the template has " +
                                                  std::to_string(m_hiraganaButtons.size()));
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::NumberedRow(setupData.TaskId(), setupData.Row().Id() + ": ");
    std::vector<const CommonSpriteMaster*> pictures = Pictures(row.Character(), row.IsKatakana());
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(m_hiraganaButtons.size()), kAnyGrid);
    const CommonLayoutMaster* layout = co_await load;
    // Buttons start hidden and are revealed only by ShowKanaButtons. If the core never calls that
    // callback, they stay out of sight and onAnswer passes over them.
    for (const Platform::Ref<ClickableCharacterText>& button : m_hiraganaButtons) button->GetNode()->SetActive(false);
    setupData.SetRowTitle(TitleCase(row.IsHandakuten(), row.IsKatakana()), {});

    // Set before the core gets its callbacks, since the button handlers dereference m_scene.
    m_scene = setupData.WorkMixScene();
    // The kana are captured as copies, so the callback does not depend on this coroutine's locals
    // if the core keeps it.
    auto onSetup = [this, layout, marked = row.Character(), plain = row.OriginalCharacter()](std::function<void()> stopCore) {
        ShowKanaButtons(marked, plain, layout, std::move(stopCore));
    };
    // Checks the active state at the moment of the answer, not at setup, because the buttons may
    // be revealed in between.
    auto onAnswer = [this] {
        for (const Platform::Ref<ClickableCharacterText>& button : m_hiraganaButtons)
            if (button && button->GetNode()->ActiveSelf()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button.Get());
    };
    // Temporaries in an awaited call are destroyed twice by this compiler: the call is a statement of its own.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, row.Character(), std::move(pictures), std::move(onSetup), std::move(onAnswer));
    // Setup finishes only when the core's own setup does; its exceptions surface here as well.
    co_await setup;
}

}  // namespace MyProject::DakutenHandakutenTrace
