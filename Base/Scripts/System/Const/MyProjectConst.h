#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// App-wide counts, limits, ids and small fixed tables. The lists are built once and never change.
class MyProjectConst final {
public:
    MyProjectConst() = delete;

    static constexpr std::string_view ASSET_IN_ASSET_BUNDLE_DIRECTORY_NAME = "Assets/@Project/Base/AssetInAssetBundle";
    static constexpr float VOICE_NUMBER_HIRAGANA_CORRECTION_VOLUME_IOS = 0.3f;
    static constexpr float VOICE_NUMBER_HIRAGANA_CORRECTION_VOLUME_ANDROID = 0.8f;
    static constexpr int MAX_PLAYER_COUNT = 5;
    static constexpr int MISSION_COUNT = 10;
    static constexpr int TASK_COUNT = 5;
    static constexpr int QUESTION_COUNT = 50;
    static constexpr int PLAYER_NAME_MAX_COUNT = 10;
    static constexpr int REQUEST_REVIEW_WORK_PLAY_COUNT = 10;
    static constexpr int THEME_WORK_STAGE_COUNT = 40;
    static constexpr int MAX_WORK_LEVEL = 5;
    static constexpr int INVALID_SEAL_ID = 0;
    static constexpr int NOT_YET_AFFIX_SEAL_ID = -1;

    // The 80 kanji of the first school year, one character each.
    static const std::unordered_set<std::string>& KANJIS();
    static const std::vector<int>& DefaultSealIds();
    static const std::vector<std::string>& ExcludeNames();
    static const std::vector<std::string>& ExcludeNames2();
    static const std::vector<int>& WorkLevels();

    static Platform::Color ProgressTextDefaultColor();
    // 1 on iPhone, 0.6 elsewhere; scales the option voice volume for speech.
    static float CorrectionVoiceVolume();

    // The path with every "<asset bundle root>/" removed.
    static std::string GetPathFromAssetBundleDirectory(std::string_view path);
    // "level/1" to "level/5"; ArgumentOutOfRangeException outside 1 to 5.
    static std::string GetLevelIconResourcesPath(int workLevel);
    // The kanji numeral of 1 to 10; ArgumentOutOfRangeException outside.
    static std::string GetKanji(int number);
    // 1, 2, ..., maxWorkLevel; ArgumentOutOfRangeException when negative.
    static std::vector<int> CreateWorkLevelsFromMaxWorkLevel(int maxWorkLevel);
    // True when text is exactly one of KANJIS; an absent text is not.
    static bool IsKanji(Sorvel::NullableText text);
};

}  // namespace MyProject
