#pragma once
// A shipped sentence work row played on its core over tables of the test's choosing: the row under
// another id, its one task drawing the pattern ids given, from its shipped pattern table or from rows
// the test writes (a shipped row spoilt to show a fault). The shipped files are read as they ship.
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"

namespace MyProject::SentenceRowFixtureTest {

// A shipped resource file as JSON, its // head left out.
inline nlohmann::json ReadShipped(const std::filesystem::path& file) {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / file);
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("//", 0) != 0) text += line + "\n";
    return nlohmann::json::parse(text);
}

// The rows of a shipped pattern table.
inline nlohmann::json ShippedPatterns(const std::string& table) { return ReadShipped("Master/" + table + ".json")["m_all"]; }

struct SentenceRowFixture {
    SentenceRowFixture(const std::string& rowsFile, const std::string& shippedId, const std::vector<int>& patternIds,
                       const nlohmann::json& patternRows = nullptr) {
        nlohmann::json row;
        const nlohmann::json shipped = ReadShipped("Work/Rows/" + rowsFile);
        for (const nlohmann::json& r : shipped["rows"])
            if (r["id"] == shippedId) row = r;
        EXPECT_FALSE(row.is_null()) << shippedId;
        row["id"] = id;
        row["tables"]["tasks"] = "Master/fixture_sentence_tasks";
        std::map<std::string, std::string> tables{{"Master/fixture_sentence_tasks", nlohmann::json::array({{{"a", 1}, {"b", patternIds}}}).dump()}};
        if (!patternRows.is_null()) {
            row["tables"]["patterns"] = "Master/" + kPatterns;
            tables["Master/" + kPatterns] = patternRows.dump();
        }
        fixture = std::make_unique<KanjiRowFixtureTest::KanjiRowFixture>(std::vector<std::string>{rowsFile},
                                                                          nlohmann::json{{"rows", {row}}}.dump(), tables);
    }
    // A recording of `seconds` for the voice named as a row names it, found before any spoken one.
    void Record(const std::string& voiceFileName, float seconds) const {
        std::filesystem::path voice = fixture->folder.Path() / "Audio/Voice" / voiceFileName;
        AudioTest::WriteWav(voice.replace_extension(".wav"), static_cast<int>(48000 * seconds));
    }
    const WorkRow& Row() const { return fixture->Row(id); }

    inline static const std::string kPatterns = "fixture_sentence_patterns";
    const std::string id = "fixture_sentence_1";
    std::unique_ptr<KanjiRowFixtureTest::KanjiRowFixture> fixture;
};

// The core's template on a board whose setups carry the fixture's row.
template <class Core>
struct SentenceRowBoard : KanjiRowFixtureTest::RowBoard {
    SentenceRowBoard(const SentenceRowFixture& f, std::string templatePath)
        : RowBoard(*f.fixture, f.id), m_template(std::move(templatePath)) {}
    ~SentenceRowBoard() { DestroyScene(); }
    Core* Open() {
        auto* work = Place<Core>(m_template);
        Await(work->SetupAsync(Data(1)));
        return work;
    }
    // The setup of the first task, finished; a refusal is left in it.
    Platform::Task<> Setup() {
        auto* work = Place<Core>(m_template);
        // The setup reads its data after its pictures load, so the board keeps it.
        auto setup = work->SetupAsync(m_setups.emplace_back(Data(1)));
        EXPECT_TRUE(Finish(setup));
        return setup;
    }

private:
    std::string m_template;
    std::deque<WorkMixPatternSetupData> m_setups;
};

// Some character of the text is off its line, hopping.
inline bool Hops(Platform::TextMesh* text) {
    for (int c = 0; c < static_cast<int>(text->text().size()); ++c)
        if (text->GetCharacterTransform(c).offset.y > 1e-4f) return true;
    return false;
}

// A setup refused with a MasterDataException that names the fixture row, the pattern row and the fault.
inline void ExpectRefused(Platform::Task<>& setup, const SentenceRowFixture& fixture, int patternId, const std::string& fault) {
    try {
        setup.GetResult();
        ADD_FAILURE() << "the row was taken";
    } catch (const MasterDataException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(fixture.id + ": Master/" + SentenceRowFixture::kPatterns + " pattern " + std::to_string(patternId) + ": "),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}

// A shipped row spoilt to show a fault: the case, the work row, its pattern table, the spoil (none:
// the row is taken as it ships) and the fault the refusal names.
struct SpoiltRow {
    const char* name;
    const char* row;
    const char* table;
    std::function<void(nlohmann::json&)> spoil;
    const char* fault;
};

// The setup takes an unspoilt row and refuses a spoilt one, naming the pattern row and the fault.
inline void ExpectTakenOrRefused(Platform::Task<>& setup, const SentenceRowFixture& fixture, int patternId, const SpoiltRow& c) {
    if (!c.spoil) {
        EXPECT_NO_THROW(setup.GetResult());
        return;
    }
    ExpectRefused(setup, fixture, patternId, c.fault);
}

}  // namespace MyProject::SentenceRowFixtureTest
