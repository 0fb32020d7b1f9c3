#include "app/web/save_trouble.h"

#include <emscripten.h>

#include <string>

namespace web {

namespace {

struct Reason {
    const char* english;
    const char* japanese;
};

Reason reasonOf(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::StorageFull:
            return {"the browser's storage for this site is full", "このサイト用のブラウザの保存領域がいっぱいです"};
        case SaveTrouble::NotAllowed:
            return {"this browser does not let the game keep data", "このブラウザではデータを保存できない設定です"};
        case SaveTrouble::Unread:
            return {"the save kept in this browser could not be read",
                    "このブラウザに保存されたデータを読み込めませんでした"};
        case SaveTrouble::Unreachable:
        case SaveTrouble::None: break;
    }
    return {"the browser's storage cannot be reached", "ブラウザの保存領域にアクセスできません"};
}

EM_JS(int, pawdo_save_trouble_at_start, (), {
    return typeof pawdoSaves == 'object' ? pawdoSaves.troubleAtStart() : 0;
});

}  // namespace

SaveTrouble saveTroubleAtStart() { return saveTroubleFrom(pawdo_save_trouble_at_start()); }

SaveTrouble saveTroubleFrom(int number) {
    if (number < 0 || number > static_cast<int>(SaveTrouble::Unread)) return SaveTrouble::None;
    return static_cast<SaveTrouble>(number);
}

engine::SaveMessage saveTroubleMessage(SaveTrouble trouble) {
    const Reason reason = reasonOf(trouble);
    std::string line = std::string("Save store: the save cannot be copied to the browser's lasting storage (") +
                       reason.english + "); retried later";
    return {std::move(line), engine::cannotSaveNotice({reason.english, reason.japanese})};
}

}  // namespace web
