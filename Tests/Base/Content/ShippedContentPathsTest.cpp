// Every picture, voice and sound the shipped tables, scenes, widgets and works' code name must be there
// when the app asks for it: a picture in the resources (committed or rendered by the build), a voice as a
// recording or a text for the speech service, music and effects as files the decoders read.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Master/BgmMaster/BgmMasterTable.h"
#include "Base/Scripts/Master/SeMaster/SeMasterTable.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Work/WorkFileImageType.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/TempFolder.h"

namespace fs = std::filesystem;
using MyProject::WorkType;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string WithoutExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/'), dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}

// Where each path was named, to say so in a failure.
using Named = std::map<std::string, std::set<std::string>>;

class ShippedContentPaths : public ::testing::Test {
protected:
    static fs::path Source() { return Platform::Resources::DefaultRoot(); }
    static fs::path Generated() { return Platform::Resources::DefaultGeneratedRoot(); }

    static bool PictureExists(const std::string& path) {
        const std::string stem = WithoutExtension(path);
        for (const fs::path& root : {Source(), Generated()})
            for (const char* ext : {".png", ".jpg", ".jpeg"})
                if (fs::is_regular_file(root / (stem + ext))) return true;
        return false;
    }

    static const std::set<std::string>& VoiceTexts() {
        static const std::set<std::string> texts = [] {
            std::set<std::string> out;
            const auto table = nlohmann::json::parse(ReadText(Source() / "Voice/voice_table.json"));
            for (const auto& [name, text] : table.at("voices").items())
                if (text.is_string() && !text.get<std::string>().empty()) out.insert(name);
            return out;
        }();
        return texts;
    }

    static bool VoiceExists(const std::string& fileName) {
        const std::string stem = WithoutExtension(fileName);
        if (VoiceTexts().count(stem)) return true;
        for (const char* ext : {".ogg", ".mp3", ".wav"})
            if (fs::is_regular_file(Source() / "Audio/Voice" / (stem + ext))) return true;
        return false;
    }

    // The file the resources give for a music or effect path: the named file itself, or for a path
    // without extension the first the loader tries.
    static fs::path SoundFile(const std::string& path) {
        if (WithoutExtension(path) != path) return fs::is_regular_file(Source() / path) ? Source() / path : fs::path();
        for (const char* ext : {".ogg", ".wav", ".mp3"})
            if (fs::is_regular_file(Source() / (path + ext))) return Source() / (path + ext);
        return {};
    }

