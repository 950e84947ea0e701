/*
 * Turns the task id into one small kana, gathers pictures whose names hold it and starts the
 * tracing core with both. The core also receives a callback that brings up a button speaking the
 * kana; until that callback runs, the button stays hidden. The scene pointer is kept as a member
 * because a press on the button needs it after setup has ended.
 */
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterTrace/SmallCharacterTraceController.h"

#include <functional>
#include <set>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SmallCharacterTrace {

PLATFORM_REGISTER_COMPONENT(SmallCharacterTraceController, SmallCharacterTraceController);

namespace {
// The pictures beside the tracing field.
constexpr int kPictureCount = 3;
}  // namespace

std::vector<const CommonSpriteMaster*> SmallCharacterTraceController::Pictures(const std::string& kana) {
    const bool isKatakana = KatakanaUtils::IsKatakana(kana);
    std::vector<const CommonSpriteMaster*> holding;
    std::set<std::string> groups;
    // The group is entered after the name test has passed, as && stops early: a picture without
    // the kana does not use up its group, and a later one of the same group can still stand for
    // it.
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.ContainsName(isKatakana, kana) && groups.insert(picture.CommonSpriteGroupId()).second) holding.push_back(&picture);
    return Sorvel::EnumerableExtensionMethods::RandomElements(holding, kPictureCount);
}

Platform::Task<> SmallCharacterTraceController::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited setup here.
    const WorkMixPatternSetupData setupData = given;
    const std::string character = SmallCharacterUtils::GetByNumber(setupData.TaskId());
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    std::vector<const CommonSpriteMaster*> pictures = Pictures(character);
    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
    m_hiraganaButton->GetNode()->SetActive(false);

    m_scene = setupData.WorkMixScene();
    // The kana is captured by value, because the button can be pressed when this function's locals
    // are gone.
    auto onSetup = [this, character](std::function<void()> stopCore) {
        m_hiraganaButton->GetNode()->SetActive(true);
        m_hiraganaButton->Setup(character, [this, stopCore, character] {
            // Stop the core and the title speech before playing the kana, so that the voices do
            // not overlap. stopCore may be empty, hence the test.
            if (stopCore) stopCore();
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
            VoiceUtils::Play(this, character, m_scene);
        });
    };
    // Temporaries in an awaited call are destroyed twice by this compiler: the call is a statement of its own.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, character, std::move(pictures), std::move(onSetup), nullptr);
    co_await setup;
}

}  // namespace MyProject::SmallCharacterTrace
