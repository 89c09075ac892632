#pragma once
// The window in which chosen status values of one drive are watched: a properties grid
// holding only the picked rows, grouped under the names of their groups in the node's
// monitor tree. The user picks the rows in the monitor setup dialog, chooses the number
// format, and saves and loads named setups as monitor files in the family's folder; one
// setup per family is the default, loaded when the view opens (command 42502, posted by
// the opener as an event of that type).

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <QEvent>
#include <QWidget>

#include <filesystem>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class CSizableChildFrame;
class TzAttribute;
class TzBaseCommand;
class TzBaseGlobalDataMgr;
class TzGroupRow;
class TzMonitorFile;
class TzMonitorRowFactory;
class TzNodeMgr;
class TzObject;
class TzPropertiesGrid;
class TzPropertyGroup;
class TzStringAttribute;

class TZTOOLS_API TzMonitorView : public QWidget,
                                  public TzMvcModel,
                                  public platform::Observer,
                                  public TzCommandTarget {
    Q_OBJECT
public:
    // Control ids of the form.
    enum : unsigned {
        kSetup = 19816,
        kResetPeaks = 19818,
        kSave = 19819,
        kLoad = 19820,
        kFormat = 19838,
    };
    // The command that shows the default setup.
    static constexpr int kDisplayRows = 42502;
    // The event type of that command (registered with its number when free).
    static QEvent::Type DisplayRowsEvent();

    explicit TzMonitorView(QWidget* parent = nullptr);
    // Tells its observers (reason 3) and stops observing the object's name.
    ~TzMonitorView() override;

    void SetObject(TzObject* object);
    TzObject* GetObject() const { return m_pObject; }
    void SetController(TzNodeMgr* controller) { m_pController = controller; }
    void SetHelpTopic(unsigned topic) { m_helpTopic = topic; }
    void SetResetPeaks(TzBaseCommand* command);
    void SetDataMgr(TzBaseGlobalDataMgr* manager) { m_pDataMgr = manager; }
    TzBaseGlobalDataMgr* GetDataMgr() const { return m_pDataMgr; }
    void SetRegistryValueName(const std::string& name) { m_registryValueName = name; }
    const std::string& GetRegistryValueName() const { return m_registryValueName; }

    // The current setup name ("" or "_": none).
    const std::string& GetFileName() const { return m_fileName; }
    // The family's default setup; "_" (written back when nothing is stored) when there is
    // none or the stored name is not a valid setup name.
    std::string GetDefaultFileName();
    // The folder of the family's setups; empty without data manager or family name.
    std::filesystem::path MonitorDirectory() const;

    void SetMonitorTitle();
    static void SetFactory(TzMonitorRowFactory* factory) { s_pFactory = factory; }
    static TzMonitorRowFactory* GetFactory() { return s_pFactory; }

    TzPropertiesGrid* GetGrid() const { return m_pGrid; }
    QComboBox* GetFormatCombo() const { return m_pFormat; }
    QPushButton* GetButton(unsigned id) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The form's buttons, command 42502, Help and the pane commands (always enabled).
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnInitialUpdate();
    // The test tool's cell queries (message 49124); answered in the program's test mode.
    long OnVtMessage(unsigned type, long argument);

    void OnSetup();
    void OnSave();
    void OnLoad();
    void OnResetPeaks();
    void OnHelp();
    void OnChangeFormat();
    void OnDisplayRows();
    void OnNextPaneCmd();
    void OnPrevPaneCmd();
    // Loads a setup by name; failures are shown and leave the grid as it was.
    void LoadFile(const std::string& name);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ApplyColumnLayout();
    void SaveDefaultFileName(const std::string& name);
    CSizableChildFrame* GetParentFrame() const;
    TzPropertyGroup* GetTree() const;
    // The lines of the shown rows, with the group path of each from the tree's root.
    void AddData(TzMonitorFile& file);
    // Resolves a line from `group`: the group path, then the value in the group reached.
    TzPropertyGroup* AddRow(TzPropertyGroup* group, const std::string& path);
    // Adds the value's row under the current group row; false when no row was made.
    bool AddValueRow(TzPropertyGroup* group, const std::string& name, bool newGroup);
    static TzAttribute* FindAttribute(TzPropertyGroup* group, const std::string& name);
    static bool FindAttributePath(TzPropertyGroup* group, const std::string& groupName, TzAttribute* attribute,
                                  std::string& path);
    void StopObservingName();

    TzObject* m_pObject = nullptr;
    TzStringAttribute* m_pNameAttribute = nullptr;
    TzNodeMgr* m_pController = nullptr;
    unsigned m_helpTopic = 0;
    TzBaseCommand* m_pResetPeaks = nullptr;
    TzBaseGlobalDataMgr* m_pDataMgr = nullptr;
    std::string m_registryValueName;
    std::string m_fileName;
    TzPropertiesGrid* m_pGrid;
    QComboBox* m_pFormat;
    QLabel* m_pFormatLabel;
    QPushButton* m_pSave;
    QPushButton* m_pLoad;
    QPushButton* m_pResetPeaksButton;
    QPushButton* m_pSetup;
    QPushButton* m_pClose;
    QPushButton* m_pHelp;
    bool m_initialised = false;
    // The group row the running load made last.
    TzGroupRow* m_pCurrentGroupRow = nullptr;
    static TzMonitorRowFactory* s_pFactory;
};
