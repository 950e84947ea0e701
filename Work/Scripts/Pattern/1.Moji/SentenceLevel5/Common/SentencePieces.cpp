/*
 * Shows a sentence as one cloned text per piece, broken into centred lines. A first pass sets the
 * texts and sorts them into lines with the gaps between them; a second gives each line its height
 * and aligns it. The texts are set before aligning, so that a row is laid out with its final
 * words.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePieces.h"

#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject::SentenceLevel5 {

std::vector<Platform::TextMesh*> ShowPieces(Platform::TextMesh* source, const std::vector<SentencePiece>& pieces, size_t sized,
                                            const std::string& sizing, float spacing, float lineSpacing) {
    using Gap = SentencePiece::Gap;
    std::vector<Platform::TextMesh*> texts = CloneExtensionMethods::Clone(source, static_cast<int>(pieces.size()));
    std::vector<std::vector<Platform::TextBase*>> lines(1);
    std::vector<std::vector<float>> gaps(1);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // kNoBlank equals no index, so passing it leaves every piece with its own text.
        texts[i]->SetText(i == sized ? sizing : pieces[i].text);
        lines.back().push_back(texts[i]);
        // The last piece's `after` is ignored, so a closing LINE opens no empty line.
        if (i + 1 == pieces.size()) break;
        const Gap after = pieces[i].after;
        if (after == Gap::LINE) {
            // A line break adds no gap, which keeps each line at one gap fewer than it has texts.
            lines.emplace_back();
            gaps.emplace_back();
        } else {
            gaps.back().push_back(after == Gap::JOINED ? 0.0f : spacing);
        }
    }
    if (pieces.empty()) return texts;
    const float top = source->GetNode()->LocalPosition().y + lineSpacing * static_cast<float>(lines.size() - 1) / 2.0f;
    for (size_t line = 0; line < lines.size(); ++line) {
        for (Platform::TextBase* text : lines[line]) {
            Platform::Node* node = static_cast<Platform::TextMesh*>(text)->GetNode();
            glm::vec3 position = node->LocalPosition();
            position.y = top - lineSpacing * static_cast<float>(line);
            node->SetLocalPosition(position);
        }
        Text_TextAlignner::Align(lines[line], gaps[line]);
    }
    return texts;
}

}  // namespace MyProject::SentenceLevel5
