/*
 * Builds one question about solids and judges the taps on it. SetupAsync runs first: it checks the
 * scene and tables, makes the render textures, rolls the question into the member fields, loads
 * and places the solids, and wires the buttons last. The two answer coroutines then read those
 * fields, chiefly m_correctIndex and m_solids, while NumberSolid3's buttons carry their verdict
 * with them. A wrong tap counts a miss and leaves the question open; a right one sets
 * m_isAnswered, plays the reveal and reports to the scene. OnDestroy may come in the middle of any
 * of this, so the coroutines recheck a Ref to the controller after waiting.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/NumberSolid/NumberSolidController.h"

#include <algorithm>
#include <type_traits>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/RenderTextureTeardown.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Master/Generated/Scripts/Runtime/WorkNumberSolid1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/SolidNode.h"

namespace MyProject::NumberSolid {

PLATFORM_REGISTER_COMPONENT(NumberSolidController, NumberSolidController);

namespace {
// Linear search that returns the first row whose key matches. The result refers into rows, so it
// lives no longer than that vector. A missing key throws with the table's name instead of
// returning a default row.
template <class Row, class Key, class Get>
const Row& FindRow(const std::vector<Row>& rows, const Key& key, Get get, const std::string& table) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return get(r) == key; });
    if (it == rows.end()) {
        // The branch is chosen at compile time because std::to_string has no overload for
        // std::string; with a plain if, the string version would not compile.
        if constexpr (std::is_same_v<Key, std::string>) throw Platform::KeyNotFoundException(table + " has no row for " + key);
        else throw Platform::KeyNotFoundException(table + " has no row for " + std::to_string(key));
    }
    return *it;
}

// Calls the texture's own Create before returning, so images and cameras are handed a texture on
// which it has already run.
std::shared_ptr<Platform::RenderTexture> MadeTexture(const RenderTextureParameter& parameter) {
    std::shared_ptr<Platform::RenderTexture> texture = parameter.Create();
    texture->Create();
    return texture;
}
}  // namespace

// Any unknown name also gets 2 here; SetupAsync rejects it later, when it chooses the question.
int NumberSolidController::ChoiceCount(const std::string& screen) { return screen == "NumberSolid2" ? 3 : 2; }

// Counts different angles, not solids. NumberSolidShadow1 places three solids but yields 2,
// because its sample shares its angle with the right choice; NumberSolid1 yields 3, one for the
// sample and two for the choices.
int NumberSolidController::AnglesShown(const std::string& screen) {
    if (screen == "NumberSolid1" || screen == "NumberSolid2") return 3;
    return 2;
}

// Nothing can be tapped until the handlers are set near the end, so an exception on the way leaves
// no half-made question to answer. setupData is taken by reference and used again after the loads
// are awaited, so the caller has to keep it alive until the task finishes.
Platform::Task<> NumberSolidController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    m_screen = row.String("screen");
    const int choiceCount = ChoiceCount(m_screen);
    // The three lists are walked in parallel further down with one index, so a list of another
    // length has to stop the setup here.
    if (m_choiceRawImages.size() != static_cast<size_t>(choiceCount) || m_choiceCameras.size() != static_cast<size_t>(choiceCount) ||
        m_choiceSolidParents.size() != static_cast<size_t>(choiceCount))
        throw Platform::InvalidOperationException(m_screen + ": the screen needs " + std::to_string(choiceCount) + " choices");

    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkNumberSolid1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkNumberSolid1PatternMaster>("patterns").All();
    const auto& templates = tables.Get<WorkNumberSolid1TemplatePatternMaster>("templates").All();
    const auto& angles = tables.Get<WorkNumberSolid1RotatePatternMaster>("angles").All();
    // The tables are checked against what this screen needs, the number of colours and of angles
    // shown at once, before any texture is made or row picked.
    tables.CheckOnce([&] {
        NumberSolidRows::Check({row.TablePath("tasks"), &tasks, row.TablePath("patterns"), &patterns, row.TablePath("templates"), &templates,
                                row.TablePath("angles"), &angles},
                               static_cast<int>(m_setting.m_colors.size()), AnglesShown(m_screen));
    });

    // Render textures first: a screen torn down half way releases what exists.
    if (HasSample()) {
        m_sampleRenderTexture = MadeTexture(m_renderTextureParameter);
        m_sampleRawImage->SetTexture(m_sampleRenderTexture);
        m_sampleCamera->SetTargetTexture(m_sampleRenderTexture);
    }
    // The list gets its full length in nulls first. If making a texture throws, the slots not
    // reached are null and OnDestroy still finds the finished ones.
    m_choiceRenderTextures.assign(static_cast<size_t>(choiceCount), nullptr);
    for (size_t i = 0; i < m_choiceRenderTextures.size(); ++i) {
        m_choiceRenderTextures[i] = MadeTexture(m_renderTextureParameter);
        m_choiceRawImages[i]->SetTexture(m_choiceRenderTextures[i]);
        m_choiceCameras[i]->SetTargetTexture(m_choiceRenderTextures[i]);
    }

    const WorkNumberSolid1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int patternId = UsedPatternIds::GetUnusedPatternId(*task);
    const WorkNumberSolid1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern " + std::to_string(patternId));

    std::string sampleTemplate;
    const std::vector<int>& angleIds = pattern->AngleIds();
    if (m_screen == "NumberSolid1") {
        // Both the order and the right place are random, so either solid of the pair can become
        // the sample. With ids A and B shuffled to {B, A} and an index of 1, the sample is A and
        // the second choice is right.
        m_choiceTemplateIds = {pattern->TemplateId(), pattern->ChoiceTemplateId()};
        Sorvel::EnumerableExtensionMethods::Shuffle(m_choiceTemplateIds);
        m_correctIndex = Sorvel::RandomUtils::Range(2);
        sampleTemplate = m_choiceTemplateIds[static_cast<size_t>(m_correctIndex)];
        m_sampleAngleId = UsedValuesStatic::Get(angleIds);
        // The choices are seen from two more angles, neither the sample's.
        std::vector<int> others;
        // Drops the sample's angle and repeated ids. With angle ids {1, 2, 2, 3} and a sample
        // angle of 2, others becomes {1, 3}, just enough for two choices.
        for (int id : angleIds)
            if (id != m_sampleAngleId && std::find(others.begin(), others.end(), id) == others.end()) others.push_back(id);
        m_choiceAngleIds = UsedValuesStatic::GetMultiple(others, 2);
    } else if (m_screen == "NumberSolidShadow1") {
        // Both choices are the same solid, so the angle alone tells them apart.
        m_choiceTemplateIds = {pattern->TemplateId(), pattern->TemplateId()};
        sampleTemplate = pattern->TemplateId();
        m_sampleAngleId = UsedValuesStatic::Get(angleIds);
        std::vector<int> distinct;
        for (int id : angleIds)
            if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
        m_choiceAngleIds = Sorvel::EnumerableExtensionMethods::RandomElements2(distinct, m_sampleAngleId, 2);
        // The right index follows from where the sample's angle landed: angles {4, 7} with a
        // sample angle of 7 give 1. This relies on the picked angles containing the sample's;
        // otherwise the search would end one past the last choice.
        m_correctIndex = static_cast<int>(std::find(m_choiceAngleIds.begin(), m_choiceAngleIds.end(), m_sampleAngleId) - m_choiceAngleIds.begin());
    } else if (m_screen == "NumberSolid2") {
        // A coin toss decides which solid of the pattern stands alone, so one pattern gives two
        // questions. If A is odd, the list starts as {B, B, A}; shuffled to {B, A, B}, the search
        // gives index 1. The two ids must differ for the search to find the odd one.
        const bool mainIsOdd = Sorvel::RandomUtils::FalseOrTrue();
        const std::string& odd = mainIsOdd ? pattern->TemplateId() : pattern->ChoiceTemplateId();
        const std::string& pair = mainIsOdd ? pattern->ChoiceTemplateId() : pattern->TemplateId();
        m_choiceTemplateIds = {pair, pair, odd};
        Sorvel::EnumerableExtensionMethods::Shuffle(m_choiceTemplateIds);
        m_correctIndex = static_cast<int>(std::find(m_choiceTemplateIds.begin(), m_choiceTemplateIds.end(), odd) - m_choiceTemplateIds.begin());
        m_choiceAngleIds = UsedValuesStatic::GetMultiple(angleIds, 3);
    } else if (m_screen == "NumberSolid3") {
        // The verdict here is m_isSame alone; m_correctIndex stays at -1. When the solids are
        // alike, a second toss picks which of the two is shown twice.
        m_isSame = Sorvel::RandomUtils::FalseOrTrue();
        if (m_isSame) {
            const std::string& both = Sorvel::RandomUtils::FalseOrTrue() ? pattern->TemplateId() : pattern->ChoiceTemplateId();
            m_choiceTemplateIds = {both, both};
        } else {
            m_choiceTemplateIds = {pattern->TemplateId(), pattern->ChoiceTemplateId()};
            Sorvel::EnumerableExtensionMethods::Shuffle(m_choiceTemplateIds);
        }
        m_choiceAngleIds = UsedValuesStatic::GetMultiple(angleIds, 2);
    } else {
        throw Platform::InvalidOperationException("no solid screen " + m_screen);
    }
    // The placing loop reads one angle per choice, so a short list is refused here, before any
    // template is requested.
    if (m_choiceAngleIds.size() != static_cast<size_t>(choiceCount))
        throw Platform::InvalidOperationException(row.TablePath("patterns") + ": pattern " + std::to_string(patternId) + " has too few angles");

    // Templates in the order they are placed: the sample first when there is one.
    std::vector<std::string> ids = m_choiceTemplateIds;
    // Putting the sample in front moves the choices up by one: choice i uses template i + 1 on
    // screens with a sample and template i on the others.
    if (HasSample()) ids.insert(ids.begin(), sampleTemplate);
    const std::string templateTable = row.TablePath("templates"), angleTable = row.TablePath("angles");
    std::vector<Platform::Task<std::shared_ptr<Platform::TemplateAsset>>> loads;
    std::vector<std::shared_ptr<Sorvel::IAssetLoaderHandle<Platform::TemplateAsset>>> handles;
    // All loads are requested before the first one is awaited, so none has to wait for the one
    // before it. An id that occurs twice is requested twice, which keeps ids, loads and
    // m_templates parallel by index.
    for (const std::string& id : ids) {
        const auto& found = FindRow(templates, id, [](const WorkNumberSolid1TemplatePatternMaster& r) { return r.TemplateId(); }, templateTable);
        handles.push_back(AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, found.TemplatePath()));
        loads.push_back(handles.back()->Task());
    }
    m_color = m_setting.GetColor(setupData, task->UseColor());
    const Platform::Ref<Platform::Component> alive(this);
    m_templates.clear();
    for (size_t i = 0; i < loads.size(); ++i) {
        std::shared_ptr<Platform::TemplateAsset> loaded = co_await loads[i];
        // The controller can be destroyed during the await. Throwing here keeps the rest of the
        // setup from touching its members.
        if (!alive) throw Platform::OperationCanceledException();
        if (!loaded) throw Platform::InvalidOperationException(templateTable + ": the solid " + ids[i] + " did not load");
        m_templates.push_back(std::move(loaded));
    }

    auto angleOf = [&](int id) {
        return FindRow(angles, id, [](const WorkNumberSolid1RotatePatternMaster& r) { return r.AngleId(); }, angleTable).Angle();
    };
    // Copies a loaded template under the given parent and turns it to the angle with that id.
    // SolidNode must sit on the template's root, since children are not searched.
    auto place = [&](size_t templateIndex, Platform::Node* parent, int angleId) {
        Platform::Node* copy = Platform::Instantiate(*m_templates[templateIndex], parent);
        auto* solid = copy->GetComponent<SolidNode>();
        if (!solid) throw Platform::NullReferenceException("the solid " + ids[templateIndex] + " has no SolidNode at its root");
        solid->SetSetting(m_setting);
        solid->Setup(angleOf(angleId));
        return solid;
    };
    m_solids.clear();
    SolidNode* sample = nullptr;
    const size_t first = HasSample() ? 1 : 0;
    if (HasSample()) sample = place(0, m_sampleSolidParent.Get(), m_sampleAngleId);
    for (size_t i = 0; i < m_choiceSolidParents.size(); ++i)
        m_solids.push_back(place(first + i, m_choiceSolidParents[i].Get(), m_choiceAngleIds[i]));
    // The sample goes last so that m_solids[i] is the solid of choice i on all screens.
    if (sample) m_solids.push_back(sample);
    for (SolidNode* solid : m_solids) solid->Setup(task->IsRotate(), task->IsReverse());

    if (m_screen == "NumberSolid3") {
        SameButton* same = m_sameButton.Get();
        DifferentButton* different = m_differentButton.Get();
        // Both handlers get the verdict by value now: if the solids are alike, the same button
        // carries true and the different button false. A later change of m_isSame would not reach
        // them.
        same->SetOnClick([this, same] { AnswerSameAsync(m_isSame, same, VoiceType::SAME).Forget(); });
        different->SetOnClick([this, different] { AnswerSameAsync(!m_isSame, different, VoiceType::DIFFERENT).Forget(); });
    } else {
        std::vector<TweenSpriteCorrect*> buttons;
        for (const Platform::Ref<TweenSpriteCorrect>& button : m_answerButtons) buttons.push_back(button.Get());
        if (buttons.size() != static_cast<size_t>(choiceCount))
            throw Platform::InvalidOperationException(m_screen + ": the screen needs " + std::to_string(choiceCount) + " answer buttons");
        // The index is captured by value, so each handler keeps its own choice number after the
        // loop has moved on.
        for (int i = 0; i < choiceCount; ++i)
            if (ButtonEvent* b = buttons[static_cast<size_t>(i)]->GetNode()->GetComponentInChildren<ButtonEvent>(false))
                b->SetOnClick([this, i] { AnswerAsync(i).Forget(); });
        TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    }

    for (const Platform::Ref<Platform::RawImage>& image : m_choiceRawImages) image->SetColor(m_color);
    // Black makes the silhouette. AnswerAsync later fades this same image to m_color, so the tint
    // doubles as the hidden answer.
    if (HasSample()) m_sampleRawImage->SetColor(m_screen == "NumberSolidShadow1" ? Platform::Color::Black() : m_color);
    setupData.SetRowTitle({});
}

// Judges a tap on choice index, which must be within m_answerButtons; SetupAsync ensures this by
// checking the number of buttons before wiring them.
Platform::Task<> NumberSolidController::AnswerAsync(int index) {
    // Right once: the task stays answered while the host moves on.
    if (m_isAnswered) co_return;
    // The block lives in the coroutine's frame, so it spans the awaits below and ends on every
    // return path.
    auto block = TapBlocker::Block("NumberSolid.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    TweenSpriteCorrect* button = m_answerButtons[static_cast<size_t>(index)].Get();
    const bool isCorrect = index == m_correctIndex;
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    if (m_sampleTransform) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleTransform.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A miss returns before m_isAnswered is set, so the child can try again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Set before the first await, so a further call during the animations returns at the top.
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    if (m_screen == "NumberSolidShadow1") {
        // The colour fades in over one second while the delay below runs. The link ends the tween
        // with the controller.
        Platform::SetLink(Platform::DOColor(m_sampleRawImage.Get(), m_color, 1.0f).SetEase(Platform::Ease::OutSine), this);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    } else {
        co_await WorkMixConst::DelayCorrectSeconds(this);
        if (!alive) co_return;
        // Reads m_solids, hence the check just before it: the delay may have outlived the
        // controller.
        co_await SolidNodeExtensionMethods::PlayCorrectAsync(m_solids);
    }
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (m_sampleTransform) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleTransform.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer(true, nullptr);
}

// The verdict comes with the call instead of from m_correctIndex. Otherwise the course matches
// AnswerAsync, with the solids' panels moving in place of the sample's.
Platform::Task<> NumberSolidController::AnswerSameAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    if (m_isAnswered) co_return;
    auto block = TapBlocker::Block("NumberSolid.AnswerSame");
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    for (const Platform::Ref<TweenSpriteCorrect>& panel : m_solidPanels)
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel.Get(), isCorrect);
    // Played for wrong answers too, and after the work voice was stopped, so the two do not
    // overlap.
    VoiceTypeExtensionMethods::Play(voiceType, this, true);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await SolidNodeExtensionMethods::PlayCorrectAsync(m_solids);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    for (const Platform::Ref<TweenSpriteCorrect>& panel : m_solidPanels) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer(true, nullptr);
}

// Also has to cope with a setup that stopped half way, when some textures were not made yet. The
// sample's camera and image references are cleared once their texture is torn down.
void NumberSolidController::OnDestroy() {
    RenderTextureUtils::Teardown(m_sampleCamera, m_sampleRawImage, m_sampleRenderTexture);
    m_sampleCamera = nullptr;
    m_sampleRawImage = nullptr;
    CameraExtensionMethods::TeardownRenderTextureIfNotNull(&m_choiceCameras);
    RawImageExtensionMethods::TeardownRenderTextureIfNotNull(&m_choiceRawImages);
    RenderTextureExtensionMethods::TeardownRenderTextureIfNotNull(&m_choiceRenderTextures);
}

}  // namespace MyProject::NumberSolid
