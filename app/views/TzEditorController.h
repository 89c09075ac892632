#pragma once
// The program editor's controller: the text controller's commands plus the project Build,
// Delete of the selection, going to the matching bracket, and the "Go To" and "Build"
// entries of the context menu (only in a window opened from a file node).

#include "app/views/TzTextController.h"

class TzEditorController : public TzTextController {
    Q_OBJECT
public:
    static constexpr unsigned kBuild = 32788;
    static constexpr unsigned kGotoBrace = 32938;

    using TzTextController::TzTextController;

    void OnBuild();
    void OnEditClear();
    // Moves the caret to the bracket that matches the one at (or just before) the caret;
    // an unmatched bracket leaves the caret where it is.
    void OnGotoBrace();

    bool ExtendContextMenu(QMenu* menu) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    bool CanBuild() const;
};