    // Empty when the path is a shipped file that decodes to sound that does not clip; else why not.
    static std::string SoundProblem(const std::string& path) {
        const fs::path file = SoundFile(path);
        if (file.empty()) return "no such file";
        const std::string bytes = ReadText(file);
        const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const std::string ext = file.extension().string();
        // The name's extension is what a recording dropped in later will have; the content must match it.
        const bool matches = ext == ".ogg"   ? bytes.rfind("OggS", 0) == 0
                             : ext == ".wav" ? bytes.rfind("RIFF", 0) == 0
                                             : ext == ".mp3" && Platform::AudioDecoder::LooksLikeMp3(data);
        if (!matches) return "the content is not " + ext;
        try {
            // Every frame as floats: the clips keep theirs at 16 bits or encoded.
            const Platform::AudioPcm pcm = Platform::AudioDecoder::Decode(data, path);
            if (pcm.Frames() == 0) return "no sound";
            float peak = 0;
            for (float v : pcm.samples) peak = std::max(peak, std::abs(v));
            if (!(peak < kCeiling)) return "peak " + std::to_string(20 * std::log10(peak)) + " dBFS";
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    static constexpr float kCeiling = 0.8913f;  // -1 dBFS: no effect or music clips on its own

    // The music and effect paths the rows name.
    static Named RowSounds() {
        Named sounds;
        for (int t = static_cast<int>(MyProject::BgmType::TITLE_WITH_INTRO); t <= static_cast<int>(MyProject::BgmType::CLEAR); ++t) {
            const auto* row = MyProject::BgmMasterTable::FindByBgmType(static_cast<MyProject::BgmType>(t));
            if (!row) {
                sounds["BgmType " + std::to_string(t)].insert("no row");
                continue;
            }
            if (row->HasIntro()) sounds[row->IntroAudioClipPath()].insert("BgmType " + std::to_string(t) + " intro");
            sounds[row->LoopAudioClipPath()].insert("BgmType " + std::to_string(t));
        }
        for (int t = static_cast<int>(MyProject::SeType::FRUIT_APPEAR); t <= static_cast<int>(MyProject::SeType::POCO); ++t) {
            const auto* row = MyProject::SeMasterTable::FindBySeType(static_cast<MyProject::SeType>(t));
            if (row) sounds[row->AudioClipPath()].insert("SeType " + std::to_string(t));
            else sounds["SeType " + std::to_string(t)].insert("no row");
        }
        return sounds;
    }

    // The stored tables' strings that are picture or voice paths: a folder and a file name with its
    // extension. Bare file names stand beside the full path in another field; a folder with an empty
    // name ("work_thumbnail/", "/.ogg") is a row without one.
    static void ScanTables(Named& pictures, Named& voices) {
        for (const auto& e : fs::directory_iterator(Source() / "Master")) {
            if (e.path().extension() != ".json") continue;
            const std::string table = e.path().stem().string();
            const auto json = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << table << " is not JSON";
            if (!json.is_object() || !json.contains("m_all")) continue;
            std::function<void(const nlohmann::json&, const std::string&)> scan = [&](const nlohmann::json& v, const std::string& where) {
                if (v.is_array() || v.is_object()) {
                    for (const auto& [k, item] : v.items()) scan(item, v.is_object() ? where + "." + k : where);
                    return;
                }
                if (!v.is_string()) return;
                const std::string s = v.get<std::string>();
                const size_t slash = s.find_last_of('/');
                if (slash == std::string::npos || s.find(' ') != std::string::npos) return;
                const std::string name = WithoutExtension(s.substr(slash + 1));
                if (name.empty() || slash == 0) return;
                if (EndsWith(s, ".png")) pictures[s].insert(where);
                if (EndsWith(s, ".ogg") || EndsWith(s, ".mp3") || EndsWith(s, ".wav")) voices[s].insert(where);
            };
            for (const auto& row : json["m_all"]) scan(row, table);
        }
    }

    // The voice paths the resource files other than the tables name: scenes and templates hold a clip
    // path in an "...AudioClip" field, with or without its extension, or a list of voice file names.
    // Paths under "Audio/" are music and effects, given to `sounds`; so is a clip field holding a bare
    // file name, which no player can find.
    static void ScanResourceFiles(const fs::path& root, Named& voices, Named* sounds = nullptr) {
        static const std::regex path(R"re("([A-Za-z0-9_]+(?:/[A-Za-z0-9_\-]+)+\.(?:ogg|mp3|wav))")re");
        static const std::regex clip(R"re("m_\w*AudioClip"\s*:\s*"([A-Za-z0-9_]+(?:/[A-Za-z0-9_\-]+)+)")re");
        static const std::regex bare(R"re("m_\w*[Aa]udioClip"\s*:\s*"([^"/]+)")re");
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".json") continue;
            const std::string where = fs::relative(e.path(), root).generic_string();
            if (where.rfind("Master/", 0) == 0 || where == "Voice/voice_table.json") continue;
            std::istringstream in(ReadText(e.path()));
            for (std::string line; std::getline(in, line);) {
                if (line.find(".ogg") == std::string::npos && line.find(".mp3") == std::string::npos &&
                    line.find(".wav") == std::string::npos && line.find("AudioClip") == std::string::npos)
                    continue;
                for (const std::regex* r : {&path, &clip})
                    for (std::sregex_iterator m(line.begin(), line.end(), *r), end; m != end; ++m) {
                        if (std::string found = (*m)[1].str(); found.rfind("Audio/", 0) != 0) voices[found].insert(where);
                        else if (sounds) (*sounds)[found].insert(where);
                    }
                if (sounds)
                    for (std::sregex_iterator m(line.begin(), line.end(), bare), end; m != end; ++m) (*sounds)[(*m)[1].str()].insert(where);
            }
        }
    }

    // Builders of numbered voice names that the code calls with a number written out: each such call
    // names one voice, as a literal path would.
    struct NumberedVoice {
        const char* call;
        std::string (*name)(int);
    };
    static constexpr NumberedVoice kNumberedVoices[] = {
        {"HeaderVoice", &MyProject::NumberVoiceConst::GetWorkHeaderKazuFileName},
        {"GetWorkHeaderKazuFileName", &MyProject::NumberVoiceConst::GetWorkHeaderKazuFileName},
        {"GetNumberFileName", &MyProject::NumberVoiceConst::GetNumberFileName},
        {"GetMoneyCoinFileName", &MyProject::NumberVoiceConst::GetMoneyCoinFileName},
        {"NumberVoice", &MyProject::VoiceNumberUtils::GetVoiceFileName},
        {"VoiceNumberUtils::GetVoiceFileName", &MyProject::VoiceNumberUtils::GetVoiceFileName},
        {"GetHundredsVoiceFileName", &MyProject::VoiceNumberUtils::GetHundredsVoiceFileName},
        {"VoiceUtils::GetVoiceFileName", &MyProject::VoiceNumberUtils::GetVoiceFileName},
        {"GetPieceVoiceFileName", &MyProject::VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName},
        {"GetConnectTheDotsVoiceFileName", &MyProject::VoiceNumberTypeExtensionMethods::GetConnectTheDotsVoiceFileName},
    };

    // The voice paths the code under `tree` names (comments left out): string literals, and the names
    // the numbered builders give for the numbers written in their calls. Most work titles name their
    // voice beside the title text, not in a table.
    static void ScanCode(const fs::path& tree, Named& voices, Named* sounds = nullptr) {
        static const std::regex literal(R"re("([A-Za-z0-9_]+(?:/[A-Za-z0-9_\-]+)+\.(?:ogg|mp3|wav))")re");
        static const std::vector<std::regex> calls = [] {
            std::vector<std::regex> out;
            for (const NumberedVoice& b : kNumberedVoices) out.emplace_back(std::string(R"re((?:^|[^A-Za-z0-9_:])(?:\w+::)*)re") + b.call + R"re(\(\s*([0-9]+)\s*\))re");
            return out;
        }();
        for (const char* top : {"App", "Base", "Work", "ComprehensionTest"}) {
            if (!fs::is_directory(tree / top)) continue;
            for (const auto& e : fs::recursive_directory_iterator(tree / top)) {
                if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
                const std::string where = fs::relative(e.path(), tree).generic_string();
                std::istringstream in(ReadText(e.path()));
                for (std::string line; std::getline(in, line);) {
                    if (const size_t comment = line.find("//"); comment != std::string::npos) line.resize(comment);
                    for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                        const std::string path = (*m)[1];
                        // Music and sound effects are not voices.
                        if (path.rfind("Audio/", 0) != 0) voices[path].insert(where);
                        else if (sounds) (*sounds)[path].insert(where);
                    }
                    for (size_t b = 0; b < calls.size(); ++b) {
                        const std::string call = std::string(kNumberedVoices[b].call) + "(";
                        if (line.find(call) == std::string::npos) continue;
                        for (std::sregex_iterator m(line.begin(), line.end(), calls[b]), end; m != end; ++m)
                            voices[kNumberedVoices[b].name(std::stoi((*m)[1].str()))].insert(where + " " + call + (*m)[1].str() + ")");
                    }
                }
            }
        }
    }

    // The code without its comments, with every string literal's contents given to `literal` (a raw
    // string whole, an escape kept as written); a character literal is skipped.
    static std::string WithoutComments(const std::string& text, const std::function<void(const std::string&)>& literal) {
        std::string out;
        for (size_t i = 0; i < text.size();) {
            if (text.compare(i, 2, "//") == 0) {
                i = text.find('\n', i);
                if (i == std::string::npos) break;
            } else if (text.compare(i, 2, "/*") == 0) {
                const size_t end = text.find("*/", i + 2);
                i = end == std::string::npos ? text.size() : end + 2;
            } else if (text.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
                const size_t open = text.find('(', i + 2);
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const size_t end = text.find(close, open);
                literal(text.substr(open + 1, end - open - 1));
                out += "\"\"";
                i = end + close.size();
            } else if (text[i] == '"' || text[i] == '\'') {
                const char quote = text[i];
                size_t j = i + 1;
                while (j < text.size() && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
                if (quote == '"') literal(text.substr(i + 1, j - i - 1));
                out += quote;
                out += quote;
                i = j + 1;
            } else {
                out += text[i++];
            }
        }
        return out;
    }

    // Kana, kanji, CJK marks and full-width forms.
    static bool HasJapanese(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 0x80) {
                ++i;
                continue;
            }
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            char32_t point = c & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < s.size(); ++k) point = (point << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            if ((point >= 0x3000 && point <= 0x30FF) || (point >= 0x4E00 && point <= 0x9FFF) || (point >= 0xFF00 && point <= 0xFFEF)) return true;
            i += static_cast<size_t>(length);
        }
        return false;
    }

