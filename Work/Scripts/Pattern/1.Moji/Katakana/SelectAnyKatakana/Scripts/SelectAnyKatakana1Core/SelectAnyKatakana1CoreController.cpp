/*
 * Runs a board of one-character buttons on which the katakana are to be found. SetupAsync stores
 * the characters, colours and indices to find, awaits a layout, creates the buttons and sets the
 * title. Each tap then enters AnswerAsync with its button's index, which links the button to
 * m_characters and m_toFind. Right taps use up colours and indices until the last find is reported
 * to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1Core/SelectAnyKatakana1CoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectAnyKatakana1CoreController, SelectAnyKatakana1CoreController);

const std::vector<std::string>& SelectAnyKatakana1CoreController::ExcludedLayouts() {
    // The list is static because callers get a reference to it.
    static const std::vector<std::string> names{"10_5_5_a1", "10_5_5_a2"};
    return names;
}

Platform::Task<> SelectAnyKatakana1CoreController::SetupAsync(const WorkMixPatternSetupData& given, std::vector<std::string> correctCharacters,
                                                              std::vector<std::string> characters, float layoutSpacing, ColumnRowData maxColumnRowData,
                                                              std::vector<Platform::Color> colors) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    if (characters.empty()) throw Platform::InvalidOperationException(std::string(kKind) + ": no characters to lay out");
    // AnswerAsync indexes m_colors and subtracts one from its size, which would wrap around for an
    // empty list. Both checks run before a member changes, so a refused call leaves the earlier
    // state as it was.
    if (colors.empty()) throw Platform::InvalidOperationException(std::string(kKind) + ": no colour to mark a find with");
    m_scene = setupData.WorkMixScene();
    m_characters = std::move(characters);
    m_colors = std::move(colors);
    m_colorIndex = 0;
    // Finds are kept by position and not by character, so a katakana shown twice has to be found
    // twice. For あ, ア, イ with ア and イ correct, the indices are 1 and 2.
    m_toFind = CorrectIndices::Create(m_characters, [&](const std::string& c) {
        return std::find(correctCharacters.begin(), correctCharacters.end(), c) != correctCharacters.end();
    });
    // The count comes from the member, as the parameter has been moved from.
    const int total = static_cast<int>(m_characters.size());

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const CommonLayoutMasterArgs args(total, maxColumnRowData, ExcludedLayouts());
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoader::LoadAsync(args);
    const CommonLayoutMaster* layout = co_await load;
    // Without this test the missing layout would be dereferenced just below.
    if (!layout) throw Platform::InvalidOperationException(std::string(kKind) + ": no layout for " + std::to_string(total) + " buttons");
    m_layoutName = layout->FileName();
    m_characterButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), total, layout->GetLocalPositions(layoutSpacing));
    // The index given to the callback must match the order of m_characters, since AnswerAsync
    // looks the tapped character up by it.
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, m_characters,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    // The title depends on how many correct characters were passed: one gives "one", more give
    // "all".
    const WorkTitle title = KanaCoreTitle::Of(kKind, correctCharacters.size() > 1 ? "all" : "one", {});
    setupData.SetTitleText(title.text, title.voices);
}

Platform::Task<> SelectAnyKatakana1CoreController::AnswerAsync(int index, ClickableCharacterText* button) {
    // The block is a local of the coroutine, so it is held through the delay and the scene's
    // answer and released on each way out.
    auto block = TapBlocker::Block("SelectAnyKatakana1Core.Answer");
    const std::string& character = m_characters[static_cast<size_t>(index)];
    // By script: a katakana is right whether or not it was asked for.
    const bool isCorrect = KatakanaUtils::IsKatakana(character);
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, character, isCorrect, m_scene);
    // A wrong tap changes neither the colour index nor the finds left.
    if (!isCorrect) co_return;
    SetColorComponentExtensionMethods::SetColor2(button, m_colors[m_colorIndex]);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The index stops at the last colour: with three colours, right taps use 0, 1, 2, 2 and so on.
    m_colorIndex = std::min(m_colorIndex + 1, m_colors.size() - 1);
    // A find tapped again was removed before: it answers nothing.
    const bool wasToFind = std::find(m_toFind.Indices().begin(), m_toFind.Indices().end(), index) != m_toFind.Indices().end();
    // Remove is reached only for an index still to find. A true result ends the tap here, and
    // false, after the last find, goes on to the scene.
    if (!wasToFind || m_toFind.Remove(index)) co_return;

    // The controller may be destroyed during the delay, so the reference is taken before it and
    // tested before m_scene is read.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
