/*
 * Builds the column screen and judges taps on its reading buttons. SetupAsync finds the task,
 * picks which of its counts to hide, loads sprites and voices, then makes the pictures, number
 * panels and reading buttons. It leaves the counter kind, the choices, the pictures and the hidden
 * text in members, and AnswerAsync reads them when a button is tapped, so they have to be set
 * before a tap arrives. AnswerAsync supplies this screen's effects and leaves the course of the
 * answer to AnswerReadingAsync.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount2/NumberHowToCount2Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"

namespace MyProject::NumberHowToCount::NumberHowToCount2 {

PLATFORM_REGISTER_COMPONENT(NumberHowToCount2Controller, NumberHowToCount2Controller);

namespace {
constexpr int kColumns = 5;
constexpr int kWrongReadings = 1;
}  // namespace

Platform::Task<> NumberHowToCount2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The parameter is a reference and may be gone once the coroutine has suspended, so the title
    // at the end is set through this copy in the coroutine frame.
    const WorkMixPatternSetupData data = setupData;
    const CounterTask task = FindTask(data, TASK_RULE);
    m_kind = task.kind;
    const std::vector<int>& counts = task.row->Counts();
    // Row i takes m_colors[i], so a shortage is caught before anything is loaded: three counts
    // with two colours throw here, while spare colours are ignored.
    if (m_colors.size() < counts.size())
        throw Platform::InvalidOperationException("NumberHowToCount2Controller has " + std::to_string(m_colors.size()) + " row colours for " +
                                                  std::to_string(counts.size()) + " rows");
    // The hidden value has to be one of the counts, because its position is looked up next. With
    // counts 3, 5, 8 and hidden 5 the index becomes 1, and the second panel shows the question
    // mark; among equal counts the first is taken.
    const int hidden = UsedValuesStatic::Get(counts);
    const size_t hiddenIndex = static_cast<size_t>(std::ranges::find(counts, hidden) - counts.begin());
    const std::vector<const HowToCountSpriteMaster*> pictures = Pictures(m_kind, hidden);
    const bool isPeople = m_kind == HowToCountType::NIN;
    // The first picture stands for the whole group, here for its own counters and below for the
    // row title.
    m_choices = ReadingChoices(m_kind, OwnKinds(*pictures.front()), hidden, kWrongReadings);

    // The sprites have to come back in the order of the pictures and number at least as many as
    // the hidden count, since sprites[i] goes to picture i below.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(this, pictures, m_choices);

    m_pictures = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), hidden, kColumns, m_spriteLayoutSpacing);
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i]->SetSprite(sprites[i]);
        if (isPeople) m_pictures[i]->GetNode()->SetLocalScale({PEOPLE_SCALE, PEOPLE_SCALE, 1.0f});
    }

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(static_cast<int>(counts.size()), 1, m_numberPanelLayoutSpacing);
    std::vector<NumberPanel*> panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberPanelSource.Get(), static_cast<int>(counts.size()), positions);
    // The panels watch the player through a weak pointer: they don't prolong its life, and a tap
    // after it's gone does nothing. The file name is captured by value because the string ends
    // with its loop pass.
    std::weak_ptr<WorkVoicePlayer> voice = m_voicePlayer;
    for (size_t i = 0; i < panels.size(); ++i) {
        const HowToCountTypeNumberMaster& reading = Reading(m_kind, counts[i]);
        const std::string file = reading.VoiceFileName();
        // The hidden row gets its real reading and voice too; the panel itself puts the question
        // mark in place of the text.
        panels[i]->Setup(counts[i], reading.Text(), m_colors[i], i == hiddenIndex, [voice, file] {
            if (auto player = voice.lock()) player->PlayAsync(file, false).Forget();
        });
    }
    // Kept so that the answer can write the reading into this panel.
    m_questionText = panels[hiddenIndex]->HowToCountText();

    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), m_textButtonLayoutSpacing);
    // A button's index is its place in m_choices, so buttons and choices must keep the same order
    // and length.
    SetupReadingButtons(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    const std::string number = std::to_string(hidden);
    data.SetRowTitle({ThingValue(pictures.front()->Name(), pictures.front()->VoiceFileName()), {"number", number, VoiceUtils::GetVoiceFileName(hidden)}});
}

// A choice is right when its counter is the task's counter; the texts aren't compared. The
// callbacks hold copies of the pointers and the verdict, so they don't read the members again when
// they run.
Platform::Task<> NumberHowToCount2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const HowToCountTypeNumberMaster* choice = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = choice->GetHowToCountType() == m_kind;
    const std::vector<Platform::SpriteRenderer*> pictures = m_pictures;
    Platform::TextMesh* question = m_questionText;
    // The callbacks cover the pictures, then the question text and the tapped button, then the
    // reveal. The reveal writes the tapped choice's text, which belongs in the hidden row only if
    // the choice is right.
    const ReadingAnswer answer{
        this, m_scene, m_voicePlayer, choice, button, isCorrect,
        [pictures, isCorrect] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pictures, isCorrect); },
        [question, button, isCorrect] {
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question, isCorrect);
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        },
        [question, choice] {
            // The hidden reading shows in red and pops in.
            Sorvel::TextExtensionMethods::SetText(question, choice->Text());
            question->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
            TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
        }};
    co_await AnswerReadingAsync(answer);
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount2
