/*
 * Runs a task in which a verb is chosen to fit a picture. SetupAsync shuffles the button places,
 * loads the picture, looks up its verb and the wrong verbs, fills the texts, loads the voices and
 * only then makes the buttons answer. Each tap goes to AnswerAsync, which plays the feedback and
 * the verb's voice and ends in a miss or an answer. Both coroutines check that the controller
 * still exists after waiting and before touching its members again.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Ugokinokotoba/Scripts/UgokinokotobaController.h"

#include <algorithm>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Work::UgokinokotobaController::UgokinokotobaController, UgokinokotobaController);

namespace Work::UgokinokotobaController {

namespace {
// Also the index of the spare place, which follows the three button places in m_listObject.
constexpr int kPlaceCount = 3;
// Where the spare place waits once a swap is done.
constexpr glm::vec3 kParkedPosition{0.0f, -8.0f, 0.0f};
}  // namespace

// The underscore keeps tasks apart: mission 1 task 23 ends in 1_23 and mission 12 task 3 in 12_3,
// where both would otherwise end in 123.
std::string UgokinokotobaController::PictureFileName(const std::string& prefix, int missionNumber, int taskNumber) {
    return prefix + std::to_string(missionNumber) + "_" + std::to_string(taskNumber);
}

// The pairs are indices into m_listObject and are applied in order. For 3, objects 0 and 2 trade
// places, then 1 and 2, so the places hold objects 1, 2, 0. For 4 they end up holding 2, 0, 1.
std::vector<std::pair<int, int>> UgokinokotobaController::Swaps(int randomValue) {
    switch (randomValue) {
        case 0: return {};
        case 1: return {{1, 2}};
        case 2: return {{0, 1}};
        case 3: return {{0, 2}, {1, 2}};
        case 4: return {{0, 1}, {1, 2}};
        case 5: return {{0, 2}};
        default: throw Platform::ArgumentOutOfRangeException("button order " + std::to_string(randomValue) + ": 0 to 5");
    }
}

// The pointers lead into the rows behind the span, so those rows must stay in place while the
// result is used. The right verb comes first, which SetupAsync relies on when it fills the
// buttons.
std::vector<const WorkVerbPatternMaster*> UgokinokotobaController::Choices(std::span<const WorkVerbPatternMaster> verbs,
                                                                          const std::string& pictureFileName) {
    const WorkVerbPatternMaster* verb = nullptr;
    for (const WorkVerbPatternMaster& row : verbs) {
        if (row.SpriteFileName() != pictureFileName) continue;
        // The scan goes on after a match so that a second verb with the same picture is reported
        // instead of being passed over.
        if (verb) throw Platform::InvalidOperationException("Master/work_verb_pattern: two verbs of the picture \"" + pictureFileName + "\"");
        verb = &row;
    }
    if (!verb) throw Platform::InvalidOperationException("Master/work_verb_pattern: no verb of the picture \"" + pictureFileName + "\"");
    std::vector<const WorkVerbPatternMaster*> choices{verb};
    // Wrong verbs keep the order in which the row lists them. An id without a row throws, even if
    // enough others were found.
    for (int id : verb->IncorrectVerbPatternIds()) {
        const auto wrong = std::find_if(verbs.begin(), verbs.end(), [id](const WorkVerbPatternMaster& row) { return row.VerbPatternId() == id; });
        if (wrong == verbs.end())
            throw Platform::InvalidOperationException("verb " + std::to_string(verb->VerbPatternId()) + ": no wrong verb " + std::to_string(id));
        choices.push_back(&*wrong);
    }
    if (choices.size() < kPlaceCount)
        throw Platform::InvalidOperationException("verb " + std::to_string(verb->VerbPatternId()) + " \"" + verb->ConnectedText() +
                                                  "\": fewer than two wrong verbs");
    return choices;
}

// The spare object's position serves as the temporary store: it takes a's position, a moves to
// b's, and b moves to the one saved. The indices are checked by at(), which throws when one is out
// of range.
void UgokinokotobaController::ChangePosition(int first, int second) {
    Platform::Node* spare = m_listObject.at(kPlaceCount).Get();
    Platform::Node* a = m_listObject.at(static_cast<size_t>(first)).Get();
    Platform::Node* b = m_listObject.at(static_cast<size_t>(second)).Get();
    spare->SetPosition(a->Position());
    a->SetPosition(b->Position());
    b->SetPosition(spare->Position());
    spare->SetPosition(kParkedPosition);
}

void UgokinokotobaController::ChangeButtonPosition(int randomValue) {
    for (const auto& [first, second] : Swaps(randomValue)) ChangePosition(first, second);
}

Platform::Task<> UgokinokotobaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    setupData.SetRowTitle({});
    // Three button places and the spare one. Checked before the shuffle, which would otherwise
    // fail inside at() with a less telling message.
    if (m_listObject.size() < kPlaceCount + 1) throw Platform::InvalidOperationException("UgokinokotobaController: four places needed");
    // Swaps accepts 0 to 5 and throws on 6, so this relies on the upper bound being exclusive.
    ChangeButtonPosition(Sorvel::RandomUtils::Range(0, 6));

    m_pictureFileName = PictureFileName(prefix, setupData.MissionNumber().Value(), setupData.TaskNumber());
    // The controller may be destroyed during a co_await. This reference then tests false, and the
    // coroutine leaves without using its members.
    const Platform::Ref<Platform::Component> alive(this);
    auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_folderName + m_pictureFileName + ".png", this);
    if (!alive) co_return;
    // Rows given through UseVerbs take precedence over the verb table.
    m_choices = Choices(m_verbs ? *m_verbs : std::span<const WorkVerbPatternMaster>(WorkVerbPatternMasterTable::All()), m_pictureFileName);
    const WorkVerbPatternMaster& verb = *m_choices.front();

    m_sentenceText->SetText(verb.Sentence());
    m_verbText->SetText(verb.Text());
    m_questionText->GetNode()->SetActive(true);
    m_verbText->GetNode()->SetActive(false);

    // Sizes count from 1: with three renderers, sizes 1 to 3 pick indices 0 to 2. The check comes
    // first because the index below is unchecked.
    if (verb.SizeId() < 1 || verb.SizeId() > static_cast<int>(m_SpriteRenderers.size()))
        throw Platform::InvalidOperationException("verb " + std::to_string(verb.VerbPatternId()) + ": no picture place of size " +
                                                  std::to_string(verb.SizeId()));
    for (const auto& renderer : m_SpriteRenderers) renderer->GetNode()->SetActive(false);
    m_spriteRenderer = m_SpriteRenderers[static_cast<size_t>(verb.SizeId() - 1)].Get();
    m_spriteRenderer->GetNode()->SetActive(true);
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer, sprite);

    m_correctButtonText->SetText(m_choices[0]->Text());
    m_incorrectButtonText1->SetText(m_choices[1]->Text());
    m_incorrectButtonText2->SetText(m_choices[2]->Text());
    // Voices are loaded for each choice, including wrong verbs beyond the two that get buttons.
    // The click handlers are set after this wait, so they can't start an answer before the voices
    // are loaded.
    std::vector<std::string> voices;
    for (const WorkVerbPatternMaster* choice : m_choices) voices.push_back(choice->VoiceFileName());
    co_await VoicePlayer::LoadAsync(this, voices);
    if (!alive) co_return;

    Platform::TextMesh* correct = m_correctButtonText.Get();
    Platform::TextMesh* wrong1 = m_incorrectButtonText1.Get();
    Platform::TextMesh* wrong2 = m_incorrectButtonText2.Get();
    // Right and wrong belong to the button fields, not to places on the screen, so the shuffle
    // doesn't affect them.
    m_correctButton->SetOnClick([this, correct] { AnswerAsync(true, correct).Forget(); });
    m_incorrectButton1->SetOnClick([this, wrong1] { AnswerAsync(false, wrong1).Forget(); });
    m_incorrectButton2->SetOnClick([this, wrong2] { AnswerAsync(false, wrong2).Forget(); });

    // Sorted by x after the shuffle, so the entrance sequence gets the buttons from left to right
    // in whatever order they now stand.
    std::vector<ButtonEvent*> buttons{m_correctButton.Get(), m_incorrectButton1.Get(), m_incorrectButton2.Get()};
    std::sort(buttons.begin(), buttons.end(), [](ButtonEvent* a, ButtonEvent* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

Platform::Task<> UgokinokotobaController::AnswerAsync(bool isCorrect, Platform::TextMesh* label) {
    // The right tap blocks taps before anything else, so a second tap on it is refused; the flag keeps a
    // routine already running from answering twice.
    std::shared_ptr<TapBlocker> block;
    if (isCorrect) {
        // No co_await lies between the test and the set, so a second call for the right button
        // finds the flag already set.
        if (m_isAnswered) co_return;
        m_isAnswered = true;
        block = TapBlocker::Block("Ugokinokotoba.Answer");
    }
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(label, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer, isCorrect);
    // The verb is found by the text on the tapped label, so the voice matches what the child
    // reads. Without a match the voice is skipped and the result still counts.
    const auto heard =
        std::find_if(m_choices.begin(), m_choices.end(), [&](const WorkVerbPatternMaster* choice) { return choice->Text() == label->text(); });
    if (heard != m_choices.end()) {
        co_await m_voicePlayer->PlayAsync((*heard)->VoiceFileName(), false);
        if (!alive) co_return;
    }
    // The miss is reported after the voice has finished. No block was taken on this path, so other
    // buttons can be tapped meanwhile.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The verb takes the place of the question text and stays in view for a second before the
    // scene is answered. The block lasts until the coroutine ends, so taps stay refused
    // throughout.
    m_questionText->GetNode()->SetActive(false);
    m_verbText->GetNode()->SetActive(true);
    ITweenOneShotExtensionMethods::Play(m_tweenScaleOneShot2.Get());
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace Work::UgokinokotobaController
}  // namespace MyProject
