// The save store's SQLite side: the connection the store keeps, and the count
// of its calls the engine's tests and benchmarks read. Adapters that keep
// tables of their own in the save database reach it through
// engine/save/sqlite_database.h instead.
#pragma once

#define PAWDO_INTERNAL_OF save
#include "engine/internal_only.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/save/internal/save_lock.h"
#include "engine/save/sqlite_database.h"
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

// Calls into SQLite since the store opened: an idle tick must not add any.
std::uint64_t sqliteCallCount(SaveStore& store);

}  // namespace engine
