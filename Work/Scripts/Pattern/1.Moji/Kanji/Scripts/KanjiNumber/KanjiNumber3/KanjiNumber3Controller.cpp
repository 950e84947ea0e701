/*
 * Runs a choice task: pictures to count and three numeral buttons, one of them right. SetupAsync
 * draws the wrong numbers, places the pictures once their sprite is loaded, and then builds the
 * buttons from the shuffled choices. A tap on a button reaches AnswerAsync with the button's
 * index, which is turned back into a number through m_choices and judged by the shared routine.
 * The order of m_choices must therefore stay as it is once the buttons are set up.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber3/KanjiNumber3Controller.h"

#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber3 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber3Controller, KanjiNumber3Controller);

namespace {
// From this many pictures on the larger grid (element 0 of the lists).
constexpr int kLargeFrom = 6;
}  // namespace

Platform::Task<> KanjiNumber3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    KanjiOf(m_number);  // a task id without a kanji numeral fails here
    // Two candidates are needed here. Numbers at the ends have neighbours on one side only: for 1,
    // a wrong_within of 1 offers just 2, while 2 offers 2 and 3. NearNumbers leaves out the right
    // number, so adding it below cannot make a duplicate.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(NearNumbers(m_number, setupData.Row().Int("wrong_within")), CHOICE_COUNT - 1);
    m_choices.push_back(m_number);
    // Without this the right number would stand last each time.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(
        CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& row) { return row.IsUseWorkNumber(); });
    // Picks the element used from all four lists below. With the default lists, 5 pictures take
    // element 1, a grid of 3 by 2 at scale 1, and 6 take element 0, a grid of 4 by 3 at scale 0.8.
    const size_t k = m_number < kLargeFrom ? 1 : 0;
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    // The lists are editable fields, so at() makes one that is too short throw here instead of
    // reading past its end.
    m_spriteButtons = PlaceCountingPictures(m_spriteButtonSource.Get(), m_number, ColumnRowData(m_maxColumns.at(k), m_maxRows.at(k)),
                                            m_spriteLayoutSpacings.at(k), sprite, *m_scene);
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(m_spriteScales.at(k));

    std::vector<KanjiRubyButton*> buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), CHOICE_COUNT, 1, m_kanjiRubyButtonLayoutSpacing);
    NumberButtonExtensionMethods::SetColorAtRandom(std::vector<const Platform::Component*>(buttons.begin(), buttons.end()));
    // Buttons and choices are matched by position, so there must be as many buttons as choices:
    // CHOICE_COUNT of each.
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, KanjiRubyButton* button) { return AnswerAsync(index, button); });
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);
    // Uses the name and voice of the same picture row that was placed, so the title names what is
    // on the screen.
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> KanjiNumber3Controller::AnswerAsync(int index, KanjiRubyButton* button) {
    const int chosen = m_choices[static_cast<size_t>(index)];
    // A local of this routine, so it outlives the awaited one whatever happens to the controller.
    const CountedChoice choice{this, m_scene, m_spriteButtons, button, nullptr, {}};
    // The null question and the empty onRight make the shared routine skip those steps. After a
    // wrong choice it returns without ending the task, so this can run again for another button.
    co_await AnswerCountedChoiceAsync(choice, chosen, chosen == m_number);
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber3
