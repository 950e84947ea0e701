#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Color.h"

namespace MyProject::SentenceListenCore::SentenceListenCore1 {

// One task of the listen core as a row's source builds it: choice i shows picture i and, tapped wrong,
// plays voice i (none when empty). A two-picture task lists the right choice first and is shuffled by
// the core.
struct ListenChoices {
    std::vector<std::string> spritePaths;
    std::vector<std::string> voiceFileNames;
    int correctIndex = 0;
    std::string sentence;
    bool isBorder = false;
    bool isTwoPicture = false;
    // Set after the screen is built: every picture mirrored or not.
    std::optional<bool> flipX;
    // Set after the screen is built: the sentence's colour, its alpha kept.
    std::optional<Platform::Color> sentenceColor;
    // The title case, for a kind whose titles go by case.
    std::string titleCase;
};

}  // namespace MyProject::SentenceListenCore::SentenceListenCore1
