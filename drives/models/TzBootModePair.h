#pragma once
// The boot-mode pair of a family: its drive object names the family's drive record, its
// node manager the engine and node record that carry out the download.

#include "drives/models/TzBlockDownloadNodeMgr.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzLineDownloadNodeMgr.h"

#define TZ_BOOT_MODE_PAIR(Prefix, Engine)                                                         \
    class Prefix##BrokenDrive : public TzBootDrive {                                              \
    public:                                                                                       \
        Prefix##BrokenDrive() : TzBootDrive(boot_mode::Prefix()) {}                               \
    };                                                                                            \
    class Prefix##BrokenNodeMgr : public Engine {                                                 \
    public:                                                                                       \
        Prefix##BrokenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)           \
            : Engine(boot_mode::Prefix##Node(), drive, item, tree)                                \
        {                                                                                         \
        }                                                                                         \
    }
