#pragma once
#include <vector>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

// The text files (stage lists, problem tables) a work's template names, in authored order.
struct TextAssetsSetting {
    std::vector<Platform::AssetRef<Platform::TextAsset>> m_settings;

    int Count() const { return static_cast<int>(m_settings.size()); }
    // Outside the list: IndexOutOfRangeException.
    Platform::TextAsset* GetByIndex(int index) const;
    Platform::TextAsset* GetByNumber(int number) const { return GetByIndex(number - 1); }
    std::vector<Platform::TextAsset*> GetByNumbers(const std::vector<int>& numbers) const;
    // The file named by the id with at least three (four) digits, 7 -> "007" ("0007"); nullptr when absent.
    Platform::TextAsset* GetByPatternId(int patternId) const;
    Platform::TextAsset* GetByPatternId4Digit(int patternId) const;
    Platform::TextAsset* ElementAtRandom() const;

    auto begin() const { return m_settings.begin(); }
    auto end() const { return m_settings.end(); }

    PLATFORM_RECORD(TextAssetsSetting, m_settings)
};

}  // namespace MyProject
