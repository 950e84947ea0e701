#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace MyProject {

// The 25 voiced and half-voiced kana of each script.
class DakutenHandakutenUtils final {
public:
    DakutenHandakutenUtils() = delete;

    // Local scale of the stroke-order picture of a voiced or half-voiced kana.
    static constexpr float LOCAL_SCALE = 0.86f;

    static const std::vector<std::string>& HIRAGANAS();
    static const std::vector<std::string>& KATAKANAS();
    // The hiragana followed by the katakana.
    static const std::vector<std::string>& CHARACTERS();

    static const std::vector<std::string>& Get(bool isKatakana) { return isKatakana ? KATAKANAS() : HIRAGANAS(); }
    static bool IsDakutenOrHandakuten(Sorvel::NullableText text);
};

}  // namespace MyProject
