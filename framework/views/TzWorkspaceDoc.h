#pragma once
// The document behind the workspace tree. Its frame never closes: closing it shows or
// hides the docked pane that holds the tree.

#include "framework/views/TzModelDoc.h"

class QWidget;

class TZTOOLS_API TzWorkspaceDoc : public TzModelDoc {
public:
    // Toggles the pane holding the frame (its dock, else the frame itself); always false.
    bool CanCloseFrame(QWidget* frame);
};