    // What the works' and the test levels' code under `tree` holds that is content, by file: string
    // literals with Japanese in them, voice paths, and numbered voice builders called with a number written out.
    static Named ContentInWorkCode(const fs::path& tree) {
        static const std::regex voice(R"re(^[A-Za-z0-9_]+(?:/[A-Za-z0-9_\-]+)+\.(?:ogg|mp3|wav)$)re");
        Named found;
        for (const char* top : {"Work", "ComprehensionTest"}) {
            if (!fs::is_directory(tree / top)) continue;
            for (const auto& e : fs::recursive_directory_iterator(tree / top)) {
                if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
                const std::string where = fs::relative(e.path(), tree).generic_string();
                const std::string code = WithoutComments(ReadText(e.path()), [&](const std::string& literal) {
                    if (HasJapanese(literal) || std::regex_match(literal, voice)) found[where].insert("\"" + literal + "\"");
                });
                for (const NumberedVoice& b : kNumberedVoices) {
                    const std::regex call(std::string(R"re((?:^|[^A-Za-z0-9_:])(?:\w+::)*)re") + b.call + R"re(\(\s*([0-9]+)\s*\))re");
                    for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m)
                        found[where].insert(std::string(b.call) + "(" + (*m)[1].str() + ")");
                }
            }
        }
        return found;
    }

    // Every name the numbered builders give for the values the code and the rows can feed them: the
    // numbers read 0 to 100 and the whole hundreds, every kana, every amount of yen a work can show, every
    // clock time, every picture category.
    static void BuiltFromRanges(Named& voices) {
        for (int n = MyProject::VoiceNumberUtils::MIN; n <= MyProject::VoiceNumberUtils::MAX; ++n)
            voices[MyProject::VoiceNumberUtils::GetVoiceFileName(n)].insert("number reading");
        for (int hundreds = 1; hundreds <= 9; ++hundreds)
            voices[MyProject::VoiceNumberUtils::GetHundredsVoiceFileName(hundreds)].insert("hundreds reading");
        for (const auto& [kana, index] : MyProject::VoiceHiraganaTypeExtensionMethods::DICTIONARY())
            voices[MyProject::VoiceHiraganaTypeExtensionMethods::GetVoiceFileName(index)].insert("kana " + kana);
        std::vector<int> amounts{1000, 5000, 10000};
        for (int yen = 0; yen <= 999; ++yen) amounts.push_back(yen);
        for (int yen : amounts)
            for (const std::string& name : MyProject::MoneyCoinVoicePlayer::GetVoiceFileNames(yen)) voices[name].insert(std::to_string(yen) + " yen");
        std::vector<MyProject::ClockMaster> times;
        for (int hour = 1; hour <= 12; ++hour) {
            for (bool half : {false, true}) times.push_back(MyProject::ClockMaster::CreateByHour(hour, std::to_string(hour) + (half ? "じはん" : "じ"), half));
            for (int minute = 0; minute < 60; ++minute) times.push_back(MyProject::ClockMaster::CreateByMinute(hour, minute));
        }
        for (const MyProject::ClockMaster& time : times)
            for (const std::string& name : time.VoiceFileNames()) voices[name].insert("clock " + time.Text());
        for (const auto& category : MyProject::CommonSpriteCategoryMasterTable::All()) voices[category.VoiceFileName()].insert("picture category");
    }

    template <class Row>
    static std::vector<Row> Parse(const char* table) {
        return Row::ParseTable(ReadText(Source() / "Master" / (std::string(table) + ".json")), table);
    }

    static std::vector<std::string> Missing(const Named& named, bool (*exists)(const std::string&)) {
        std::vector<std::string> out;
        for (const auto& [path, where] : named)
            if (!exists(path)) out.push_back(path + " (" + *where.begin() + (where.size() > 1 ? ", …" : "") + ")");
        return out;
    }

    static std::string Join(const std::vector<std::string>& items) {
        std::string out;
        for (size_t i = 0; i < items.size() && i < 40; ++i) out += "\n  " + items[i];
        if (items.size() > 40) out += "\n  … and " + std::to_string(items.size() - 40) + " more";
        return out;
    }
};

}  // namespace

TEST_F(ShippedContentPaths, TheGeneratedPicturesAreThere) {
    // Without the build's renders every later check would only say "missing".
    ASSERT_TRUE(fs::is_regular_file(Generated() / "pictures.json")) << Generated();
}

TEST_F(ShippedContentPaths, EveryPictureTheTablesNameResolves) {
    Named pictures, voices;
    ScanTables(pictures, voices);
    ASSERT_GT(pictures.size(), 200u);  // the catalogue alone names more
    for (const auto& seal : Parse<MyProject::SealMaster>("seal"))
        for (bool outline : {false, true}) pictures[seal.GetSpriteResourcesPath(outline)].insert("seal");
    for (const auto& background : Parse<MyProject::WorkBackgroundMaster>("work_background"))
        pictures[background.PreviewSpriteResourcesPath()].insert("work_background");
    // Named without an extension, so the scan above passes them by.
    for (const auto& theme : Parse<MyProject::ThemeWorkMaster>("theme_work")) pictures[theme.SilhouetteSpriteResourcesPath()].insert("theme_work");

    const std::vector<std::string> missing = Missing(pictures, PictureExists);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing:" << Join(missing);
}

