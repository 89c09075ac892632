#pragma once
// The browser of the help pane. The help set of a language is a folder of HTML pages
// ("Tips_EN", "Tips_KO") with a map "Context.map" from context id to page ("id=page" per
// line). The browser runs no scripts and opens only pages inside its help set; a page
// that does not exist leaves it blank.

#include "framework/views/TzViewsExport.h"

#include <QTextBrowser>

#include <map>
#include <string>

class TZTOOLS_API CHHCtrl : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr const char* kMapFile = "Context.map";

    explicit CHHCtrl(QWidget* parent = nullptr);

    // Finds the help set: the name as given, then its file part in the program's folder,
    // in the current folder and in the install folder. False when none exists; the warning
    // naming it is shown once per run and help set, not for every pane that looks.
    bool SetHelpFile(const std::string& name);
    // The folder the program's help sets are installed in (set at start-up).
    static void SetInstallFolder(const std::string& folder);
    const std::string& GetHelpFile() const { return m_helpFile; }
    // Shows the page of the help set; false (pane blank) when it is not there.
    bool NavigatePage(const std::string& page);
    // Shows the page mapped to the context id; false (page kept) for an unknown id.
    bool NavigateId(int contextId);
    // The page shown now, relative to the help set; empty when blank.
    const std::string& GetShownPage() const { return m_shownPage; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The full path of a page when it lies inside the help set; empty otherwise.
    QString Resolve(const QString& page) const;
    void LoadMap();

    std::string m_helpFile;
    std::string m_shownPage;
    std::map<int, std::string> m_map;
    bool m_mapLoaded = false;
};
