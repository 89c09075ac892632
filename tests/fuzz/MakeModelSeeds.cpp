// Writes the seed inputs of the model targets: a ".uxf" export and a saved ".tdb" of a
// folder holding two pages with values set.
//   fuzz_make_seeds <corpus folder>
#include "framework/model/TzExchangeFile.h"
#include "tests/fuzz/FuzzWorkspace.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_make_seeds <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    // Folders that exist already are no error, so the seeds can be written again into a corpus in
    // use.
    std::filesystem::create_directories(corpus / "fuzz_uxf_import");
    std::filesystem::create_directories(corpus / "fuzz_tdb_open");

    // Declared before the workspace so that it is destroyed after it: the folder is removed only
    // once the database in it is gone.
    tzfuzz::FuzzFolder folder;
    tzfuzz::Factory factory;
    TzObject::SetFactory(&factory);
    tzfuzz::NewWorkspace workspace(folder.File("tmp"));
    tzfuzz::Folder& root = workspace.root;
    for (int i = 0; i < 2; ++i) {
        // The cast is unchecked and relies on the factory set above making a Page for kPage.
        auto* page = static_cast<tzfuzz::Page*>(root.GetChild(tzfuzz::kPage));
        page->gain.SetAsString(i ? "-12.5" : "300.1");
        // The largest 32-bit unsigned value.
        page->mask.SetAsString("4294967295");
        page->brake.SetAsString("1");
        // The second label holds a colon, the character that also parts id from value in an
        // exchange line.
        page->label.SetAsString(i ? "Axis: two" : "Axis one");
        page->code.SetAsString("AB");
        page->speed.SetAsString("1.5");
        page->ratio.SetAsString("0.25");
        page->gear.SetAsString("3:4");
        page->fixed.SetAsString("2.75");
    }
    TzExchangeFile::Export((corpus / "fuzz_uxf_import" / "seed-folder.uxf").string(), root);
    // A second export with a page, not a folder, as its outermost object.
    TzExchangeFile::Export((corpus / "fuzz_uxf_import" / "seed-page.uxf").string(), *root.GetChildren().front());
    workspace.db.SaveDBAs((corpus / "fuzz_tdb_open" / "seed-workspace.tdb").string());
    return 0;
}