TEST_F(ShippedContentPaths, EveryPictureTheWidgetsLoadResolves) {
    std::vector<std::string> paths;
    for (int level = 1; level <= 5; ++level) paths.push_back(MyProject::MyProjectConst::GetLevelIconResourcesPath(level));
    using MyProject::WorkFileImageType;
    for (WorkType type : {WorkType::MOJI, WorkType::KAZU, WorkType::CHIE}) {
        for (int level = 1; level <= 5; ++level)
            for (bool large : {false, true}) paths.push_back(MyProject::MedalIcon::GetResourcesPath(level, type, large));
        for (WorkFileImageType kind : {WorkFileImageType::FILE, WorkFileImageType::FILE_LARGE, WorkFileImageType::FOLDER,
                                       WorkFileImageType::FOLDER_DIALOG_WINDOW, WorkFileImageType::FOLDER_DIALOG_FRAME, WorkFileImageType::FILE_FRAME})
            paths.push_back(MyProject::WorkPicturePaths::GetWorkFilePath(type, kind));
        paths.push_back(MyProject::WorkPicturePaths::GetNewBadgePath(type));
        paths.push_back(MyProject::WorkPicturePaths::GetUpdateBadgePath(type));
    }
    ASSERT_FALSE(MyProject::PlayerIconMasterTable::All().empty());
    for (const auto& icon : MyProject::PlayerIconMasterTable::All()) {
        paths.push_back(icon.SpriteResourcesPath());
        paths.push_back(icon.TitleSpriteResourcesPath());
    }
    std::vector<std::string> missing;
    for (const std::string& p : paths)
        if (!PictureExists(p)) missing.push_back(p);
    EXPECT_TRUE(missing.empty()) << missing.size() << " widget pictures missing:" << Join(missing);
}

// A chosen seal pops onto its mission button in the outlined form and stays so: it must be the earned
// seal in colour, not the grey shape of one still to earn.
// A family can be searched for: every work on the menu names a category, and every category a menu work
// names is a listed tile that lists the works naming it (not the all, new, updated or development
// kind). Each tile's picture is there, drawn on its category's colour, and is no other tile's.
TEST_F(ShippedContentPaths, EveryMenuWorksCategoryHasASearchTileOfItsOwn) {
    using MyProject::WorkCategoryMaster;
    std::map<std::string, std::set<std::string>> worksOf;
    for (const MyProject::WorkId& id : MyProject::WorkOrderMasterExtensionMethods::GetOrderedWorkIds(MyProject::WorkOrderMasterTable::EnabledAll())) {
        const MyProject::WorkMaster* work = MyProject::WorkMasterTable::FindByWorkId(id);
        ASSERT_NE(work, nullptr) << id.Value();
        EXPECT_FALSE(work->WorkCategories().empty()) << id.Value() << " can be found by no category";
        for (const std::string& name : work->WorkCategories()) worksOf[name].insert(id.Value());
    }
    ASSERT_GE(worksOf.size(), 6u);

    const auto manifest = nlohmann::json::parse(ReadText(Source() / "Pictures/manifest.json"));
    std::map<std::string, nlohmann::json> drawn;
    for (const auto& picture : manifest.at("pictures")) drawn[picture.at("path").get<std::string>()] = picture;
    const auto colours = Parse<MyProject::WorkCategoryColorMaster>("work_category_color");
    auto hex = [](const Platform::Color& c) {
        char out[8];
        std::snprintf(out, sizeof out, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)));
        return std::string(out);
    };

    std::map<std::string, std::string> tileOf;  // picture path -> category id
    for (const auto& [name, works] : worksOf) {
        SCOPED_TRACE(name + " (" + *works.begin() + (works.size() > 1 ? ", …)" : ")"));
        const auto& rows = MyProject::WorkCategoryMasterTable::All();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const WorkCategoryMaster& r) { return r.WorkCategory() == name && r.IsListed(); });
        if (row == rows.end()) {
            ADD_FAILURE() << "no listed search tile";
            continue;
        }
        EXPECT_FALSE(row->IsAll() || row->IsNew() || row->IsUpdate() || row->IsDevelopment()) << row->WorkCategoryId() << " would not list its works";
        if (!row->HasSpriteName()) {
            ADD_FAILURE() << row->WorkCategoryId() << " has no picture";
            continue;
        }
        EXPECT_TRUE(PictureExists(row->SpritePath())) << row->SpritePath();
        const std::string path = WithoutExtension(row->SpritePath());
        const auto colour = std::find_if(colours.begin(), colours.end(), [&](const auto& c) { return c.WorkCategoryColorId() == row->WorkCategoryColorId(); });
        EXPECT_NE(colour, colours.end()) << row->WorkCategoryColorId();
        if (!drawn.count(path)) {
            ADD_FAILURE() << path << " is not drawn by the manifest";
        } else if (colour != colours.end()) {
            EXPECT_EQ(drawn[path].value("color", ""), hex(colour->Color())) << path << " is not on its category's colour";
        }
        EXPECT_TRUE(tileOf.emplace(path, row->WorkCategoryId()).second) << path << " is also " << tileOf[path] << "'s tile";
    }
    // Two tiles that look alike tell the child nothing: the rendered pictures differ pairwise.
    std::vector<std::pair<std::string, std::vector<Platform::Color32>>> images;
    for (const auto& [path, id] : tileOf) images.emplace_back(path, Platform::Image::Load((Generated() / (path + ".png")).string()).pixels);
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j) {
            ASSERT_FALSE(images[i].second.empty()) << images[i].first;
            EXPECT_NE(images[i].second, images[j].second) << images[i].first << " looks like " << images[j].first;
        }
}

