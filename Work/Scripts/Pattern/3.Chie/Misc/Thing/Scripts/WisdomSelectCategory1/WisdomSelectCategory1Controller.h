#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/CircleCountText/CircleCountText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectCategory1/PhysicsSprite.h"

namespace MyProject {

class CommonSpriteMaster;
class CommonSpriteSubCategoryMaster;
class IWorkMixScene;
class WorkVoicePlayer;
class WorkWisdomSelectCategory1Master;

namespace WisdomSelectCategory1 {

// Pictures scattered over the screen and one category named; the child carries every picture of it
// into the tray, whose counter shows how many lie there. A wrong picture in the tray only sounds wrong.
class WisdomSelectCategory1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkWisdomSelectCategory1Master>;
    using CategoryTable = MasterTableObject<CommonSpriteSubCategoryMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    struct Draw {
        Pictures correct;  // the category's pictures drawn, in id order
        Pictures shown;    // every picture on screen, in screen order
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // From the catalogue's usable pictures: correctCount of the category and total - correctCount of
    // the other sub-categories (never independent ones), as many as there are.
    static Draw DrawPictures(const Pictures& catalogue, int total, int correctCount, int category, const std::vector<int>& others);
    // The tray's pictures of the category: the counter's filled circles.
    static int CountOf(const Pictures& tray, int category);
    // Right while the tray holds nothing of another category; solved when it holds exactly `correct`.
    static bool IsRight(const Pictures& tray, int category);
    static bool IsSolved(const Pictures& tray, const Pictures& correct);
    // InvalidOperationException naming the table and task of the first row with an empty list, a
    // picture count above a total it may be drawn with, a category the category table lacks or without
    // a usable picture, or a picture both of a category and of one of the other sub-categories.
    static void Validate(const Table& tasks, const CategoryTable& categories, const Pictures& catalogue, const std::string& tableName);

    const Draw& Drawn() const { return m_draw; }
    const std::vector<PhysicsSprite*>& Sprites() const { return m_sprites; }
    const Pictures& Tray() const { return m_selected; }

    Platform::Ref<PhysicsSprite> m_physicsSpriteSource;
    Platform::Ref<Platform::TextMesh> m_categoryNameText;
    Platform::Ref<CircleCountText> m_circleCountText;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<MyProject::Tray> m_tray;
    int m_maxColumn = 4;
    int m_maxRow = 3;
    float m_layoutSpacing = 2.2f;
    PLATFORM_FIELDS(WisdomSelectCategory1Controller, m_physicsSpriteSource, m_categoryNameText, m_circleCountText, m_correctPlayers, m_dragTutorial,
                    m_tray, m_maxColumn, m_maxRow, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync();
    void SetupCountText(bool withTween);

    int m_category = 0;
    Draw m_draw;
    Pictures m_selected;
    std::vector<PhysicsSprite*> m_sprites;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace WisdomSelectCategory1

}  // namespace MyProject
