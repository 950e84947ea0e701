// A question host whose voice player ends a voice only when the test says so, the board that starts the
// question bundles for it, and the shipped level of a template with that template's fields and its row.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"

namespace MyProject::HeldVoiceBoard {

// Every voice it is asked for is kept and says it lasts `length`; the current one ends when End() is called.
// With `fail` a voice cannot start, as a missing voice. Nothing playing, its task is complete, as the app's.
class HeldVoicePlayer final : public IWorkVoicePlayer {
public:
    HeldVoicePlayer() { m_end.TrySetResult(); }
    Platform::Task<> Task() override { return m_end.GetTask(); }
    void Stop() override {}
    float Length() const override { return length; }
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        if (fail) throw std::runtime_error("no such voice");
        for (std::string& name : names) played.push_back(std::move(name));
        m_end = {};
        co_return length;
    }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        if (fail) throw std::runtime_error("no such voice " + name);
        played.push_back(std::move(name));
        m_end = {};
        co_return length;
    }
    void End() { m_end.TrySetResult(); }
    std::vector<std::string> played;
    bool fail = false;
    float length = 1.0f;

private:
    Platform::TaskCompletionSource<> m_end;
};

class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return &voices; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::dynamic_pointer_cast<const IChoiceIndexResultData>(result), Platform::Time::time()});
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
        double at;
    };
    mutable HeldVoicePlayer voices;
    std::vector<Reported> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

inline const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.TemplateName() == templateName) return &level;
    return nullptr;
}

// The fields of the shipped controller template's root component.
inline nlohmann::json TemplateFields(const std::string& templateName) {
    const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
    for (const auto& component : root.at("components"))
        if (component.value("type", "") == templateName) return component;
    return {};
}

using RowParams = std::map<std::string, WorkParamValue, std::less<>>;

// A level row with some of its parameters given otherwise, as another level's row would give them.
inline std::unique_ptr<WorkRow> WithParams(const WorkRow& row, RowParams given) {
    using Type = WorkParamSpec::Type;
    for (const WorkParamSpec& spec : row.Kind().params) {
        if (given.count(spec.name)) continue;
        switch (spec.type) {
            case Type::Int: given[spec.name] = row.Int(spec.name); break;
            case Type::Float: given[spec.name] = row.Float(spec.name); break;
            case Type::Bool: given[spec.name] = row.Bool(spec.name); break;
            case Type::String:
            case Type::Choice: given[spec.name] = row.String(spec.name); break;
            case Type::Ints: given[spec.name] = row.Ints(spec.name); break;
            case Type::Strings: given[spec.name] = row.Strings(spec.name); break;
        }
    }
    std::map<std::string, WorkRowTitle, std::less<>> titles;
    if (row.HasTitle()) {
        if (row.Kind().titleVariants.empty()) titles[""] = row.Title();
        for (const std::string& variant : row.Kind().titleVariants) titles[variant] = row.Title(variant);
    }
    return std::make_unique<WorkRow>(row.Id(), row.Name(), &row.Kind(), std::move(given), row.Tables(), std::move(titles), row.Source());
}

// The shipped level of a template, set up for its first question on the board (or for the reviewed one).
// Fields given replace the root component's fields of the shipped template, as another level's template would;
// a level that is a row is handed its row, with the params given in place of its own.
struct Screen {
    Screen(Board& board, const std::string& templateName, const nlohmann::json& fields = nlohmann::json::object(),
           ComprehensionTestResultPtr review = nullptr, const RowParams& params = {})
        : level(LevelWithTemplate(templateName)) {
        if (!level) return;
        if (fields.empty()) {
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
            if (!asset) return;
            root = Platform::Instantiate(asset->Get());
        } else {
            nlohmann::json shipped =
                ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
            shipped.at("components").at(0).update(fields);
            root = Platform::Instantiate(*Platform::Template::Parse(shipped.dump(), templateName));
        }
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        if (!controller) return;
        ComprehensionTestWorkPatternSetupData setupData = board.Question(level->ComprehensionTestId(), 1, std::move(review));
        if (const WorkRow* shipped = WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId())) {
            row = WithParams(*shipped, params);
            tables = std::make_unique<WorkRowTables>(*row);
            setupData.SetRow(row.get(), tables.get());
        }
        auto setup = controller->SetupAsync(std::move(setupData));
        if (!board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return;
        forced = setup.GetResult();
        ready = true;
    }
    ~Screen() {
        if (root) Platform::DestroyImmediate(root);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    const ComprehensionTestMaster* level;
    std::unique_ptr<WorkRow> row;
    std::unique_ptr<WorkRowTables> tables;
    Platform::Node* root = nullptr;
    ComprehensionTestWorkPatternSetupReturnData forced;
    bool ready = false;
};

// The title the row of the level of templateName gives (of that case); empty when the level is no row.
inline WorkRowTitle RowTitle(const std::string& templateName, std::string_view titleCase = {}) {
    const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
    const WorkRow* row = level ? WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()) : nullptr;
    return row && row->HasTitle() ? row->Title(titleCase) : WorkRowTitle{};
}

}  // namespace MyProject::HeldVoiceBoard
