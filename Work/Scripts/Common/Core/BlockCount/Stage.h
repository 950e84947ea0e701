#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace Platform {
class TextAsset;
}

namespace MyProject::BlockCount1 {

// A heap of blocks read from its text: one line per depth row of the floor grid, one digit per cell
// giving the height of the column standing there. Immutable once read.
class Stage final : public IHasVoiceFileName {
public:
    // A text without any non-empty line, a line shorter than the first or a cell that is no decimal
    // digit throws (IndexOutOfRangeException, FormatException).
    explicit Stage(const Platform::TextAsset& textAsset);
    explicit Stage(std::string_view text);

    static std::vector<Stage> Create(std::span<const Platform::TextAsset* const> textAssets);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Depth() const { return m_depth; }
    int BlockCount() const { return m_blockCount; }
    // The number's voice for BlockCount (0 to 100), empty otherwise.
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

    // The column height at floor column x, depth row z.
    int Get(int x, int z) const;

private:
    static const std::array<std::string_view, 2>& Separators();

    std::vector<int> m_array;
    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;
    int m_blockCount = 0;
    std::string m_voiceFileName;
};

namespace StageExtensionMethods {
std::vector<int> GetBlockCount(std::span<const Stage> stages);
}

}  // namespace MyProject::BlockCount1
