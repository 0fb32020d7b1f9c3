// The game's side of the browser's save journal (pawdo_saves.js keeps it
// in localStorage). The save file lives in the page's memory and is copied
// to IndexedDB only some milliseconds after a commit; a reload or a closed
// tab in between would lose that commit. So each commit's changed keys are
// handed to the page before the tick returns, and the page writes them to
// localStorage at once. At start, what the journal holds is written over
// the copy read back from IndexedDB, before anything reads the store.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/save/save.h"

namespace web {

class SaveJournal {
public:
    // Writes the page's journal into `store` and commits it, then takes the
    // store's entries as the ones the page has.
    void replayInto(engine::SaveStore& store);
    // After a commit: every key whose value changed since the last one goes
    // to the page, which journals it and starts a copy to IndexedDB.
    void committed(const engine::SaveStore& store);

private:
    std::map<std::string, engine::SaveValue, std::less<>> known_;
};

}  // namespace web
