#pragma once
// Kandor's main window: start-up with its switches, the one connection to the open motor
// database, the motor list with its sorting, and the commands of the menus, buttons and
// toolbar. The record editors register here while they are open.

#include "motor_database_editor/database/MotorDatabase.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kandor {

class MotorDbError;
class MotorEditor;
class UpdateForm;
class frmAbout;

class MainWin : public QMainWindow {
    Q_OBJECT
public:
    // Columns of the motor list; "ID" is hidden.
    enum ListColumn { ColID, ColStd, ColModel, ColType, ColSpeed, ColCurrent, ColInertia, ColumnCount };

    MainWin();
    ~MainWin() override;

    // The whole command line as one text, as the switches are searched in it.
    static QString CommandLine(const QStringList& arguments);
    // Start-up: reads the switches, asks for a database until one is usable and fills the
    // list. False when the program is to end without showing the window.
    bool Load(const QString& commandLine);

    MotorDatabase CN;
    QMap<QString, QPointer<MotorEditor>> Editors;
    bool InternalMode = false;
    bool InductionMode = false;
    bool BlobMode = false;
    bool UpdateTime = false;
    QPointer<UpdateForm> UpdateWindow;
    QString HelpFile;

    // Refills the list from CN; errors go to the caller.
    void FillList();
    // Asks for a motor database file; empty when the user cancelled.
    virtual QString SelectDBFile();

    // Asks where to save a motor text file; empty when the user cancelled.
    virtual QString GetMtrFileName(const QString& proposedName);

    // The Save dialog of the Export command and the Open dialog of the Import command;
    // empty when the user cancelled.
    virtual QString SelectExportFile(const QString& model);
    virtual QString SelectImportFile();

    // The commands.
    void FileOpen();
    void FileExport();
    void FileImport();
    void FileMigrate();
    // Copies the custom motors of the old database into the new one and deletes the old
    // one, unless a motor could not be copied.
    void UpdateDatabase(const QString& oldFile, const QString& newFile);
    void GenMtr();
    void GenBlob();
    void NewMotor(const QString& typeName);
    void EditSelected();
    void DuplicateSelected();
    void DeleteSelected();
    void ToolbarButton(const QString& key);
    void ColumnClick(int column);
    void ShowAbout();
    void ShowHelp(int context);
    void FileExit();

    // Asks every open editor to close; false when one refuses.
    bool CloseEditors();
    // Shows a failed command's error; the program goes on.
    void ReportCommandError(const MotorDbError& error);
    // Refills the list after an editor closed, reporting a failure.
    void RefreshList();

    QTreeWidget* lvwDB = nullptr;
    QLineEdit* txtDBVersion = nullptr;
    QLineEdit* txtDBName = nullptr;
    QToolBar* tbToolBar = nullptr;
    QPushButton* btnNewRotary = nullptr;
    QPushButton* btnNewLinear = nullptr;
    QPushButton* btnNewInduction = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnGenMtr = nullptr;
    QPushButton* btnGenBlob = nullptr;
    QAction* mnuFileNewInduction = nullptr;
    QTimer* UpdateTimer = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Selection {
        short motorId = 0;
        bool standard = false;
        QString type;
        QString model;
    };
    bool Selected(Selection& selection) const;
    void RunUpdateMode(const QString& commandLine);
    bool AskOverwrite(const QString& path);
    QString ShowFileDialog(const QString& title, const QString& filter, QFileDialog::AcceptMode mode,
                           const QString& fileName);
    bool ConnectTo(QString path);
    void OpenEditor(MotorEditor* editor, short motorId, bool readOnly);
    MotorEditor* CreateEditor(const QString& typeName);
    void BuildMenus();
    void BuildWindow();
    void Tick();

    QFileDialog* dlgDialog = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QPointer<frmAbout> m_about;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace kandor
