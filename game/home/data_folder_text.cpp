#include "game/home/data_folder_text.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void DataFolderText::describe(engine::ClassBuilder<DataFolderText>& d) {
    d.field("FolderT", &DataFolderText::FolderT);
}

void DataFolderText::onSceneStart() {
    engine::UiText* text = FolderT.get();
    if (!text) {
        world().log().write("DataFolderText: no text set for FolderT");
        return;
    }
    std::error_code unknown;
    const std::filesystem::path dir = world().store().file().parent_path();
    const std::filesystem::path whole = std::filesystem::absolute(dir, unknown);
    const std::string folder = (unknown ? dir : whole).string();
    if (deviceIsJapanese(world())) {
        text->text = "データフォルダー：\n" + folder;
        text->font = std::string(engine::kBuiltInFont);
    } else {
        text->text = "Data folder:\n" + folder;
    }
}

}  // namespace game
