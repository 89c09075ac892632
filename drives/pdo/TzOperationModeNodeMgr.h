#pragma once
// The tree node "ECAT OP Mode" of a network drive's operation mode configuration: one
// item per mode page under itself (CSP, CSV, CST, HM and PP; a family may show "PP" only
// from a firmware on), each set up at once. It has no menu, rows or commands of its own.

#include "drives/pdo/TzOperationModeFamily.h"
#include "framework/views/TzNodeMgr.h"

#include <array>

class TzOperationMode;

class TzOperationModeNodeMgr : public TzNodeMgr {
public:
    static constexpr const char* kReportLine = "Opeation Mode Configuration\r\n";

    // The node of one mode page, made on the configuration.
    using Maker = TzNodeMgr* (*)(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree);
    using Makers = std::array<Maker, operation_mode::kPages>;
    template <class... Nodes>
    static Makers Pages()
    {
        return {[](TzOperationMode* c, TzTreeItem* i, TzWorkspaceView* t) -> TzNodeMgr* {
            return new Nodes(c, i, t);
        }...};
    }

    TzOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree, const Makers& pages);

    void SetupNode() override;
    void Report(std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override;
    // Where the family's EtherCAT pages grey "Enable Drive" and "Disable All", this node
    // greys them too.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    TzOperationMode* m_configuration;
    Makers m_pages;
};
