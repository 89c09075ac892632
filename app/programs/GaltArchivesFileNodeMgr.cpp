/*
 * Gives an archived file's node its own popup, and a help topic chosen by source or header class.
 */
#include "app/programs/GaltArchivesFileNodeMgr.h"

#include "app/programs/TzFile.h"

void GaltArchivesFileNodeMgr::SetupNode()
{
    SetMenu(TzGenFileNodeMgr::kMenu, kMenuSub);
    const int classId = GetObject() ? GetObject()->GetClass() : 0;
    if (classId == TzFile::kSourceClass)
        SetHelpTopic(1037);
    else if (classId == TzFile::kHeaderClass)
        SetHelpTopic(1026);
}
