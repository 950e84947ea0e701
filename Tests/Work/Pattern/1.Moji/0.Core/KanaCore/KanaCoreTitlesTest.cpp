// The kana cores' titles live in their kinds (Resources/Work/Rows/moji_kana_cores.json): every core a
// driver names has a title for each script, every fixed voice of it is spoken, and a kind the rows lack
// is refused by name rather than shown empty.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {
namespace {

struct KanaCoreTitles : ::testing::Test {
    KanaCoreTitles() { VoiceTextTable::Reload(); }
    ~KanaCoreTitles() override { VoiceTextTable::Reload(); }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
};

bool IsPlaceholder(const std::string& voice) { return voice.size() > 2 && voice.front() == '{' && voice.back() == '}'; }

TEST_F(KanaCoreTitles, EveryCoreHasASpokenTitleForEachScript) {
    for (const char* kind : {"CharacterFillCore", "DragCharacterCore", "FillCharacterCore", "CharacterIncorrectCore1", "CharacterIncorrectCore2",
                             "CharacterTableDrawCore", "CharacterTableSelectCore", "CharacterTableSelectFindCore", "DrawCharacterFillCore",
                             "Sentence1Core", "Sentence2Core", "DrawCharacterOrder"}) {
        SCOPED_TRACE(kind);
        const WorkKind* found = WorkRows::Shipped().FindKind(kind);
        ASSERT_NE(found, nullptr);
        const bool byScript = !found->titleVariants.empty();
        const std::vector<std::string> cases = byScript ? std::vector<std::string>{"hiragana", "katakana"} : std::vector<std::string>{""};
        for (const std::string& titleCase : cases) {
            auto title = found->titles.find(titleCase);
            ASSERT_NE(title, found->titles.end()) << "case " << titleCase;
            EXPECT_FALSE(title->second.text.empty());
            for (const std::string& voice : title->second.voices)
                if (!IsPlaceholder(voice)) {
                    EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << "no voice text for " << voice;
                }
        }
    }
}

TEST_F(KanaCoreTitles, AKindTheRowsLackIsRefusedByName) {
    const WorkMixPatternSetupData setupData(nullptr, WorkId("w"), MissionNumber(1), 1, 1, false, false);
    try {
        KanaCoreTitle::Set(setupData, "NoSuchCore", false);
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchCore"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