// The cards on the menu: a folder's works side by side each show a mark of their own (a card that only
// says "a letters work" tells the child nothing), and so do the folders of a category beside each other.
// A folder is drawn in the colour its works' cards have (a kanji folder among the letters' colour, not
// the shapes'). Every card's picture is drawn.
TEST_F(ShippedContentPaths, EveryWorkAndFolderCardShowsAMarkOfItsOwn) {
    const auto manifest = nlohmann::json::parse(ReadText(Source() / "Pictures/manifest.json"));
    std::map<std::string, nlohmann::json> drawn;
    for (const auto& picture : manifest.at("pictures")) drawn[picture.at("path").get<std::string>()] = picture;
    const auto card = [&](const std::string& picture) {
        EXPECT_TRUE(PictureExists(picture)) << picture;
        const auto found = drawn.find(WithoutExtension(picture));
        EXPECT_NE(found, drawn.end()) << picture << " is not drawn by the manifest";
        return found == drawn.end() ? nlohmann::json::object() : found->second;
    };
    std::map<std::string, std::map<std::string, std::string>> folderWithMark;  // category -> mark -> folder
    int folders = 0;
    for (const MyProject::WorkFolderMaster& folder : Parse<MyProject::WorkFolderMaster>("work_folder")) {
        ++folders;
        SCOPED_TRACE(folder.WorkFolderId());
        const nlohmann::json folderCard = card(folder.ThumbnailSpriteResourcesPath());
        const std::string mark = folderCard.value("label", "");
        EXPECT_FALSE(mark.empty());
        for (const std::string& category : folder.WorkCategories()) {
            auto& marks = folderWithMark[category];
            EXPECT_TRUE(marks.emplace(mark, folder.WorkFolderId()).second) << "\"" << mark << "\" is also the card of " << marks[mark] << " in " << category;
        }
        std::map<std::string, std::string> workWithMark;
        std::map<std::string, int> workColours;
        for (const std::string& id : folder.WorkIds()) {
            const MyProject::WorkMaster* work = MyProject::WorkMasterTable::FindByWorkId(MyProject::WorkId(id));
            ASSERT_NE(work, nullptr) << id;
            const nlohmann::json workCard = card(work->ThumbnailSpriteResourcesPath());
            const std::string workMark = workCard.value("label", "");
            EXPECT_FALSE(workMark.empty()) << id;
            EXPECT_TRUE(workWithMark.emplace(workMark, id).second) << id << " shows \"" << workMark << "\" like " << workWithMark[workMark];
            ++workColours[workCard.value("color", "")];
        }
        if (workColours.empty()) continue;
        const auto most = std::ranges::max_element(workColours, {}, [](const auto& entry) { return entry.second; });
        EXPECT_EQ(folderCard.value("color", ""), most->first) << "the folder is drawn apart from its works";
    }
    EXPECT_GT(folders, 1);
}

// The tests' folder select shows every test folder side by side: each card shows a mark of its own (a
// row of the same "あ" tells the child nothing), in one colour per category, the categories apart.
TEST_F(ShippedContentPaths, EveryTestFolderCardShowsAMarkOfItsOwnInItsCategorysColour) {
    const auto manifest = nlohmann::json::parse(ReadText(Source() / "Pictures/manifest.json"));
    std::map<std::string, nlohmann::json> drawn;
    for (const auto& picture : manifest.at("pictures")) drawn[picture.at("path").get<std::string>()] = picture;
    std::map<std::string, std::string> folderWithMark, colourOf;
    int folders = 0;
    for (const MyProject::ComprehensionTestFolderMaster& folder : Parse<MyProject::ComprehensionTestFolderMaster>("comprehension_test_folder")) {
        if (!folder.IsEnable()) continue;
        ++folders;
        SCOPED_TRACE(folder.ComprehensionTestFolderId());
        const std::string& picture = folder.ThumbnailSpriteResourcesPath();
        EXPECT_TRUE(PictureExists(picture)) << picture;
        const auto found = drawn.find(WithoutExtension(picture));
        ASSERT_NE(found, drawn.end()) << picture << " is not drawn by the manifest";
        const std::string mark = found->second.value("label", "");
        EXPECT_FALSE(mark.empty());
        const auto [same, isNew] = folderWithMark.emplace(mark, folder.ComprehensionTestFolderId());
        EXPECT_TRUE(isNew) << "\"" << mark << "\" is also the card of " << same->second;
        const auto [colour, isFirst] = colourOf.emplace(folder.WorkCategoryColorId(), found->second.value("color", ""));
        EXPECT_EQ(found->second.value("color", ""), colour->second) << "drawn apart from its category's other tests";
    }
    EXPECT_GT(folders, 1);
    std::set<std::string> colours;
    for (const auto& [category, colour] : colourOf) EXPECT_TRUE(colours.insert(colour).second) << category << " shares its colour";
}

TEST_F(ShippedContentPaths, TheOutlinedSealIsTheSealInColour) {
    auto colouredShare = [](const fs::path& file) {
        const Platform::Image image = Platform::Image::Load(file.string());
        int opaque = 0, coloured = 0;
        for (const Platform::Color32& c : image.pixels) {
            if (c.a < 128) continue;
            ++opaque;
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
        }
        return opaque == 0 ? 0.0 : static_cast<double>(coloured) / opaque;
    };
    const auto seals = Parse<MyProject::SealMaster>("seal");
    ASSERT_FALSE(seals.empty());
    for (const auto& seal : seals) {
        const double earned = colouredShare(Generated() / (seal.GetSpriteResourcesPath(false) + ".png"));
        const double outlined = colouredShare(Generated() / (seal.GetSpriteResourcesPath(true) + ".png"));
        EXPECT_GE(outlined, 0.5 * earned) << seal.GetSpriteResourcesPath(true);
    }
}

