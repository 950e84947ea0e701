/*
 * Gives the family tests their surroundings, from plain file reading up to a whole level on
 * screen. The readers take titles and voices straight from the shipped files, so a test can
 * compare a screen with them. The two scene hosts stand in for the test scene and only record what
 * a question reports. Board joins an engine, the started bundles and a host, and hands out set-up
 * data that points back at that host; LevelScreen builds on it to stand up one question by
 * template name. CellScreen does the like for result cells on a dialog canvas.
 */
#pragma once
// What the test families' own tests share: the shipped resources read as files, scene hosts that keep
// the title and the answers, a touch camera, the question bundles started, and a canvas for result cells and dialogs.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"

namespace MyProject::ComprehensionTestSupport {

// Every shipped path in this header is built from here, so the tests read the repository's own
// files and not a copy beside the program.
inline std::filesystem::path Shipped() { return DialogTest::RepoRoot() / "Resources"; }

// JSON has no comments, so the leading lines that start with // are cut off one by one before
// parsing; a comment further down would still fail. A file that cannot be opened gives an empty
// body, which parse refuses by throwing.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    while (body.rfind("//", 0) == 0) body = body.substr(body.find('\n') + 1);
    return nlohmann::json::parse(body);
}

// The field `field` of the component `type` anywhere in the shipped template ComprehensionTest/<path>.template.json.
inline nlohmann::json TemplateField(const std::string& path, const std::string& type, const std::string& field) {
    // The search is depth first: a node's own components come before its children, and the first
    // match wins. A component of the right type that lacks the field is passed over and the search
    // goes on. It is a std::function because a lambda cannot call itself by its own name with
    // auto.
    std::function<const nlohmann::json*(const nlohmann::json&)> find = [&](const nlohmann::json& node) -> const nlohmann::json* {
        if (node.contains("components"))
            for (const auto& component : node.at("components"))
                if (component.value("type", "") == type && component.contains(field)) return &component.at(field);
        if (node.contains("children"))
            for (const auto& child : node.at("children"))
                if (const nlohmann::json* found = find(child)) return found;
        return nullptr;
    };
    // The found pointer leads into this tree, so root has to stay a named local until the value is
    // copied out by the return.
    const nlohmann::json root = ReadJson(Shipped() / "ComprehensionTest" / (path + ".template.json"));
    const nlohmann::json* value = find(root);
    if (!value) throw std::runtime_error(path + ": no " + type + "." + field);
    return *value;
}

// A title record a level's question template (ComprehensionTest/Controller/<name>) carries, "{word}" standing
// for the asked word.
struct TemplateTitle {
    std::string text;
    std::vector<std::string> voices;
};

// Both m_text and m_voices must be in the record, since at() throws on a missing key; a missing
// component or field already throws in TemplateField.
inline TemplateTitle TitleInTemplate(const std::string& name, const std::string& type, const std::string& field = "m_title") {
    const nlohmann::json title = TemplateField("Controller/" + name, type, field);
    return {title.at("m_text").get<std::string>(), title.at("m_voices").get<std::vector<std::string>>()};
}

