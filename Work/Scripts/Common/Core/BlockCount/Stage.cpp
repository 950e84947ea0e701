/*
 * Parses a stage text into a grid of block heights: a non-empty line is a depth row, and each
 * digit is the height of one stack. The constructor checks the cells as it reads them, then
 * derives the greatest height, the block total and the voice file name from the finished grid.
 * Later reads go through the bounds-checked Get.
 */
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"
#include <algorithm>
#include <numeric>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject::BlockCount1 {

namespace {
// Split at the first separator that matches at each position, dropping empty lines.
std::vector<std::string_view> SplitLines(std::string_view text, const std::array<std::string_view, 2>& separators) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        size_t length = 0;
        // At a carriage return the first separator fails and the second matches both characters,
        // so the return does not end up in the line as a bad digit.
        for (std::string_view separator : separators)
            if (text.substr(i, separator.size()) == separator) {
                length = separator.size();
                break;
            }
        if (length == 0) {
            ++i;
            continue;
        }
        // Two separators in a row leave i equal to start, so a blank line adds no depth row.
        if (i > start) lines.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    // Keeps a last line that has no line break after it.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
}  // namespace

const std::array<std::string_view, 2>& Stage::Separators() {
    static const std::array<std::string_view, 2> separators{"\n", "\r\n"};
    return separators;
}

Stage::Stage(const Platform::TextAsset& textAsset) : Stage(std::string_view(textAsset.text())) {}

Stage::Stage(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text, Separators());
    if (lines.empty()) throw Platform::IndexOutOfRangeException("a stage needs at least one line");
    m_depth = static_cast<int>(lines.size());
    m_width = static_cast<int>(lines[0].size());
    m_array.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_depth));
    for (int z = 0; z < m_depth; ++z) {
        const std::string_view line = lines[static_cast<size_t>(z)];
        // The first line sets the width; characters beyond it in a longer line are not read.
        if (static_cast<int>(line.size()) < m_width)
            throw Platform::IndexOutOfRangeException("stage line " + std::to_string(z + 1) + " is shorter than the first");
        for (int x = 0; x < m_width; ++x) {
            const char c = line[static_cast<size_t>(x)];
            // ToInt would take a space or a sign around a digit: a cell is exactly one digit.
            if (c < '0' || c > '9') throw Platform::FormatException("stage line " + std::to_string(z + 1) + ": '" + std::string(1, c) + "' is no digit");
            m_array[static_cast<size_t>(x + z * m_width)] = Sorvel::StringParseExtensionMethods::ToInt(std::string(1, c));
        }
    }
    // There is at least one cell here, because SplitLines returns no empty line, so max_element
    // has something to point at.
    m_height = *std::ranges::max_element(m_array);
    m_blockCount = std::accumulate(m_array.begin(), m_array.end(), 0);
    if (m_blockCount >= 0 && m_blockCount <= 100) m_voiceFileName = VoiceUtils::GetVoiceFileName(m_blockCount);
}

std::vector<Stage> Stage::Create(std::span<const Platform::TextAsset* const> textAssets) {
    std::vector<Stage> stages;
    stages.reserve(textAssets.size());
    for (const Platform::TextAsset* asset : textAssets) {
        // A null entry throws, and the stages built before it are dropped.
        if (!asset) throw Platform::NullReferenceException();
        stages.emplace_back(*asset);
    }
    return stages;
}

int Stage::Get(int x, int z) const {
    // x is tested on its own because in a grid 3 wide x = 3, z = 0 would give index 3, the first
    // cell of the next row.
    if (x < 0 || x >= m_width || z < 0 || z >= m_depth) throw Platform::IndexOutOfRangeException();
    return m_array[static_cast<size_t>(x + z * m_width)];
}

std::vector<int> StageExtensionMethods::GetBlockCount(std::span<const Stage> stages) {
    std::vector<int> counts;
    counts.reserve(stages.size());
    for (const Stage& stage : stages) counts.push_back(stage.BlockCount());
    return counts;
}

}  // namespace MyProject::BlockCount1