// Every voice the app can ask for: what the tables, the other resource files and the code name, and
// what the numbered builders give over their ranges. A voice with neither a recording nor a text is
// silent while its words are on screen.
TEST_F(ShippedContentPaths, EveryVoiceTheCodeOrTheRowsCanPlayHasARecordingOrAText) {
    struct Origin {
        const char* what;
        std::function<void(Named&)> collect;
        size_t atLeast;  // to show the scan reaches its files
        const char* sample;
    };
    const Origin origins[] = {
        {"the tables", [](Named& voices) {
             Named pictures;
             ScanTables(pictures, voices);
             // Voices of the parent-area choices live in code, not in a table file.
             for (const auto& row : MyProject::PlayCountLimitMasterTable::All())
                 if (!row.VoiceFileName().empty()) voices[row.VoiceFileName()].insert("play count limit");
             for (const auto& row : MyProject::PlayerRestTimeMasterTable::All()) voices[row.VoiceFileName()].insert("rest time");
         }, 200, "work_title/005_work_title.ogg"},
        {"the scenes and templates", [](Named& voices) { ScanResourceFiles(Source(), voices); }, 5, "common/114_common"},
        // The works' voices are in their rows; the app's own screens still name theirs in code.
        {"the code", [](Named& voices) { ScanCode(fs::canonical(Source()).parent_path(), voices); }, 80, "common/000_common.ogg"},
        {"the numbered builders' ranges", BuiltFromRanges, 300, "clock/034_clock.ogg"},
    };
    for (const Origin& origin : origins) {
        SCOPED_TRACE(origin.what);
        Named voices;
        origin.collect(voices);
        voices.erase("");  // no voice: the players skip a blank name
        EXPECT_GE(voices.size(), origin.atLeast);
        EXPECT_TRUE(voices.count(origin.sample)) << origin.sample << " is not found";
        const std::vector<std::string> missing = Missing(voices, VoiceExists);
        EXPECT_TRUE(missing.empty()) << missing.size() << " voices missing:" << Join(missing);
    }
}

// The scans see a voice newly named in code or in a scene, by a literal or a numbered builder's call,
// and leave comments alone.
TEST_F(ShippedContentPaths, TheScansFindANewlyNamedVoiceWithoutAText) {
    TestSupport::TempFolder tree{"myproject-voice-scan"};
    fs::create_directories(tree.Path() / "Work/Pattern");
    fs::create_directories(tree.Path() / "Scenes");
    std::ofstream(tree.Path() / "Work/Pattern/NewWork.cpp")
        << "// \"common/998_common.ogg\" in a comment is not played\n"
           "SetTitleText(scene, \"ひいてね\", {\"work_header_2/999_work_header_2.ogg\", CountingChoice::HeaderVoice(99)});\n"
           "const auto voice = NumberVoiceConst::GetNumberFileName(7);  // NumberVoice(999)\n"
           "SePlayer::PlayAsync(\"Audio/SE/new_chime.ogg\", 1.0f);\n";
    std::ofstream(tree.Path() / "Scenes/New.scene.json")
        << "{\"m_doneAudioClip\": \"common/997_common\", \"m_voiceFileNames\": [\"setup/999_setup.ogg\"],\n"
           " \"m_popAudioClip\": \"Audio/SE/new_pop\", \"m_audioClip\": \"new_pop.ogg\", \"m_noAudioClip\": \"\"}\n";
    Named voices, sounds;
    ScanCode(tree.Path(), voices, &sounds);
    ScanResourceFiles(tree.Path(), voices, &sounds);
    // Sounds go their own way: a bare file name in a clip field is a sound no player finds.
    std::vector<std::string> soundProblems;
    for (const auto& [path, where] : sounds) soundProblems.push_back(path + " " + *where.begin() + ": " + SoundProblem(path));
    EXPECT_EQ(soundProblems, (std::vector<std::string>{"Audio/SE/new_chime.ogg Work/Pattern/NewWork.cpp: no such file",
                                                       "Audio/SE/new_pop Scenes/New.scene.json: no such file",
                                                       "new_pop.ogg Scenes/New.scene.json: no such file"}));
    std::set<std::string> named;
    for (const auto& [name, where] : voices) named.insert(name);
    EXPECT_EQ(named, (std::set<std::string>{"common/997_common", "number_basic/007_number_basic.ogg", "setup/999_setup.ogg",
                                             "work_header_2/999_work_header_2.ogg", "work_header_kazu_1/099_work_header_kazu_1.ogg"}));
    std::vector<std::string> missing = Missing(voices, VoiceExists);
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, (std::vector<std::string>{"common/997_common (Scenes/New.scene.json)", "setup/999_setup.ogg (Scenes/New.scene.json)",
                                                 "work_header_2/999_work_header_2.ogg (Work/Pattern/NewWork.cpp)",
                                                 "work_header_kazu_1/099_work_header_kazu_1.ogg (Work/Pattern/NewWork.cpp HeaderVoice(99))"}));
}

// A work's texts, voices and number ranges are its row's, a test level's its templates' (or the shared
// work texts'): the code of both holds none, apart from the tables below that the logic works with.
TEST_F(ShippedContentPaths, TheWorksCodeHoldsNoTextsOrVoices) {
    const std::map<std::string, std::string> logicTables = {
        {"Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.cpp", "the mark of a number not yet answered"},
        {"Work/Scripts/Common/Common/UsedValues/UsedCharacters.cpp", "the katakana a draw leaves out"},
        {"Work/Scripts/Common/Common/Utils/StringExtensionMethods.h", "the brackets a list of items is quoted in"},
        {"Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.cpp", "the kana tables"},
        {"Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect3/HiraganaIncorrect3Controller.cpp", "katakana that look the same half turned"},
        {"Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.cpp", "the katakana the selection works leave out"},
        {"Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/Common/KatakanaTestUtils.h", "katakana that look like their mirror image"},
        {"Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiAnyMaze1/KanjiAnyMaze1Controller.cpp", "katakana that look like kanji"},
        {"Work/Scripts/Pattern/1.Moji/Kanji/KanjiMaze/KanjiMaze1/KanjiMaze1Controller.cpp", "the kanji of the four ways"},
        {"Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.cpp", "the kanji numerals"},
        {"Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.cpp", "the weekday kanji in calendar order"},
        {"Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMasterExtras.h",
         "the topic mark after a phrase's blank"},
        {"Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/SentenceQuestionTypes.cpp",
         "the question words, the times and the question mark of the question works"},
        {"Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMasterExtras.h",
         "the particle after which two words may change places"},
        {"Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzleRules.cpp", "the small kana"},
        {"Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateUtils.cpp",
         "the label sets of the coordinate tables and the brackets of a position"},
        {"ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Common/CharacterFillRows.cpp", "the kana ranges and the long vowel mark"},
        {"ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupDataCreator/SentenceAdjectiveSetupDataCreators.cpp",
         "the long vowel mark, never the hidden character"},
        {"ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Common/SentenceHowToCountSentenceData.cpp", "the particle after the counted thing"},
        {"ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/ResultCell/SentenceHowToCountResultCells.cpp", "the mark of a blank not answered"},
    };
    const Named found = ContentInWorkCode(fs::canonical(Source()).parent_path());
    std::vector<std::string> content;
    for (const auto& [file, literals] : found)
        if (!logicTables.count(file))
            for (const std::string& literal : literals) content.push_back(file + ": " + literal);
    EXPECT_TRUE(content.empty()) << content.size() << " texts or voices in code:" << Join(content);
    for (const auto& [file, what] : logicTables) EXPECT_TRUE(found.count(file)) << file << " (" << what << ") holds none any more: take it off the list";
}