// The table is read once, on the first call, and kept for the rest of the program. Names whose
// text is empty or no string are left out, so being listed in the table is not enough to count as
// spoken.
inline const std::set<std::string>& SpokenVoices() {
    static const std::set<std::string> voices = [] {
        std::set<std::string> out;
        const nlohmann::json table = ReadJson(Shipped() / "Voice/voice_table.json");
        for (const auto& [name, text] : table.at("voices").items())
            if (text.is_string() && !text.get<std::string>().empty()) out.insert(name);
        return out;
    }();
    return voices;
}
// A voice counts when the table has a text for it or when a recording lies in Audio/Voice. Only a
// trailing .ogg is cut off first: "a.ogg" becomes "a" and is then looked for as a.ogg, a.mp3 and
// a.wav, while "a.mp3" stays whole and is looked for as a.mp3.ogg and so on.
inline bool IsSpoken(std::string voice) {
    if (voice.size() > 4 && voice.ends_with(".ogg")) voice.resize(voice.size() - 4);
    if (SpokenVoices().count(voice)) return true;
    for (const char* ext : {".ogg", ".mp3", ".wav"})
        if (std::filesystem::is_regular_file(Shipped() / "Audio/Voice" / (voice + ext))) return true;
    return false;
}
// For questions that need neither a camera nor voices from their scene: both are null here.
// Answers are kept in the order they arrive, and the callback passed with an answer is not run.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        // The cast leaves a null result when the answer carries another kind of data, so a test
        // should check the pointer before reading an index.
        answers.push_back({type, std::dynamic_pointer_cast<const IChoiceIndexResultData>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        ComprehensionTestAnswerResultType type;
        std::shared_ptr<const IChoiceIndexResultData> result;
    };
    std::vector<Reported> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// The test scene of a question drawn in the world: the main camera, no voices; the title and the
// answers kept, each result as Result (nullptr when of another type), and whether taps were blocked.
template <class Result>
class RecordingHost final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return Platform::Camera::main(); }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        // Sampled while the answer is being given, because the block may be gone by the time a
        // test looks. Each further answer overwrites it, so it tells of the last one.
        blockedWhileAnswered = TapBlocker::IsBlock();
        answers.push_back({type, std::dynamic_pointer_cast<const Result>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    std::vector<std::pair<ComprehensionTestAnswerResultType, std::shared_ptr<const Result>>> answers;
    bool blockedWhileAnswered = false;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// An orthographic main camera over the world (height 10.8) that touches reach through 2D colliders.
inline void AddTouchCamera() {
    Platform::Node* eye = Platform::Node::Create("Main Camera");
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Platform::Physics2DRaycaster>();
    Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height: 5.4 above and 5.4 below the centre make the 10.8 units.
    camera->SetOrthographicSize(5.4f);
}

// The set-up data from Question holds the address of this board's host, so the board must outlive
// every question set up with it. The engine is declared first and therefore is built before the
// host and destroyed after it; the bundles start in the constructor's body, once all members
// stand.
struct Board {
    Board() { StartQuestionBundles(engine, owner); }
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

// Starts the bundles on the dialog screen's own engine and parent, so it is used in place of a
// Board and not inside one. Cell may be called repeatedly; the cells it makes stay on the canvas,
// as nothing here removes them.
struct CellScreen {
    CellScreen() {
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = AssetBundleManager::InitializeAsync(screen.dialogParent);
        screen.engine->RunUntil([&] { return init.IsCompleted(); }, 100'000);
        init.GetResult();
    }
    Platform::Node* Cell(const std::string& name, ComprehensionTestResultPtr result) {
        // An unknown template name ends in nullptr here, and so does a template whose root carries
        // no result cell component below.
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultCell/" + name);
        if (!asset) return nullptr;
        Platform::Node* cell = Platform::Instantiate(asset->Get(), screen.canvas);
        // The first component need not be the result cell, so the loop goes through all those on
        // the root; should several qualify, the last one is taken.
        auto* component = dynamic_cast<IComprehensionTestResultCell*>(cell->GetComponent<Platform::Component>());
        for (Platform::Component* c : cell->GetComponents<Platform::Component>())
            if (auto* found = dynamic_cast<IComprehensionTestResultCell*>(c)) component = found;
        if (!component) return nullptr;
        // The level's row, as the result screen hands it.
        if (result) component->SetLevelRow(WorkRows::Shipped(WorkRows::Set::Levels).Find(result->Status().ComprehensionTestId()));
        // The result is moved away here, so the row lookup that reads its status has to come
        // before. The row is also set first so that the set-up can already use it.
        auto setup = component->SetupAsync(std::move(result), screen.dialogParent->GetNode());
        screen.engine->RunUntil([&] { return setup.IsCompleted(); }, 100'000);
        setup.GetResult();
        return cell;
    }
    DialogTest::DialogScreen screen;
};

// The catalogue row of the level whose question template is named so; nullptr when none.
inline const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.TemplateName() == templateName) return &level;
    return nullptr;
}

// The first question of the level whose template is named so, set up on the recording host (or on `scene`,
// which outlives the screen); ready once it stands.
struct LevelScreen {
    // Each early return leaves ready false, so a test must check ready before it uses forced. The
    // board is declared before level and question, and so its bundles are started before the
    // question is loaded.
    explicit LevelScreen(const std::string& templateName, IComprehensionTestWorkScene* scene = nullptr) : level(LevelWithTemplate(templateName)) {
        if (!level) return;
        ComprehensionTestWorkPatternSetupData setupData = board.Question(level->ComprehensionTestId(), 1);
        // Only the scene is exchanged: the status, with its level and task number, is kept from
        // the board's data.
        if (scene) setupData = ComprehensionTestWorkPatternSetupData(setupData.Status(), scene, nullptr);
        question = std::make_unique<HostedQuestion>(board.engine, board.owner->GetComponent<Platform::Component>(), setupData, 200'000);
        // Taken over before the check for forced results, so that a question whose set-up did not
        // finish is still destroyed with this screen.
        root = question->root;
        if (!question->forced) return;
        forced = *question->forced;
        ready = true;
    }
    // A destructor's body runs before the members go, so the question's nodes are destroyed while
    // its level host and the engine are still alive.
    ~LevelScreen() {
        if (root) Platform::DestroyImmediate(root);
    }
    Board board;
    const ComprehensionTestMaster* level;
    // The question's level host; root is this screen's.
    std::unique_ptr<HostedQuestion> question;
    Platform::Node* root = nullptr;
    ComprehensionTestWorkPatternSetupReturnData forced;
    bool ready = false;
};

}  // namespace MyProject::ComprehensionTestSupport
