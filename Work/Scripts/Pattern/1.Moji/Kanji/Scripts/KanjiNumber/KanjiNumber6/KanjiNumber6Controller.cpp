/*
 * Runs a counting task in which the child picks the kanji numeral for a number of pictures.
 * SetupAsync draws the choices, clones the pictures, the number panels and the buttons, and
 * remembers the text of the one panel whose kanji is hidden. A tapped button calls AnswerAsync
 * with its index, which is looked up in m_choices, so the buttons and that list have to stay in
 * the same order. The shared answer routine then gets the outcome and a callback that fills the
 * hidden panel.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber6/KanjiNumber6Controller.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber6 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber6Controller, KanjiNumber6Controller);

namespace {
constexpr int kSmallest = 1;
constexpr int kLargest = 10;
}  // namespace

Platform::Task<> KanjiNumber6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    NumeralWord(m_number);  // a task id without a numeral word fails here
    const CommonSpriteMaster* picture = CountedPictureAtRandom();
    std::vector<int> others;
    // Leaves the task's own number out, so the right numeral cannot appear on two buttons. For
    // task 4 the pool is 1, 2, 3 and 5 to 10, nine numbers from which two are drawn.
    for (int n = kSmallest; n <= kLargest; ++n)
        if (n != m_number) others.push_back(n);
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, CHOICE_COUNT - 1);
    m_choices.push_back(m_number);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    // Loaded before the buttons are cloned, so no copies stand without their picture while the
    // load is awaited.
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    // With the default fields, 9 pictures use 3 columns and fill three rows, while 10 use 4
    // columns and still need three rows (4, 4 and 2).
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), m_number, m_number >= m_largeFrom ? m_largeColumns : m_columns,
                                                   m_spriteButtonLayoutSpacing);
    // Shared with the tap callback, which outlives this routine; one object serves all the
    // pictures, so they draw on the same count.
    auto touches = std::make_shared<TouchNumbers>(m_number);
    IWorkMixScene* scene = m_scene;
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [touches, scene](int index, SpriteButtonWithNumberSimple* button) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayKanjiNumber(touches->Get(index));
    });

    const std::vector<NumberPanel*> panels = PlaceNumberPanels(m_numberPanelSource.Get(), m_numberPanelLayoutSpacing, m_colors, m_number);
    // Panels come back in number order starting at 1, so task 4 is at index 3.
    m_questionText = panels[static_cast<size_t>(m_number - 1)]->KanjiText();

    std::vector<KanjiRubyButton*> buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), CHOICE_COUNT, m_textButtonLayoutSpacing);
    std::vector<KanjiWordMaster> words;
    // Built in the order of m_choices, so that a button's index also finds its number there.
    for (int choice : m_choices) words.push_back(NumeralWord(choice));
    ISetupWithButtonExtensionMethods::Setup(buttons, words, [this](int index, KanjiRubyButton* button) { return AnswerAsync(index, button); });
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    setupData.SetRowTitle({});
}

// The reveal is handed over as a callback instead of being run here, because a wrong choice must
// leave the hidden mark in place.
Platform::Task<> KanjiNumber6Controller::AnswerAsync(int index, KanjiRubyButton* button) {
    const int chosen = m_choices[static_cast<size_t>(index)];
    Platform::TextMesh* question = m_questionText;
    const RubySettingAsset* ruby = &m_rubySettingAsset;
    // A local of this routine, so it outlives the awaited one whatever happens to the controller.
    const CountedChoice choice{this, m_scene, m_spriteButtons, button, question,
                               [question, ruby, chosen] { ShowAnswer(*question, NumeralWord(chosen).KanjiRubyDatas().front(), *ruby); }};
    co_await AnswerCountedChoiceAsync(choice, chosen, chosen == m_number);
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber6