// The scan sees Japanese and voices in every literal form and leaves comments and characters alone.
TEST_F(ShippedContentPaths, TheWorkCodeScanFindsTextsAndVoicesButNotComments) {
    TestSupport::TempFolder tree{"myproject-content-scan"};
    fs::create_directories(tree.Path() / "Work/Pattern");
    std::ofstream(tree.Path() / "Work/Pattern/NewWork.cpp")
        << "// \"ひだり\" and \"common/001_common.ogg\" in a comment\n"
           "/* \"みぎ\" */ const char* a = \"ok\"; const char c = '\\'';\n"
           "SetTitleText(scene, \"ひいてね\", {\"work_header_2/999_work_header_2.ogg\", CountingChoice::HeaderVoice(9)});\n"
           "const auto r = R\"x(です \"quoted\")x\"; const auto e = \"say \\\"ＡＢ\\\"\"; const auto p = \"Work/Some/Template\";\n";
    // The test levels' code is read as the works' is.
    fs::create_directories(tree.Path() / "ComprehensionTest/Pattern");
    std::ofstream(tree.Path() / "ComprehensionTest/Pattern/NewLevel.h")
        << "static constexpr const char* TITLE = \"えらんでね\"; // \"comprehension_test_header/000_comprehension_test_header.ogg\"\n"
           "const char* v = \"comprehension_test_header/001_comprehension_test_header.ogg\"; const char* n = \"Master/level\";\n";
    const Named found = ContentInWorkCode(tree.Path());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.at("ComprehensionTest/Pattern/NewLevel.h"),
              (std::set<std::string>{"\"えらんでね\"", "\"comprehension_test_header/001_comprehension_test_header.ogg\""}));
    EXPECT_EQ(found.at("Work/Pattern/NewWork.cpp"), (std::set<std::string>{"\"ひいてね\"", "\"work_header_2/999_work_header_2.ogg\"", "HeaderVoice(9)",
                                                           "\"です \"quoted\"\"", "\"say \\\"ＡＢ\\\"\""}));
}

// Music and effects: every path the rows, the scenes and templates or the code name is a shipped file of
// the format its name says, decodes, stays under the ceiling, and the resources load it by the name the
// players ask for.
TEST_F(ShippedContentPaths, EverySoundTheRowsScenesOrCodeNameIsAShippedFileThatDecodes) {
    const std::string oldRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(Platform::Resources::DefaultRoot());
    struct Origin {
        const char* what;
        std::function<void(Named&)> collect;
        size_t atLeast;
        const char* sample;
    };
    const Origin origins[] = {
        {"the rows", [](Named& sounds) { sounds = RowSounds(); }, 13, "Audio/BGM/opening_intro.ogg"},
        {"the scenes and templates", [](Named& sounds) { Named voices; ScanResourceFiles(Source(), voices, &sounds); }, 7,
         "Audio/SE/achievement_kirakira"},
        {"the code", [](Named& sounds) { Named voices; ScanCode(fs::canonical(Source()).parent_path(), voices, &sounds); }, 0, nullptr},
    };
    for (const Origin& origin : origins) {
        SCOPED_TRACE(origin.what);
        Named sounds;
        origin.collect(sounds);
        EXPECT_GE(sounds.size(), origin.atLeast);
        if (origin.sample) {
            EXPECT_TRUE(sounds.count(origin.sample)) << origin.sample << " is not found";
        }
        std::vector<std::string> problems;
        for (const auto& [path, where] : sounds) {
            std::string why = SoundProblem(path);
            if (why.empty() && !Platform::Resources::Load<Platform::AudioClip>(MyProject::AudioResourceName(path))) why = "the resources do not load it";
            if (!why.empty()) problems.push_back(path + " (" + *where.begin() + "): " + why);
        }
        EXPECT_TRUE(problems.empty()) << problems.size() << " sounds not playable:" << Join(problems);
    }
    Platform::Resources::UnloadUnusedAssets();
    Platform::Resources::SetRoot(oldRoot);
}

