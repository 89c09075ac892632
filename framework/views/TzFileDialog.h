#pragma once
// The file dialog of the views' Save... and Open... buttons. The program shows the Qt
// dialog; a test installs a chooser that answers at once, and while the built-in test
// harness runs the dialog takes the harness's answer for its title.

#include "framework/views/TzViewsExport.h"

#include <functional>
#include <string>

class QWidget;

class TZTOOLS_API TzFileDialog {
public:
    struct Request {
        bool save = true;         // save mode (asks before overwriting), else open mode
        std::string title;        // "Save To:"
        std::string fileName;     // the proposed name
        std::string extension;    // added to a typed name without one
        std::string filter;       // Qt filter text: "csv file (*.csv);;All Files (*)"
    };
    // The chosen path; empty when cancelled.
    using Chooser = std::function<std::string(const Request&)>;

    // The Qt filter text of a filter in the "Description|pattern|...||" form: one entry a
    // description, each naming its patterns ("Firmware Files (*.bin)").
    static std::string QtFilter(const std::string& filter);

    // Installs the chooser (empty restores the Qt dialog); returns the previous one.
    static Chooser SetChooser(Chooser chooser);
    static std::string Choose(const Request& request, QWidget* parent);
};
