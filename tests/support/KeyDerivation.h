#pragma once
// The key of every keyed database of the process (the motor database a test makes, the one
// the program under test opens, a copy's target) derived in one round: the engine's tens of
// thousands of rounds, each through the sanitizer's allocator, took most of the time of a
// start of the program. The files are made and read in the process alike, so nothing else
// of their reading changes. A program that hands a keyed file it made to a program of its
// own (which derives as every user's does) keeps the engine's rounds.

#include "platform/Database.h"

namespace tztest {

inline void DeriveKeysInOneRound()
{
    platform::Database::Open(":memory:", platform::Database::Mode::Create)
        .ExecScript("PRAGMA cipher_default_kdf_iter = 1");
}

} // namespace tztest
