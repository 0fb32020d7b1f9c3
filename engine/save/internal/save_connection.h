// The save store's SQLite side, and the engine's door to it: adapters that
// keep tables of their own in the save database (the stored reminders) reach
// the connection here, and the engine's tests and benchmarks count its calls.
#pragma once

#include "engine/internal_only.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/save/internal/save_lock.h"
#include "engine/save/internal/sqlite_database.h"
#include "engine/save/save.h"

namespace engine {

struct SaveStore::Connection {
    enum class Mode {
        Writing,     // the file is open for writing; commits go to it
        Waiting,     // the file was read (or is new) but cannot be written now:
                     // writes wait in memory and commits try the file again
        MemoryOnly,  // the file could not be read: the run keeps its progress
                     // in memory and never touches the file
        NotOwner,    // another running copy owns the save: what the file held
                     // is read, writes stay pending in memory and never go to it
    };

    Mode mode = Mode::Writing;
    SaveLock lock;  // held for the store's life once owned
    std::unique_ptr<SqliteDatabase> database;
    std::optional<SqliteStatement> upsert;  // declared after database: it goes first
    std::uint64_t earlierCalls = 0;         // made by connections since closed

    void close() {
        upsert.reset();
        if (database) earlierCalls += database->callCount();
        database.reset();
    }
};

// The connection of `store`, for the engine's adapters.
SaveStore::Connection* connectionOf(SaveStore& store);

// The save database while the store writes its file, else nullptr (an adapter
// then keeps its tables in memory for the run). It stays open and in place
// for the store's life once handed out.
SqliteDatabase* saveDatabase(SaveStore& store);

// Calls into SQLite since the store opened: an idle tick must not add any.
std::uint64_t sqliteCallCount(SaveStore& store);

}  // namespace engine
