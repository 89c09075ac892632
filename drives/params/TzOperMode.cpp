/*
 * Builds the Fenn mode page from the record for its class id and gives typed access to the pages
 * the engine holds. An import hands one converter to those pages in turn.
 */
#include "drives/params/TzOperMode.h"

#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzIndexing.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/ModeTables.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzPreset.h"

using mode_config::Child;

TzOperMode::TzOperMode(int classId) : ModeConfiguration(mode_tables::Fenn(classId)) {}

FennAnalog* TzOperMode::GetAnalog() const
{
    // The cast is unchecked and relies on the record placing a FennAnalog in this slot; the
    // getters below rely on their own types likewise.
    return static_cast<FennAnalog*>(Page(Child::Analog));
}

TzPreset* TzOperMode::GetPreset() const
{
    return static_cast<TzPreset*>(Page(Child::Preset));
}

TzFollower* TzOperMode::GetFollower() const
{
    return static_cast<TzFollower*>(Page(Child::Follower));
}

TzIndexing* TzOperMode::GetIndexing() const
{
    return static_cast<TzIndexing*>(Page(Child::Index));
}

TzHoming* TzOperMode::GetHoming() const
{
    return static_cast<TzHoming*>(Page(Child::Homing));
}

void TzOperMode::ImportPar(TzIvoConverter& converter)
{
    // Indexing goes before homing.
    GetAnalog()->ImportIvoParameters(converter);
    GetPreset()->ImportPar(converter);
    GetFollower()->ConvertLegacyParameters(&converter);
    // Null on the drive without indexing, which skips this step.
    if (TzIndexing* indexing = GetIndexing())
        indexing->ConvertLegacyParameters(&converter);
    if (TzHoming* homing = GetHoming())
        homing->ConvertLegacyParameters(&converter);
}
