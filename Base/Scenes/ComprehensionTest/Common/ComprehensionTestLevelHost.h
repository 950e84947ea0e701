#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IComprehensionTestWorkPatternController;
class WorkRow;
class WorkRowTables;

// What a level plays: its level row (run by its kind's templates) or, for a level that is still a
// template of its own, the catalogue's question and cell templates.
struct ComprehensionTestLevelTemplate {
    std::string templatePath;
    std::string cellTemplatePath;
    const WorkRow* row = nullptr;

    // nullopt when neither the level rows nor the catalogue know the id.
    static std::optional<ComprehensionTestLevelTemplate> Find(std::string_view levelId);
};

// The one way a level's question is placed and set up, for the test scene and the stand-in hosts:
// it finds the level, loads its template once, places a copy, and awaits its controller's set-up with
// the level's row and tables in the setup data. The tables are held while the host is, so every
// question of a run draws from the same rows.
class ComprehensionTestLevelHost {
public:
    // Throws KeyNotFoundException naming the id when the level is neither a row nor in the catalogue.
    explicit ComprehensionTestLevelHost(const std::string& levelId);
    ~ComprehensionTestLevelHost();
    ComprehensionTestLevelHost(const ComprehensionTestLevelHost&) = delete;
    ComprehensionTestLevelHost& operator=(const ComprehensionTestLevelHost&) = delete;

    const std::string& LevelId() const { return m_levelId; }
    const ComprehensionTestLevelTemplate& Level() const { return m_level; }

    struct Question {
        Platform::Node* node = nullptr;
        IComprehensionTestWorkPatternController* controller = nullptr;  // nullptr when the root holds none
    };
    // Loads the question template (once; null when it is not there) while owner lives; throws
    // OperationCanceledException when owner went meanwhile.
    Platform::Task<std::shared_ptr<Platform::TemplateAsset>> LoadAsync(const Platform::Component* owner);
    // A copy of the loaded template under parent; LoadAsync first.
    Question Place(Platform::Node* parent) const;
    // Hands the row and its tables to the setup data and awaits the controller's set-up. Throws
    // InvalidOperationException naming the template when the question has no controller.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(const Question& question, ComprehensionTestWorkPatternSetupData setupData);

private:
    std::string m_levelId;
    ComprehensionTestLevelTemplate m_level;
    ReusableAssetLoaderFromResources<Platform::TemplateAsset> m_loader;
    std::shared_ptr<Platform::TemplateAsset> m_template;
    std::unique_ptr<WorkRowTables> m_tables;
};

}  // namespace MyProject
