#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
}  // namespace MyProject

// The pictures of one category that the select-alignment works show: one picture of each group that
// the works may use, of a category other than the one any work used last.
namespace MyProject::WisdomSelectAlignment1::CategoryPictures {

std::vector<const CommonSpriteMaster*> Pool(const CommonSpriteCategoryMaster& category);
// The smallest pool of any category: a task may ask for no more pictures.
int FewestInCategory();
// count distinct rows of the next category, in random order.
std::vector<const CommonSpriteMaster*> Draw(int count);
// Their pictures, with their name voices loaded at the same time; picture i is row i's.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(const Platform::Component* owner,
                                                                        const std::vector<const CommonSpriteMaster*>& rows);
inline Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(const Platform::Component* owner, int count) {
    return LoadAsync(owner, Draw(count));
}

}  // namespace MyProject::WisdomSelectAlignment1::CategoryPictures