// A looping track's last frame leads into its first as smoothly as neighbouring frames do, and the
// title's intro into its loop: a jump there is a click on every turn.
TEST_F(ShippedContentPaths, LoopingMusicJoinsItsEndToItsStartWithoutAClick) {
    auto pcmOf = [](const std::string& path) -> std::shared_ptr<const Platform::AudioPcm> {
        const fs::path file = SoundFile(path);
        if (file.empty()) return nullptr;
        const std::string bytes = ReadText(file);
        return std::make_shared<Platform::AudioPcm>(
            Platform::AudioDecoder::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, path));
    };
    // The 95th percentile of the steps between neighbouring frames of a channel.
    auto typicalStep = [](const Platform::AudioPcm& pcm, int channel) {
        std::vector<float> steps;
        for (int64_t f = 1; f < pcm.Frames(); ++f)
            steps.push_back(std::abs(pcm.samples[f * pcm.channels + channel] - pcm.samples[(f - 1) * pcm.channels + channel]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<ptrdiff_t>(steps.size() * 95 / 100), steps.end());
        return steps[steps.size() * 95 / 100];
    };
    // How much bigger the jump from the last frame of one to the first of the other is than a typical step.
    auto jumpRatio = [&](const Platform::AudioPcm& from, const Platform::AudioPcm& to) {
        float worst = 0;
        for (int c = 0; c < from.channels; ++c) {
            const float jump = std::abs(to.samples[c] - from.samples[(from.Frames() - 1) * from.channels + c]);
            worst = std::max(worst, jump / typicalStep(from, c));
        }
        return worst;
    };
    auto expectJoin = [&](const Platform::AudioPcm& from, const Platform::AudioPcm& to, const std::string& what) {
        ASSERT_EQ(from.channels, to.channels) << what;
        EXPECT_LE(jumpRatio(from, to), 1.0f) << what;
    };
    int loops = 0;
    for (int t = static_cast<int>(MyProject::BgmType::TITLE_WITH_INTRO); t <= static_cast<int>(MyProject::BgmType::CLEAR); ++t) {
        const auto* row = MyProject::BgmMasterTable::FindByBgmType(static_cast<MyProject::BgmType>(t));
        ASSERT_NE(row, nullptr) << "BgmType " << t;
        if (!row->IsLoop() && !row->HasIntro()) continue;
        const auto loop = pcmOf(row->LoopAudioClipPath());
        ASSERT_TRUE(loop && loop->Frames() > 0) << row->LoopAudioClipPath();
        expectJoin(*loop, *loop, row->LoopAudioClipPath() + " into itself");
        EXPECT_GE(loop->Frames(), 15 * loop->frequency) << row->LoopAudioClipPath() << " is too short to loop unnoticed";
        if (row->HasIntro()) {
            const auto intro = pcmOf(row->IntroAudioClipPath());
            ASSERT_TRUE(intro && intro->Frames() > 0) << row->IntroAudioClipPath();
            expectJoin(*intro, *loop, row->IntroAudioClipPath() + " into its loop");
        }
        ++loops;
    }
    EXPECT_EQ(loops, 6);

    // The check itself: the title's loop cut off at points that are not its end jumps there.
    const auto title = pcmOf(MyProject::BgmMasterTable::FindByBgmType(MyProject::BgmType::TITLE)->LoopAudioClipPath());
    ASSERT_TRUE(title);
    int jumps = 0;
    for (int sevenths = 1; sevenths <= 5; ++sevenths) {
        Platform::AudioPcm cut = *title;
        cut.samples.resize(static_cast<size_t>(cut.Frames() * sevenths / 7) * cut.channels);
        jumps += jumpRatio(cut, cut) > 1.0f;
    }
    EXPECT_GE(jumps, 4) << "cuts that are not the loop's end should show as jumps";
}

// The title's rest music is named for its format; a file dropped in under that name keeps it.
TEST_F(ShippedContentPaths, TheRestMusicIsTheTwentyFourBitWaveItsNameSays) {
    const std::string path = MyProject::BgmMasterTable::FindByBgmType(MyProject::BgmType::TITLE_REST)->LoopAudioClipPath();
    ASSERT_NE(path.find("44.1kHz24bit"), std::string::npos) << path;
    const std::string bytes = ReadText(SoundFile(path));
    const size_t fmt = bytes.find("fmt ");
    ASSERT_NE(fmt, std::string::npos) << path;
    auto u16 = [&](size_t at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
    EXPECT_EQ(u16(fmt + 8 + 14), 24) << "bits per sample";
    EXPECT_EQ(u16(fmt + 8 + 4) | u16(fmt + 8 + 6) << 16, 44100) << "sample rate";
    const Platform::AudioPcm pcm = Platform::AudioDecoder::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, path);
    EXPECT_EQ(pcm.frequency, 44100);
    EXPECT_TRUE(std::any_of(pcm.samples.begin(), pcm.samples.end(), [](float v) { return std::abs(v) > 0.01f; })) << "not silent";
}

TEST_F(ShippedContentPaths, TheCheckTellsAMissingPictureFromAPresentOne) {
    // A check that passed everything would hide every gap above.
    EXPECT_TRUE(PictureExists("common_sprite/id1.png"));
    EXPECT_TRUE(PictureExists("level/1"));
    EXPECT_FALSE(PictureExists("common_sprite/no_such_picture.png"));
    EXPECT_FALSE(VoiceExists("common/no_such_voice.ogg"));
    EXPECT_TRUE(VoiceExists("common/welcome.ogg"));
}

TEST_F(ShippedContentPaths, WidgetPicturesLoadAsSpritesOfTheirOwnShape) {
    const std::string oldRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(Platform::Resources::DefaultRoot());
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    struct Case {
        std::string path;
        float width, height;
    };
    const Case cases[] = {
        {MyProject::MyProjectConst::GetLevelIconResourcesPath(3), 192, 96},
        {MyProject::MedalIcon::GetResourcesPath(1, WorkType::KAZU, false), 128, 128},
        // "@" belongs to the name, not to a size suffix the loader would strip.
        {MyProject::MedalIcon::GetResourcesPath(5, WorkType::CHIE, true), 384, 384},
        {MyProject::WorkPicturePaths::GetNewBadgePath(WorkType::KAZU), 240, 96},
        {MyProject::WorkPicturePaths::GetWorkFilePath(WorkType::CHIE, MyProject::WorkFileImageType::FILE_FRAME), 480, 560},
        {MyProject::PlayerIconMasterTable::All().back().TitleSpriteResourcesPath(), 384, 384},
    };
    for (const Case& c : cases) {
        auto sprite = Platform::Resources::Load<Platform::Sprite>(c.path);
        ASSERT_TRUE(sprite) << c.path;
        EXPECT_EQ(sprite->rect().width, c.width) << c.path;
        EXPECT_EQ(sprite->rect().height, c.height) << c.path;
    }
    Platform::Resources::UnloadUnusedAssets();
    Platform::Resources::SetRoot(oldRoot);
}
