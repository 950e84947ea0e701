// What the test families' tests share: the shipped catalogue read as rows, a question host that records
// what a screen reports, a setup data creator on given tables, the picture bundles of the test scene.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::ChoiceLevelTesting {

// The shipped tables, loaded under an engine of the test's own so that they go with it.
struct ShippedRows : ::testing::Test {
    ShippedRows() { VoiceTextTable::Reload(); }
    ~ShippedRows() override { VoiceTextTable::Reload(); }
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// A shipped catalogue file read as rows: the catalogue tables themselves are left to the level player,
// whose test resources add the tests' own level to them.
template <class Row>
std::vector<Row> ShippedFile(const std::string& table) {
    const auto file = std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / (table + ".json");
    std::ifstream in(file, std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), table);
}

inline const std::vector<ComprehensionTestMaster>& Catalogue() {
    static const std::vector<ComprehensionTestMaster> rows = ShippedFile<ComprehensionTestMaster>("comprehension_test");
    return rows;
}

// One shipped folder holds exactly these levels, shows a thumbnail and says its name.
inline void ExpectOneFolderHolds(const std::vector<std::string>& levelIds) {
    ASSERT_FALSE(levelIds.empty());
    const auto folders = ShippedFile<ComprehensionTestFolderMaster>("comprehension_test_folder");
    const ComprehensionTestFolderMaster* folder = nullptr;
    for (const ComprehensionTestFolderMaster& row : folders)
        if (std::find(row.ComprehensionTestIds().begin(), row.ComprehensionTestIds().end(), levelIds[0]) != row.ComprehensionTestIds().end()) folder = &row;
    ASSERT_NE(folder, nullptr) << levelIds[0] << " is in no folder";
    EXPECT_EQ(folder->ComprehensionTestIds(), levelIds);
    EXPECT_TRUE(folder->HasThumbnail());
    EXPECT_EQ(TestSupport::HeardVoice(folder->VoiceFileName()), TestSupport::ShownAsHeard(folder->FolderName()));
}

// A load check that refuses its rows, naming the table, the row and the fault.
inline void ExpectRefused(const std::function<void()>& check, const std::string& table, const std::string& row, const std::string& fault) {
    try {
        check();
        ADD_FAILURE() << "accepted";
    } catch (const MasterDataException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(table), std::string::npos) << message;
        EXPECT_NE(message.find(row), std::string::npos) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}

// A question host that keeps the title and each answer with its time.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::move(result), Platform::Time::time()});
        co_return;
    }
    void SetTitleText(const std::string& text, const std::vector<std::string>& voices) override {
        title = text;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        ComprehensionTestAnswerResultType type;
        ComprehensionTestResultPtr result;
        double at;
    };
    std::vector<Reported> answers;
    std::string title;
    std::vector<std::string> titleVoices;
};

// A setup data creator component reading the given level and pattern tables.
template <class Creator>
Creator* MakeCreator(const std::string& type, const std::string& levelTable, const std::string& patternTable) {
    const std::string json = R"({"name": "Creator", "components": [{"type": ")" + type + R"(", "m_masterTable": ")" + levelTable +
                             R"(", "m_patternMasterTable": ")" + patternTable + R"("}]})";
    return Platform::Instantiate(*Platform::Template::Parse(json, type))->GetComponent<Creator>();
}

// The pictures come from the bundles, as on the test scene.
inline void OpenPictureBundles(Platform::Engine& engine) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    AssetLoaderHooks::Install();
    AssetBundleSetting::SetIsUseAssetPack(false);
    Platform::Node* owner = Platform::Node::Create("Owner");
    auto init = AssetBundleManager::InitializeAsync(owner->AddComponent<Platform::SpriteRenderer>());
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 200000));
    init.GetResult();
}

// The playable-levels row of a level, nullptr when it has none.
inline const PlayableLevel* PlayableRow(const std::string& levelId) {
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == levelId) return &level;
    return nullptr;
}

}  // namespace MyProject::ChoiceLevelTesting
