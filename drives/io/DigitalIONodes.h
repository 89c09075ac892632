#pragma once
// The tree nodes of the digital input and output assignment pages, one thin class per
// family page over the node engine, and the maker the drives' root nodes call.

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIONodeMgr.h"

class TzObject;
class TzWorkspaceView;

using VexaADigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaAInNode>;
using VexaADigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaAOutNode>;
using VexaABDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaABInNode>;
using VexaABDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaABOutNode>;
using VexaADDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaADInNode>;
using VexaADDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaADOutNode>;
using VexaTDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaTInNode>;
using VexaTDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaTOutNode>;
using VexaNDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNInNode>;
using VexaNDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNOutNode>;
using VexaNBDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNBInNode>;
using VexaNBDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNBOutNode>;
using VexaNVDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNVInNode>;
using VexaNVDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNVOutNode>;
using VexaNDDigInNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNDInNode>;
using VexaNDDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::VexaNDOutNode>;
using QuenDigInNodeMgr = TzDigitalIONodeOf<&digital_io::QuenInNode>;
using QuenDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::QuenOutNode>;
using OstrelDigInNodeMgr = TzDigitalIONodeOf<&digital_io::OstrelInNode>;
using OstrelDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::OstrelOutNode>;
using TravexDigInNodeMgr = TzDigitalIONodeOf<&digital_io::TravexInNode>;
using TravexDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::TravexOutNode>;
using SoltDigInNodeMgr = TzDigitalIONodeOf<&digital_io::SoltInNode>;
using SoltDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::SoltOutNode>;
using BrennDigInNodeMgr = TzDigitalIONodeOf<&digital_io::BrennInNode>;
using BrennDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::BrennOutNode>;
using PramoDigInNodeMgr = TzDigitalIONodeOf<&digital_io::PramoInNode>;
using PramoDigOutNodeMgr = TzDigitalIONodeOf<&digital_io::PramoOutNode>;

namespace digital_io {

// The node of a digital assignment page; null when the object is none of them.
TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

} // namespace digital_io
