// Setting a damaged save database aside: the file is kept for a developer to
// look at, under a name that says when it was found, and the game starts on a
// fresh one.
#pragma once

#define PAWDO_INTERNAL_OF save
#include "engine/internal_only.h"

#include <ctime>
#include <filesystem>

namespace engine {

// "<file>.damaged-YYYYMMDD-HHMMSS" in local time; "-2", "-3", ... is added
// when that name is taken, so an earlier damaged copy is never overwritten.
std::filesystem::path damagedName(const std::filesystem::path& file, std::time_t when);

// Renames `file` and its "-wal" and "-shm" companions, when present, to the
// damaged name (companions keep their suffix, so SQLite still reads them as
// a set). Returns the new name of `file`; throws std::filesystem::filesystem_error
// when a rename fails.
std::filesystem::path moveDamagedAside(const std::filesystem::path& file, std::time_t when);

// Copies `file` and its "-wal" companion, when present, to the damaged name
// and leaves them where they are: for a file of which only some rows are bad.
// Returns the copy's name; throws std::filesystem::filesystem_error on failure.
std::filesystem::path copyDamagedAside(const std::filesystem::path& file, std::time_t when);

}  // namespace engine
