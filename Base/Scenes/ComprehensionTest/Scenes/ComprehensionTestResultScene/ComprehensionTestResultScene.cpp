/*
 * Builds the screen that closes a test run and starts whatever the child chooses next. DoStart
 * works in a fixed order: player, level record, results, score, cells, texts and buttons, and then
 * the fade-in. Results come from the entry record, or from CreateResultDatasAsync when the record
 * has none. m_resultDatas, m_answerResultTypes and m_cells run parallel, one entry per question in
 * the same order. The button handlers pass CheckRest before loading another scene; the recommend
 * and review handlers also hand over a callback that rebuilds this screen from copies.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include <exception>
#include <optional>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneLoader.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DummyWorkSceneComponent, DummyWorkSceneComponent);
PLATFORM_REGISTER_COMPONENT(ComprehensionTestResultScene, ComprehensionTestResultScene);

namespace {

// Loads a template for a component that may be destroyed during the wait. path is a reference held
// across the suspension, so the caller's string has to live until the task is done, as DoStart's
// cellPath does.
Platform::Task<std::shared_ptr<Platform::TemplateAsset>> LoadTemplateAsync(const Platform::Component* owner, const std::string& path) {
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    std::shared_ptr<Platform::TemplateAsset> loaded = co_await Platform::Resources::LoadAsync<Platform::TemplateAsset>(path);
    // Checked before the template itself, so a scene that has gone away ends as a cancellation and
    // not as a missing template.
    if (!alive) throw Platform::OperationCanceledException();
    if (!loaded) throw Platform::InvalidOperationException("ComprehensionTestResultScene: no template " + path);
    co_return loaded;
}

}  // namespace

// Collects each index plus one whose result is null or not CORRECT. For a right, a wrong and a
// null result it returns {2, 3}; for an empty list or one with nothing but right answers it
// returns an empty list.
std::vector<int> ComprehensionTestResultScene::ReviewTaskNumbers(const std::vector<ComprehensionTestResultPtr>& results) {
    std::vector<int> positions;
    for (size_t i = 0; i < results.size(); ++i)
        if (!results[i] || results[i]->AnswerResultType() != ComprehensionTestAnswerResultType::CORRECT) positions.push_back(static_cast<int>(i + 1));
    return positions;
}

Platform::Task<void> ComprehensionTestResultScene::DoStart(Platform::CancellationToken ct) {
    // Tells after each co_await whether the scene still exists. The members belong to the scene,
    // so they must not be touched before that check; the exception ends the start-up without
    // further work.
    Platform::Ref<ComprehensionTestResultScene> self(this);
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    m_currentPlayerData = co_await UserDataManagerWrapper::GetCurrentPlayer(this, false);
    if (!self) throw Platform::OperationCanceledException();
    if (!m_currentPlayerData) throw Platform::InvalidOperationException("ComprehensionTestResultScene: no child");
    // The cells mirror as the test did.
    LeftHandedComponent::SetIsLeft(m_currentPlayerData->IsLeftHanded());

    const std::shared_ptr<ComprehensionTestResultSceneData> data = EntryData();
    m_comprehensionTestId = data->ComprehensionTestId;
    m_isReview = data->IsReview;
    // Finds the level in this player's own records, which is why the player has to be loaded
    // first. The pointer does not own the record.
    m_comprehensionTestData = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(m_currentPlayerData->ComprehensionTestDatas(), m_comprehensionTestId);
    if (!m_comprehensionTestData) throw Platform::InvalidOperationException("ComprehensionTestResultScene: no level " + m_comprehensionTestId);

    // Reads m_comprehensionTestId and m_comprehensionTestData, so both have to be set by now.
    m_resultDatas = co_await CreateResultDatasAsync();
    if (!self) throw Platform::OperationCanceledException();
    // A null result becomes NONE instead of being skipped, which keeps this list as long as
    // m_resultDatas. The score, the badge and the review button are all worked out from it.
    m_answerResultTypes.clear();
    for (const ComprehensionTestResultPtr& result : m_resultDatas)
        m_answerResultTypes.push_back(result ? result->AnswerResultType() : ComprehensionTestAnswerResultType::NONE);
    m_score = ComprehensionTestAnswerResultTypeExtensionMethods::GetScore(m_answerResultTypes);

    const std::optional<ComprehensionTestLevelTemplate> level = ComprehensionTestLevelTemplate::Find(m_comprehensionTestId);
    if (!level) throw Platform::InvalidOperationException("ComprehensionTestResultScene: no level " + m_comprehensionTestId);
    const std::string cellPath = level->cellTemplatePath;
    std::shared_ptr<Platform::TemplateAsset> cellTemplate = co_await LoadTemplateAsync(this, cellPath);
    if (!self) throw Platform::OperationCanceledException();
    m_cells.clear();
    // Filled from the first cell that has a rectangle and then left alone. If it stays empty, the
    // grid keeps the cell size it already has.
    std::optional<glm::vec2> cellSize;
    for (size_t i = 0; i < m_resultDatas.size(); ++i) {
        Platform::Node* node = Platform::Instantiate(cellTemplate->Get(), m_resultCellParent.Get());
        // The template's own rectangle, before the grid lays the copy out.
        if (auto* rect = node->GetComponent<Platform::RectTransform>(); rect && !cellSize) cellSize = rect->sizeDelta();
        auto* cell = node->GetComponent<IComprehensionTestResultCell>();
        // The cell component must sit on the template's root node, because children are not
        // searched here.
        if (!cell) throw Platform::InvalidOperationException("no result cell at the root of " + cellPath);
        // The row is handed over before SetupAsync runs on the cell further down.
        cell->SetLevelRow(level->row);
        m_cells.push_back(cell);
    }

    if (auto* button = m_recommendButton.Get()) button->SetOnClick([this] { OnClickRecommendButton(); });
    if (auto* button = m_reviewButton.Get()) button->SetOnClick([this] { OnClickReviewButton(); });
    const std::string folderId = m_comprehensionTestData->ComprehensionTestFolderId();
    // The folder id is captured as a copy, while the level id is read from the scene when the
    // button is pressed.
    if (auto* button = m_quitButton.Get()) button->SetOnClick([this, folderId] { OnClickQuitButton(folderId, m_comprehensionTestId); });
    const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    if (const WorkCategoryColorMaster* color =
            colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *m_comprehensionTestData) : nullptr)
        for (const auto& image : m_workCategoryColorImages)
            if (image) image->Setup(*color);
    if (auto* title = m_titleText.Get()) title->SetText(m_comprehensionTestData->NameWithoutNewLine());
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    // After a review just the score's base node is switched off; the text and badge are still
    // filled in below, so a hidden base does not mean a missing score.
    if (auto* score = m_scoreBase.Get()) score->SetActive(!m_isReview);
    if (auto* text = m_scoreText.Get()) text->SetText(std::to_string(m_score));
    if (auto* badge = m_scoreBadge.Get()) badge->Setup(ComprehensionTestBadgeTypeExtensionMethods::GetBadgeType(m_score));
    if (auto* review = m_reviewButton.Get())
        review->GetNode()->SetActive(!ComprehensionTestAnswerResultTypeExtensionMethods::IsAllCorrect(m_answerResultTypes));

    // The size comes from the cell template and the column count from the level's record, so one
    // grid serves levels with differently shaped cells.
    if (auto* grid = m_gridLayoutGroup.Get()) {
        if (cellSize) grid->SetCellSize(*cellSize);
        grid->SetConstraintCount(m_comprehensionTestData->ResultCellColumn());
    }

    // The setups are gathered first and awaited together. m_cells[i] is paired with
    // m_resultDatas[i], which holds because the cells were created in result order. The fade-in
    // comes after this wait, so the cells are ready when the screen appears.
    std::vector<Platform::Task<>> setups;
    for (size_t i = 0; i < m_cells.size(); ++i) setups.push_back(m_cells[i]->SetupAsync(m_resultDatas[i], m_resultDialogParent.Get()));
    co_await Platform::WhenAll(std::move(setups));
    if (!self) throw Platform::OperationCanceledException();

    // Ties the fade to the token given to DoStart, so cancelling the start also ends the wait for
    // the fade.
    Platform::Task<> fadeIn = Platform::AttachExternalCancellation(Fade::FadeInAsync(), ct);
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // Registered last, after the fade-in, so the Back key cannot press the quit button while the
    // screen is still being built.
    if (auto* quit = m_quitButton.Get()) AndroidBackKey::Add(this, quit);
}

// Hands back the entry record's results unchanged when there are some. Otherwise it sets up each
// question of the level in turn, keeps one of the two results its setup returns and destroys the
// question again.
Platform::Task<std::vector<ComprehensionTestResultPtr>> ComprehensionTestResultScene::CreateResultDatasAsync() {
    const std::shared_ptr<ComprehensionTestResultSceneData> data = EntryData();
    if (!data->ResultDatas.empty()) co_return data->ResultDatas;
    Platform::Ref<ComprehensionTestResultScene> self(this);
    // One host for the stand-in run, so its questions draw from the same tables as a real run.
    auto host = std::make_shared<ComprehensionTestLevelHost>(m_comprehensionTestId);
    // A reference into the host, valid because the local shared_ptr keeps the host alive for the
    // whole loop.
    const std::string& path = host->Level().templatePath;
    std::vector<ComprehensionTestResultPtr> results;
    // Task numbers count from 1: a level with 3 questions runs n = 1, 2, 3 and yields three
    // results in that order.
    for (int n = 1; n <= m_comprehensionTestData->QuestionCount(); ++n) {
        std::shared_ptr<Platform::TemplateAsset> loaded = co_await host->LoadAsync(this);
        if (!self) throw Platform::OperationCanceledException();
        if (!loaded) throw Platform::InvalidOperationException("ComprehensionTestResultScene: no template " + path);
        // Placed without a parent, since the question is needed just long enough to produce its
        // results.
        const ComprehensionTestLevelHost::Question question = host->Place(nullptr);
        Platform::Node* node = question.node;
        if (!question.controller) {
            // The copy has been made by this point, so it is destroyed before the throw; otherwise
            // it would stay behind.
            Platform::Destroy(node);
            throw Platform::InvalidOperationException("no question controller at the root of " + path);
        }
        // The last argument is a fixed false instead of the child's own hand setting, as the node
        // is destroyed once its results are read.
        ComprehensionTestWorkPatternStatus status(m_comprehensionTestId, m_comprehensionTestData->WorkType(), n, false);
        ComprehensionTestWorkPatternSetupReturnData forced =
            co_await host->SetupAsync(question, ComprehensionTestWorkPatternSetupData(std::move(status), m_dummyWorkSceneComponent.Get(), nullptr));
        if (!self) throw Platform::OperationCanceledException();
        // A question without a wrong result (one choice) shows its right one.
        const bool isIncorrect = forced.ForceIncorrectData() && Sorvel::RandomUtils::FalseOrTrue();
        results.push_back(isIncorrect ? forced.ForceIncorrectData() : forced.ForceCorrectData());
        Platform::Destroy(node);
    }
    co_return results;
}

// Starts the rest check and reports whether the press may go on. Without a checker the answer is
// true, so a scene that has none assigned still lets its buttons work. IsOpening is read after
// Play because Play is what may open the dialog.
bool ComprehensionTestResultScene::CheckRest() {
    PlayerRestTimeChecker* checker = m_playerRestTimeChecker.Get();
    if (!checker) return true;
    checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    return !checker->IsOpening();
}

void ComprehensionTestResultScene::Reopen() const {
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestResultSceneData>(m_comprehensionTestId, m_isReview, m_resultDatas));
}

void ComprehensionTestResultScene::OnClickRecommendButton() {
    if (!CheckRest()) return;
    Platform::Ref<const ComprehensionTestResultScene> self(this);
    // Captures copies and not the scene, because by the time the callback runs another scene has
    // been loaded. Passing the results along also makes the reopened screen show the same ones
    // instead of drawing new ones.
    auto reopen = [id = m_comprehensionTestId, isReview = m_isReview, results = m_resultDatas] {
        SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestResultSceneData>(id, isReview, results));
    };
    WorkSearchResultSceneLoader::LoadWithFade(std::make_shared<WorkSearchResultSceneData>(
        m_currentPlayerData, true, m_comprehensionTestData->WorkCategoryId(), WorkId(), true, std::move(reopen)));
}

void ComprehensionTestResultScene::OnClickReviewButton() {
    if (!CheckRest()) return;
    // positions and review are built to the same length and order, since the test scene pairs them
    // by index. Positions {2, 3} pick results 1 and 2 of the zero-based list.
    const std::vector<int> positions = ReviewTaskNumbers(m_resultDatas);
    std::vector<ComprehensionTestResultPtr> review;
    for (int n : positions) review.push_back(m_resultDatas[static_cast<size_t>(n - 1)]);
    auto reopen = [id = m_comprehensionTestId, isReview = m_isReview, results = m_resultDatas] {
        SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestResultSceneData>(id, isReview, results));
    };
    if (auto* action = m_moveToComprehensionTestWorkSceneAction.Get())
        action->Run(*m_currentPlayerData, *m_comprehensionTestData, positions, true, std::move(review), std::move(reopen));
}

void ComprehensionTestResultScene::OnClickQuitButton(const std::string& comprehensionTestFolderId, const std::string& comprehensionTestId) {
    if (!CheckRest()) return;
    // The record asks for no reset, selects the level just finished, skips the folder's voice and
    // gives no back callback.
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestLevelSelectSceneData>(false, comprehensionTestFolderId, comprehensionTestId, true, nullptr));
}

}  // namespace MyProject
