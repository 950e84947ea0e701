#pragma once
#include <memory>
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class KanjiWordMaster;
class WorkVoicePlayer;

namespace KanjiPictureMaze {

// A kanji word's picture with a word under it. On the cursor's first entry the picture hops, the
// word (rewritten when a correct name was kept) turns red and its characters jump while the word
// row's voice plays.
class PictureCell : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    const KanjiWordMaster* Word() const { return m_kanjiWordMaster; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void Keep(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::string& shownName,
              std::string correctName);
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::string m_correctName;

public:
    PLATFORM_FIELDS_BASE(PictureCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace KanjiPictureMaze

}  // namespace MyProject
