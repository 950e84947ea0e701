/*
 * Places the parts of a drag-the-word task: pictures, sentence texts, cards and the slots over the
 * blanks. The steps build on each other's positions. PlacePictures has to come before
 * LayOutSentences, which reads the picture positions to find its columns, and FitSlot has to come
 * after it, as it copies the position of a placeholder text. All positions are local to the parent
 * node.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordLayout.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SentenceDropComponent.h"

namespace MyProject::DragWord {

std::vector<std::vector<LinePlace>> LinePlaces(const Task& task, const std::vector<float>& pictureXs, float top, float lineSpacing) {
    // Two sentences with two pictures stand side by side, each under its picture; in any other
    // case all lines form one centred column.
    const bool columns = task.sentences.size() == 2 && pictureXs.size() == 2;
    std::vector<std::vector<LinePlace>> out;
    int row = 0;
    for (const Sentence& sentence : task.sentences) {
        if (columns) row = 0;
        const float x = columns ? pictureXs[static_cast<size_t>(sentence.picture)] : 0.0f;
        std::vector<LinePlace> lines;
        // The row number restarts for each sentence in columns and runs on otherwise. With top 1.0
        // and spacing 0.5, two one-line sentences both stand at 1.0 in columns, but at 1.0 and 0.5
        // in a single column.
        for (size_t l = 0; l < sentence.lines.size(); ++l) lines.push_back(LinePlace{x, top - lineSpacing * static_cast<float>(row++)});
        out.push_back(std::move(lines));
    }
    return out;
}

void PlacePictures(const std::vector<Platform::SpriteRenderer*>& pictures, glm::vec3 home, float spacing, float pairScale) {
    const float count = static_cast<float>(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        Platform::Node* node = pictures[i]->GetNode();
        // The row is centred on home.x: with spacing 4, two pictures stand at -2 and +2 from it,
        // three at -4, 0 and +4, and a single one at home itself.
        node->SetLocalPosition({home.x + spacing * (static_cast<float>(i) - (count - 1.0f) / 2.0f), home.y, home.z});
        // The factor multiplies the scale the node already has, so this is meant to run once for
        // each set of pictures.
        if (pictures.size() > 1) node->SetLocalScale(node->LocalScale() * glm::vec3(pairScale, pairScale, 1.0f));
    }
}

namespace {

void ShiftX(const std::vector<Platform::TextBase*>& texts, float dx) {
    for (Platform::TextBase* text : texts) {
        Platform::Node* node = text->AsComponent()->GetNode();
        node->SetLocalPosition(node->LocalPosition() + glm::vec3(dx, 0.0f, 0.0f));
    }
}

float EdgeLeft(Platform::TextBase* text) { return text->AsComponent()->GetNode()->LocalPosition().x - Sorvel::TextExtensionMethods::GetPreferredWidthHalf(text); }
float EdgeRight(Platform::TextBase* text) { return text->AsComponent()->GetNode()->LocalPosition().x + Sorvel::TextExtensionMethods::GetPreferredWidthHalf(text); }

}  // namespace

void LayOutSentences(const Task& task, const std::vector<std::vector<Platform::TextMesh*>>& texts, const std::vector<Platform::SpriteRenderer*>& pictures,
                     glm::vec3 home, float textGap, float lineSpacing, float halfWidth, bool alignLines) {
    std::vector<float> pictureXs;
    for (Platform::SpriteRenderer* picture : pictures) pictureXs.push_back(picture->GetNode()->LocalPosition().x);
    const auto places = LinePlaces(task, pictureXs, home.y, lineSpacing);
    for (size_t s = 0; s < task.sentences.size(); ++s) {
        std::vector<std::vector<Platform::TextBase*>> lines;
        // The texts of a sentence are one flat list, so the counter runs on over its lines. There
        // must be one text for each piece, in the same order.
        size_t next = 0;
        for (size_t l = 0; l < task.sentences[s].lines.size(); ++l) {
            std::vector<Platform::TextBase*> line;
            for (size_t k = 0; k < task.sentences[s].lines[l].size(); ++k) line.push_back(texts[s][next++]);
            Text_TextAlignner::Align(line, textGap);
            for (Platform::TextBase* text : line) {
                Platform::Node* node = text->AsComponent()->GetNode();
                const glm::vec3 p = node->LocalPosition();
                // The x that Align gave is kept as an offset from the place of the line, while y
                // and z are set outright.
                node->SetLocalPosition({p.x + places[s][l].x, places[s][l].y, home.z});
            }
            // A right edge at 5.4 with a half width of 5 moves the line left by 0.4. The left edge
            // is tested afterwards at the new position, so for a line wider than the whole area
            // the left edge wins. Both tests need at least one piece in the line.
            if (const float over = EdgeRight(line.back()) - halfWidth; over > 0.0f) ShiftX(line, -over);
            if (const float under = -halfWidth - EdgeLeft(line.front()); under > 0.0f) ShiftX(line, under);
            lines.push_back(std::move(line));
        }
        // The first line moves so that its left edge meets that of the second. This waits until
        // both lines are done, since the shifts above may still move the second one.
        if (alignLines && lines.size() == 2)
            ShiftX(lines[0], Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(lines[1].front()) - Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(lines[0].front()));
    }
}

void StackCards(const std::vector<DraggableTextCard*>& cards, float gap) {
    // Upwards from where a row of cards stands, so the column stays on the work area.
    float top = -(cards.empty() ? 0.0f : cards.back()->PlateHeight() / 2.0f);
    // Two cards of height 1 with a gap of 0.2 start from -0.5 and reach 1.9, or 1.7 without the
    // last gap. Going down from there, their centres are at 1.2 and 0, so the last card stands at
    // height 0.
    for (DraggableTextCard* card : cards) top += card->PlateHeight() + gap;
    top -= gap;
    for (DraggableTextCard* card : cards) {
        Platform::Node* node = card->GetNode();
        const float height = card->PlateHeight();
        node->SetLocalPosition({0.0f, top - height / 2.0f, node->LocalPosition().z});
        top -= height + gap;
        // This comes after the move, so that the card takes its stacked place as its default.
        card->ResetDefaultLocalPosition();
    }
}

// Only the alpha changes, so the text keeps its place and its letters and can still be measured.
void HideText(Platform::TextMesh* text) {
    Platform::Color color = text->GetColor();
    color.a = 0.0f;
    text->SetColor(color);
}

void FitSlot(SentenceDropComponent* slot, Platform::TextMesh* placeholder) {
    slot->Setup(placeholder);
    Platform::Node* node = slot->GetNode();
    const glm::vec3 at = placeholder->GetNode()->LocalPosition();
    // The slot takes x and y from the placeholder but keeps its own depth. Local positions are
    // copied, so both nodes need the same parent space.
    node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    const float width = Sorvel::TextExtensionMethods::GetPreferredSize(placeholder).x + slot->SizeOffset();
    // Only the width follows the word; the height of the frame stays, and a slot without a sprite
    // is left as it is.
    if (auto* frame = node->GetComponentInChildren<Platform::SpriteRenderer>()) frame->SetSize({width, frame->size().y});
}

}  // namespace MyProject::DragWord
