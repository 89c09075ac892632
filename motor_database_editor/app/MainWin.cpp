/*
 * Shows the motors of one open database as a sortable list and runs the commands that create,
 * edit, duplicate, delete, import, export and migrate them. After construction Load must run: it
 * reads the command line switches, then either carries out a database update and returns false, or
 * connects to a chosen file and fills the list. Most commands start by taking the chosen row apart
 * with Selected, then work on the shared connection CN by motor id and type. Database failures
 * arrive as MotorDbError exceptions and end here as message boxes, so a failed command leaves the
 * window running. Editors are separate windows found through the Editors map, and they must agree
 * to close before the database or the window does.
 */
#include "motor_database_editor/app/MainWin.h"

#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"
#include "motor_database_editor/app/UpdateForm.h"
#include "motor_database_editor/app/WheelFocus.h"
#include "motor_database_editor/app/frmAbout.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/exchange/LegacyMtrImport.h"
#include "motor_database_editor/exchange/MotorExchange.h"
#include "motor_database_editor/exchange/MotorMigration.h"
#include "platform/HelpFile.h"
#include "motor_database_editor/motor_files/MtrWriter.h"
#include "motor_database_editor/motor_files/frmGenBlob.h"
#include "motor_database_editor/records/EditInduction.h"
#include "motor_database_editor/records/EditLinear.h"
#include "motor_database_editor/records/EditRotary.h"
#include "motor_database_editor/records/MotorRecords.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace kandor {

namespace {

// Twips (a 1440th of an inch) as pixels at 96 dots per inch.
int Px(int twips)
{
    // An inch is 1440 twips or 96 pixels, so a pixel is 15 twips: the start width 12795 gives 853
    // and the height 7230 gives 482. Integer division drops the rest, so 500 gives 33.
    return twips / 15;
}

// The list queries: linear, rotary, then (with "/Induction") induction motors.
constexpr const char* kLinearList =
    "SELECT Motor.MotorID, Motor.StandardMotor, Motor.Model, MotorTypes.TypeName, LinearMotor.MaximumSpeed, "
    "Motor.ContinuousCurrent, LinearMotor.Mass FROM Motor, MotorTypes, LinearMotor "
    "WHERE Motor.TypeID = MotorTypes.TypeID AND Motor.MotorID = LinearMotor.MotorID";
// FillList copies fields to columns by position, so the list queries must return the same seven
// fields in the same order. Field 6 is a mass for linear motors and an inertia here, which is why
// that column is headed Mass/Inertia.
constexpr const char* kRotaryList =
    "SELECT Motor.MotorID, Motor.StandardMotor, Motor.Model, MotorTypes.TypeName, RotaryMotor.MaximumSpeed, "
    "Motor.ContinuousCurrent, RotaryMotor.Inertia FROM Motor, MotorTypes, RotaryMotor "
    "WHERE Motor.TypeID = MotorTypes.TypeID AND Motor.MotorID = RotaryMotor.MotorID";
// The rated current comes from the induction table itself, not from Motor.ContinuousCurrent as in
// the other two queries, but it stays at position 5 so that it lands in the same column.
constexpr const char* kInductionList =
    "SELECT Motor.MotorID, Motor.StandardMotor, Motor.Model, MotorTypes.TypeName, InductionMotor.MaximumSpeed, "
    "InductionMotor.IndContCurrent, InductionMotor.Inertia FROM Motor, MotorTypes, InductionMotor "
    "WHERE Motor.TypeID = MotorTypes.TypeID AND Motor.MotorID = InductionMotor.MotorID";

// Null gives an empty text, and doubles take the number format of Recordset. Everything else,
// motor ids included, is converted by QVariant; Selected and DeleteSelected rely on the id reading
// as a plain number.
QString Cell(const Recordset& rs, int column)
{
    const QVariant value = rs.Value(column);
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return Recordset::FormatNumber(value.toDouble());
    return value.toString();
}

} // namespace

// Builds the window without touching a database. The list gets its columns only in Load, so
// nothing may fill it before that.
MainWin::MainWin()
{
    WheelFocus::Install();
    setWindowTitle(QStringLiteral("Motor Database"));
    resize(Px(12795), Px(7230));
    BuildMenus();
    BuildWindow();
}

MainWin::~MainWin() = default;

// Starts at index 1 to skip the program name. The arguments /Update, "a b.mdb" and new.mdb come
// out as one line in which only the name with the blank is quoted, which is the form RunUpdateMode
// takes apart again.
QString MainWin::CommandLine(const QStringList& arguments)
{
    QStringList parts;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A name with blanks keeps its quotes, as a command line would write it.
        parts << (argument.contains(QLatin1Char(' ')) ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    }
    return parts.join(QLatin1Char(' '));
}

void MainWin::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* fileNew = file->addMenu(QStringLiteral("&New"));
    fileNew->addAction(QStringLiteral("&Rotary"), this, [this] { NewMotor(QStringLiteral("Rotary")); });
    fileNew->addAction(QStringLiteral("&Linear"), this, [this] { NewMotor(QStringLiteral("Linear")); });
    mnuFileNewInduction =
        fileNew->addAction(QStringLiteral("&Induction"), this, [this] { NewMotor(QStringLiteral("Induction")); });
    // The action exists in every run but stays hidden until Load finds the "/Induction" switch;
    // the New Induction button is treated the same way.
    mnuFileNewInduction->setVisible(false);
    file->addAction(QStringLiteral("&Open..."), this, &MainWin::FileOpen);
    file->addAction(QStringLiteral("Migrate Custom Motors from..."), this, &MainWin::FileMigrate);
    file->addSeparator();
    file->addAction(QStringLiteral("&Import"), this, &MainWin::FileImport);
    file->addAction(QStringLiteral("&Export"), this, &MainWin::FileExport);
    file->addSeparator()->setVisible(false);
    file->addAction(QStringLiteral("E&xit"), this, &MainWin::FileExit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Du&plicate"), this, &MainWin::DuplicateSelected);
    QAction* remove = edit->addAction(QStringLiteral("&Delete"), this, &MainWin::DeleteSelected);
    remove->setShortcut(QKeySequence::Delete);
    edit->addAction(QStringLiteral("&Properties..."), this, &MainWin::EditSelected);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"), this, &MainWin::ShowAbout);

    tbToolBar = addToolBar(QStringLiteral("Toolbar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    // Each key serves as button text, as object name and as the argument of ToolbarButton, which
    // compares it with fixed strings. A key changed here must be changed there too, or its button
    // does nothing.
    const struct {
        const char* key;
        QStyle::StandardPixmap picture;
    } buttons[] = {{"Open", QStyle::SP_DialogOpenButton},
                   {"Duplicate", QStyle::SP_FileDialogNewFolder},
                   {"Delete", QStyle::SP_TrashIcon}};
    for (const auto& button : buttons) {
        const QString key = QLatin1String(button.key);
        QAction* action = tbToolBar->addAction(style()->standardIcon(button.picture), key);
        action->setObjectName(key);
        // The key is captured by value because the loop variable is gone by the time the button is
        // pressed.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarButton(key); });
    }
}

void MainWin::BuildWindow()
{
    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Kandor Version:"), central));
    txtDBVersion = new QLineEdit(central);
    txtDBVersion->setObjectName(QStringLiteral("txtDBVersion"));
    txtDBVersion->setReadOnly(true);
    txtDBVersion->setAlignment(Qt::AlignCenter);
    header->addWidget(txtDBVersion);
    header->addWidget(new QLabel(QStringLiteral("Kandor Name:"), central));
    txtDBName = new QLineEdit(central);
    txtDBName->setObjectName(QStringLiteral("txtDBName"));
    txtDBName->setReadOnly(true);
    QFont bold = txtDBName->font();
    bold.setBold(true);
    txtDBName->setFont(bold);
    txtDBVersion->setFont(bold);
    header->addWidget(txtDBName, 1);
    layout->addLayout(header, 0, 0);

    lvwDB = new QTreeWidget(central);
    lvwDB->setObjectName(QStringLiteral("lvwDB"));
    lvwDB->setRootIsDecorated(false);
    // Selected takes the first selected row as the one the command is for, so the list must not
    // allow more than one.
    lvwDB->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwDB->setAllColumnsShowFocus(true);
    lvwDB->header()->setSectionsClickable(true);
    lvwDB->header()->setStretchLastSection(false);
    connect(lvwDB->header(), &QHeaderView::sectionClicked, this, &MainWin::ColumnClick);
    connect(lvwDB, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    layout->addWidget(lvwDB, 1, 0);

    auto* row = new QHBoxLayout;
    auto addButton = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QLatin1String(caption), central);
        button->setObjectName(QLatin1String(name));
        row->addWidget(button);
        return button;
    };
    btnNewRotary = addButton("NewRotary", "New Rotary...");
    btnNewLinear = addButton("NewLinear", "New Linear...");
    btnNewInduction = addButton("NewInduction", "New Induction...");
    btnNewInduction->setVisible(false);
    btnEdit = addButton("Edit", "Edit...");
    // The list is still empty here; FillList enables the button once there is a row to edit.
    btnEdit->setEnabled(false);
    btnHelp = addButton("btnHelp", "Help");
    btnGenMtr = addButton("btnGenMtr", "Gen .mtr");
    btnGenBlob = addButton("btnGenBlob", "Gen Blob/Tef");
    row->addStretch();
    connect(btnNewRotary, &QPushButton::clicked, this, [this] { NewMotor(QStringLiteral("Rotary")); });
    connect(btnNewLinear, &QPushButton::clicked, this, [this] { NewMotor(QStringLiteral("Linear")); });
    connect(btnNewInduction, &QPushButton::clicked, this, [this] { NewMotor(QStringLiteral("Induction")); });
    connect(btnEdit, &QPushButton::clicked, this, &MainWin::EditSelected);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(1132); });
    connect(btnGenMtr, &QPushButton::clicked, this, &MainWin::GenMtr);
    connect(btnGenBlob, &QPushButton::clicked, this, &MainWin::GenBlob);
    layout->addLayout(row, 2, 0);
    setCentralWidget(central);

    statusBar()->addWidget(new QLabel(QStringLiteral("Status"), this), 1);
    m_dateLabel = new QLabel(this);
    m_timeLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_dateLabel);
    statusBar()->addPermanentWidget(m_timeLabel);

    // One dialog object serves all file commands, so the folder of the last use is still there the
    // next time.
    dlgDialog = new ScreenFit::FileDialog(this);
    // ClearFileName looks for the child widgets of Qt's own dialog, which a native dialog of the
    // platform would not have.
    dlgDialog->setOption(QFileDialog::DontUseNativeDialog);

    UpdateTimer = new QTimer(this);
    UpdateTimer->setInterval(1000);
    connect(UpdateTimer, &QTimer::timeout, this, &MainWin::Tick);
    UpdateTimer->start();
    // A direct call puts date and time on the status bar at once instead of after the first
    // second. It also sets UpdateTime, which is cleared again because the flag has to stand for a
    // tick of the running timer.
    Tick();
    UpdateTime = false;
}

// Runs once a second. Besides refreshing the clock it raises UpdateTime, by which RunUpdateMode
// learns that a timer period has gone by since it cleared the flag.
void MainWin::Tick()
{
    UpdateTime = true;
    m_dateLabel->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    m_timeLabel->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
}

// True means that a database is open and listed. False means that there is nothing to show: the
// update mode has run, whether it succeeded or not, the file dialog was cancelled, or no
// connection came about.
bool MainWin::Load(const QString& commandLine)
{
    // The switches are looked for anywhere in the text and in exact case, so their order among
    // themselves does not matter. Only "/Update" must come last, because RunUpdateMode reads all
    // that follows it as file names.
    InternalMode = commandLine.contains(QLatin1String("/Internal"));
    InductionMode = commandLine.contains(QLatin1String("/Induction"));
    btnNewInduction->setVisible(InductionMode);
    mnuFileNewInduction->setVisible(InductionMode);
    BlobMode = commandLine.contains(QLatin1String("/Blob"));
    btnGenMtr->setVisible(BlobMode);
    btnGenBlob->setVisible(BlobMode);
    if (commandLine.contains(QLatin1String("/Update"))) {
        RunUpdateMode(commandLine);
        return false;
    }

    // The columns have to stand before ConnectTo below, since that call already fills the rows.
    lvwDB->clear();
    lvwDB->setColumnCount(ColumnCount);
    lvwDB->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Std"), QStringLiteral("Model"), QStringLiteral("Type"),
                            QStringLiteral("Speed"), QStringLiteral("Rated Current"), QStringLiteral("Mass/Inertia")});
    // The widths are in twips, one for each column in order: 5000 for the model gives 333 pixels.
    // The 0 belongs to the hidden id column and keeps the others in step with the headers.
    const int widths[ColumnCount] = {0, 500, 5000, 1500, 1500, 1800, 1800};
    for (int c = 0; c < ColumnCount; ++c)
        lvwDB->setColumnWidth(c, Px(widths[c]));
    // The id stays in the row though nobody sees it: it is the key by which Selected names the
    // motor to the database code and by which DeleteSelected finds the row.
    lvwDB->setColumnHidden(ColID, true);

    const QString programFolder = QCoreApplication::applicationDirPath();
    dlgDialog->setDirectory(programFolder);
    const QString path = SelectDBFile();
    if (path.isEmpty() || !ConnectTo(path))
        return false;
    HelpFile = programFolder + QStringLiteral("/Morvane.chm");
    return true;
}

namespace {

// The dialog's file name box emptied: the name chosen in the last use, and its selection in
// the file list, are gone (selecting an empty name leaves both as they are).
void ClearFileName(QFileDialog& dialog)
{
    // A view without a model has no selection model, hence the check before clearing.
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    // "fileNameEdit" is the object name Qt gives the name box inside its dialog. If there is no
    // such child, the step is passed over.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clear();
}

} // namespace

// Returns the chosen path, or an empty string when the dialog is cancelled, which callers take as
// the end of the command. Since opening and saving share the dialog, title, modes and filter are
// set on every call; otherwise those of the last use would still hold.
QString MainWin::ShowFileDialog(const QString& title, const QString& filter, QFileDialog::AcceptMode mode,
                                const QString& fileName)
{
    dlgDialog->setWindowTitle(title);
    dlgDialog->setAcceptMode(mode);
    dlgDialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The commands ask before they replace a file.
    dlgDialog->setOption(QFileDialog::DontConfirmOverwrite);
    dlgDialog->setNameFilter(filter);
    // Null and empty names mean different things here. A null name leaves the box as the last use
    // left it, an empty one that is not null clears it, and any other text is proposed as the file
    // name.
    if (fileName.isEmpty() && !fileName.isNull())
        ClearFileName(*dlgDialog);
    else if (!fileName.isNull())
        dlgDialog->selectFile(fileName);
    if (dlgDialog->exec() != QDialog::Accepted || dlgDialog->selectedFiles().isEmpty())
        return {};
    return dlgDialog->selectedFiles().first();
}

// Passes a null name, so a database chosen earlier is still proposed when the dialog comes up
// again, for example after ConnectTo has refused it.
QString MainWin::SelectDBFile()
{
    return ShowFileDialog(QStringLiteral("Open Motor Database"), QStringLiteral("(*.MDB) (*.mdb *.MDB)"),
                          QFileDialog::AcceptOpen, QString());
}

QString MainWin::SelectExportFile(const QString& model)
{
    return ShowFileDialog(QStringLiteral("Create Export File"), QStringLiteral("(*.MXF) (*.mxf *.MXF)"),
                          QFileDialog::AcceptSave, model + QStringLiteral(".mxf"));
}

// The filter picked in the dialog only narrows the files shown; which importer runs is decided in
// FileImport by the extension.
QString MainWin::SelectImportFile()
{
    return ShowFileDialog(QStringLiteral("Open Import File"),
                          QStringLiteral("Motor Exchange File (*.MXF) (*.mxf *.MXF);;Pyrr Master MTR file (*.MTR) (*.mtr *.MTR)"),
                          QFileDialog::AcceptOpen, QStringLiteral(""));
}

// Answers whether the caller may write to the path: true without a question when nothing is there,
// else only on Ok. The dialog's own overwrite question is switched off, so a command that saves
// must call this before it writes.
bool MainWin::AskOverwrite(const QString& path)
{
    return !QFileInfo::exists(path)
           || MessageBox::Show(QStringLiteral("File: ") + path + QStringLiteral(" already exists. Overwrite?"),
                               MessageBox::Buttons::OkCancel, this)
                  == MessageBox::Answer::Ok;
}

QString MainWin::GetMtrFileName(const QString& proposedName)
{
    return ShowFileDialog(QStringLiteral("Save .mtr File As"), QStringLiteral("(*.MTR) (*.mtr *.MTR)"),
                          QFileDialog::AcceptSave, proposedName + QStringLiteral(".mtr"));
}

// The file contents are made in memory before a name is asked for, so a motor that cannot be
// converted is reported at once and the disk is not touched. Failures come in two forms: database
// errors as exceptions, and reasons found in the motor's data as text in the result.
void MainWin::GenMtr()
{
    Selection selection;
    if (!Selected(selection))
        return;
    MtrWriter::Result file;
    try {
        file = MtrWriter::Generate(CN.Db(), selection.motorId, selection.type);
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
        return;
    }
    if (!file.error.isEmpty()) {
        MessageBox::Show(file.error, MessageBox::Buttons::Ok, this);
        return;
    }
    const QString path = GetMtrFileName(file.proposedName);
    if (path.isEmpty())
        return;
    if (!AskOverwrite(path))
        return;
    // The old file goes first, a read-only one too; the new one is then written afresh.
    QString error;
    // When the old file cannot be removed, Save is not tried. Both failures fill the same error
    // text, so a single message covers them.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        error = QStringLiteral("Unable to replace ") + path;
    else
        MtrWriter::Save(path, file.lines, error);
    if (!error.isEmpty())
        MessageBox::Show(error, MessageBox::Buttons::Ok, this);
}

void MainWin::GenBlob()
{
    Selection selection;
    if (!Selected(selection))
        return;
    // These two types are turned away before the database is read, as the forms below are for the
    // remaining type.
    if (selection.type == QLatin1String("Linear") || selection.type == QLatin1String("Induction")) {
        MessageBox::Show(selection.type + QStringLiteral(" motors not supported yet"), MessageBox::Buttons::Ok, this);
        return;
    }
    // The two values are copied out of the record because it lives only inside the try block; it
    // is gone before a modal form starts and keeps nothing open meanwhile.
    QVariant encoder;
    QVariant torqueConstant;
    try {
        Recordset record = Recordset::Open(CN.Db(), MotorRecords::RecordQuery(selection.type), {selection.motorId});
        if (record.IsEOF())
            return;
        encoder = record.Value("EncoderID");
        torqueConstant = record.Value("Torque Constant");
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
        return;
    }
    // The encoder id picks the form: 3 opens frmGenBlob, 4 opens frmGenTef, and null or another id
    // ends in the message. The torque limit belongs to id 3 alone, and a motor without a torque
    // constant is let through.
    if (!encoder.isNull() && encoder.toLongLong() == 3) {
        if (!torqueConstant.isNull() && torqueConstant.toDouble() > 132.7) {
            MessageBox::Show(QStringLiteral("Error: Torque Constant must be less then 132.7 for Blob format."),
                             MessageBox::Buttons::Ok, this);
            return;
        }
        frmGenBlob(*this, selection.motorId).exec();
    } else if (!encoder.isNull() && encoder.toLongLong() == 4) {
        frmGenTef(*this, selection.motorId).exec();
    } else {
        MessageBox::Show(QStringLiteral("Motor doesn't have a SRS/SRM or SA35 type encoder"), MessageBox::Buttons::Ok,
                         this);
    }
}

namespace {

// Lets the import and migration code ask the user without knowing about windows. The callbacks
// hold just the parent pointer, so the parent must outlive the returned object. Overwriting needs
// an explicit Yes; any other answer counts as a refusal.
MotorExchange::Questions ImportQuestions(QWidget* parent)
{
    MotorExchange::Questions questions;
    questions.overwrite = [parent](const QString& model) {
        return MessageBox::Show(QStringLiteral("Motor ") + model + QStringLiteral(" already exists in database. Overwrite it?"),
                                MessageBox::Buttons::YesNo, parent)
               == MessageBox::Answer::Yes;
    };
    questions.newName = [parent](const QString& prompt) {
        return MessageBox::AskText(prompt, QStringLiteral("Enter Name"), parent);
    };
    questions.information = [parent](const QString& text) {
        MessageBox::Show(text, MessageBox::Buttons::Ok, parent, QStringLiteral("Information"));
    };
    questions.cancelled = [parent] {
        MessageBox::Show(QStringLiteral("Import Cancelled"), MessageBox::Buttons::Ok, parent, QStringLiteral("Import"));
    };
    return questions;
}

} // namespace

void MainWin::FileExport()
{
    Selection selection;
    if (!Selected(selection))
        return;
    // The model only proposes the file name; the motor itself is found by its id.
    const QString path = SelectExportFile(selection.model);
    if (path.isEmpty() || !AskOverwrite(path))
        return;
    try {
        MotorExchange::Export_By_ID(CN.Db(), selection.motorId, path);
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
    }
}

void MainWin::FileImport()
{
    const QString path = SelectImportFile();
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        MessageBox::Show(QStringLiteral("File: ") + path + QStringLiteral(" doesn't exist."), MessageBox::Buttons::Ok,
                         this);
        return;
    }
    // Upper and lower case are equal, so "a.MXF" goes to Import_mxf. Just the last suffix counts:
    // "a.mxf.old" has the suffix "old" and goes to Import_mtr, as does every name that does not
    // end in ".mxf".
    try {
        // The file's own extension decides, not a folder name that happens to hold ".mxf".
        if (QFileInfo(path).suffix().compare(QLatin1String("mxf"), Qt::CaseInsensitive) == 0)
            MotorExchange::Import_mxf(CN.Db(), path, ImportQuestions(this), MotorExchange::Match::ByPosition);
        else
            LegacyMtrImport::Import_mtr(CN.Db(), path, ImportQuestions(this));
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
    }
    // Runs after a failure as well, so that the list shows whatever the import has left in the
    // database.
    RefreshList();
}

// Copies the custom motors of another database into the open one. After an error the loop asks for
// another file; it ends when a run gets through or the dialog is cancelled. CN stays open all the
// time, the source has its own connection.
void MainWin::FileMigrate()
{
    for (;;) {
        const QString path = SelectDBFile();
        if (path.isEmpty())
            return;
        // Source and form are declared outside the try block so that the handler below can still
        // close both.
        MotorDatabase source;
        std::unique_ptr<UpdateForm> form;
        try {
            source.Open(path);
            const std::vector<short> motors = MotorMigration::CustomMotors(source.Db());
            // A source without custom motors gets no progress window and no summary; the run then
            // ends with the list refilled. This is why the progress callback has to test the form.
            if (!motors.empty()) {
                form = std::make_unique<UpdateForm>();
                UpdateWindow = form.get();
                form->SetMax(static_cast<int>(motors.size()));
                form->show();
                // Gives the new window a chance to paint before the copying takes over this
                // thread.
                QCoreApplication::processEvents();
            }
            // Each motor the open database refuses is told as it happens, then the run goes
            // on; the summary says which motors did not come over.
            const MotorMigration::Result result = MotorMigration::Run(
                source.Db(), CN.Db(), motors, ImportQuestions(this),
                [&form] {
                    if (form)
                        form->Increment();
                },
                [this](const MotorMigration::LeftBehind& motor) {
                    // A refusal carries a reason meant for the user and is shown as it is; the
                    // other kinds are marked as unexpected.
                    const QString text = motor.kind == MotorDbError::Kind::Refused
                                             ? motor.reason
                                             : QStringLiteral("Unexpected Error: ") + motor.reason;
                    MessageBox::Show(QStringLiteral("Motor ") + motor.model + QStringLiteral(": ") + text,
                                     MessageBox::Buttons::Ok, this);
                });
            source.Close();
            // The form goes before the summary box opens, and UpdateWindow is set to null with it
            // because it is a plain pointer to the same window.
            form.reset();
            UpdateWindow = nullptr;
            RefreshList();
            if (!motors.empty())
                MessageBox::Show(MotorMigration::Summary(result), MessageBox::Buttons::Ok, this);
            return;
        } catch (const MotorDbError& e) {
            switch (e.GetKind()) {
            case MotorDbError::Kind::MissingTable:
                MessageBox::Show(path + QStringLiteral(" is not a valid Motor Database file"), MessageBox::Buttons::Ok,
                                 this);
                break;
            case MotorDbError::Kind::Refused:
            case MotorDbError::Kind::Locked:
                MessageBox::Show(QString::fromStdString(e.Description()), MessageBox::Buttons::Ok, this);
                break;
            case MotorDbError::Kind::TypeMismatch:
            case MotorDbError::Kind::Other:
                MessageBox::Show(QStringLiteral("Unexpected Error: ") + QString::fromStdString(e.Description()),
                                 MessageBox::Buttons::Ok, this);
                break;
            }
            // Undoes the same things as the successful path, since the error may have struck with
            // the progress window up. Then the loop returns to the file dialog.
            source.Close();
            form.reset();
            UpdateWindow = nullptr;
            RefreshList();
        }
    }
}

// Takes the old and the new file name from the text behind "/Update", runs the update and shows a
// progress window meanwhile. Each name may stand in quotes. A line that cannot be read or a file
// that does not exist is reported, and no database is opened.
void MainWin::RunUpdateMode(const QString& commandLine)
{
    auto form = std::make_unique<UpdateForm>();
    UpdateWindow = form.get();
    form->show();
    QCoreApplication::processEvents();
    // Clearing the flag and restarting the timer together begin a fresh full second, which the
    // wait at the end of the update measures.
    UpdateTime = false;
    UpdateTimer->start();

    // The 7 is the length of "/Update". From "a b.mdb" in quotes followed by new.mdb, the closing
    // quote is found at index 8, so the old name is the 7 characters from index 1 and the rest is
    // new.mdb.
    const QString text = commandLine.mid(commandLine.indexOf(QLatin1String("/Update")) + 7).trimmed();
    auto fail = [this](const QString& message) {
        MessageBox::Show(QStringLiteral("Database update failed. ") + message, MessageBox::Buttons::Ok, this);
    };
    QString oldName;
    QString rest;
    bool valid = true;
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
        // indexOf gives -1 when the closing quote is missing.
        valid = close > 0;
        if (valid) {
            oldName = text.mid(1, close - 1);
            rest = text.mid(close + 1).trimmed();
        }
    } else {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        // The text is trimmed, so a blank can only stand behind a first name. A single name, or no
        // text at all, gives -1 and is refused.
        valid = blank > 0;
        if (valid) {
            oldName = text.left(blank);
            rest = text.mid(blank).trimmed();
        }
    }
    if (!valid)
        fail(QStringLiteral("Bad filenames: ") + text);
    // Without quotes the whole rest is the new name, blanks included: "my new.mdb" is taken as one
    // file.
    QString newName = rest;
    if (valid && rest.startsWith(QLatin1Char('"'))) {
        const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
        valid = close > 0;
        if (valid)
            newName = rest.mid(1, close - 1);
        else
            fail(QStringLiteral("Bad new filename: ") + rest);
    }
    if (valid) {
        if (!QFileInfo::exists(oldName)) {
            fail(QStringLiteral("Old file doesn't exist: ") + oldName);
        } else if (!QFileInfo::exists(newName)) {
            fail(QStringLiteral("New file doesn't exist: ") + newName);
        } else {
            QCoreApplication::processEvents();
            UpdateDatabase(oldName, newName);
            // The progress window stays until the timer has ticked once.
            for (int round = 0; round < 800 && !UpdateTime; ++round) {
                // Tick can only run if events are handled here. The 800 rounds of 2 ms make at
                // least 1.6 seconds, more than the timer's 1 second, and stop the wait should the
                // tick not come. An update that has already let a tick through does not wait.
                QCoreApplication::processEvents();
                QThread::msleep(2);
            }
        }
    }
    form->close();
}

// Brings the custom motors of the old file into the new one and deletes the old file only when
// none was left behind. No callback for single failures is given to Run, as FileMigrate does; the
// motors left behind are named in one message at the end.
void MainWin::UpdateDatabase(const QString& oldFile, const QString& newFile)
{
    MotorDatabase source;
    try {
        source.Open(oldFile);
        CN.Open(newFile);
        const std::vector<short> motors = MotorMigration::CustomMotors(source.Db());
        if (!motors.empty() && UpdateWindow)
            UpdateWindow->SetMax(static_cast<int>(motors.size()));
        const MotorMigration::Result result =
            MotorMigration::Run(source.Db(), CN.Db(), motors, ImportQuestions(this), [this] {
                if (UpdateWindow)
                    UpdateWindow->Increment();
                // Keeps the progress window painted during the run and lets the timer tick that
                // RunUpdateMode waits for come through.
                QCoreApplication::processEvents();
            });
        // The old file must be closed before the removal below, as Windows does not delete a file
        // that is held open.
        source.Close();
        // Skipped and failed motors count alike: one skipped and two failed make 3 missing, and
        // the old file stays.
        const int missing = result.skipped + result.failed;
        if (missing > 0) {
            // The old database is the only copy of the motors that did not make it.
            QString text = QStringLiteral("Database update incomplete: ") + QString::number(missing)
                           + QStringLiteral(" custom motor(s) were not copied");
            text += QStringLiteral(": ") + MotorMigration::LeftBehindText(result);
            MessageBox::Show(text + QStringLiteral(". The old database ") + oldFile + QStringLiteral(" is kept."),
                             MessageBox::Buttons::Ok, this);
            return;
        }
        // A write-protected old file is not even tried; it stays and gets the same message as a
        // failed removal.
        if (!QFileInfo(oldFile).isWritable() || !QFile::remove(oldFile))
            MessageBox::Show(QStringLiteral("Database update failed. The old database ") + oldFile
                                 + QStringLiteral(" could not be deleted."),
                             MessageBox::Buttons::Ok, this);
    } catch (const MotorDbError& e) {
        source.Close();
        const QString what = e.GetKind() == MotorDbError::Kind::MissingTable
                                 ? QStringLiteral(" is not a valid Motor Database file")
                                 : QStringLiteral(": ") + QString::fromStdString(e.Description());
        MessageBox::Show(QStringLiteral("Database update failed. ") + QFileInfo(oldFile).fileName() + QStringLiteral(" / ")
                             + QFileInfo(newFile).fileName() + what,
                         MessageBox::Buttons::Ok, this);
    }
}

// Keeps trying until a database is open and listed, or the user cancels the dialog. The path is
// taken by value because each further choice replaces it.
bool MainWin::ConnectTo(QString path)
{
    for (;;) {
        try {
            CN.Open(path);
            // An old format is no exception: the file is closed and reported here, and control
            // goes on to the file dialog at the end of the loop.
            if (MotorDatabase::GetDBVersion(CN.Db()) < MotorDatabase::kFirstVersion) {
                CN.Close();
                MessageBox::Show(QStringLiteral("File is an old Database format."), MessageBox::Buttons::Ok, this);
            } else {
                const int version = MotorDatabase::GetDBVersion(CN.Db());
                txtDBVersion->setText(MotorDatabase::VersionText(version));
                txtDBName->setText(MotorDatabase::DatabaseName(path));
                // Filling the list belongs inside the try block: a file that opens but lacks a
                // motor table shows itself here and is handled like one that does not open.
                FillList();
                return true;
            }
        } catch (const MotorDbError& e) {
            switch (e.GetKind()) {
            case MotorDbError::Kind::Refused:
                MessageBox::Show(QString::fromStdString(e.Description()), MessageBox::Buttons::Ok, this);
                break;
            case MotorDbError::Kind::MissingTable:
                MessageBox::Show(path + QStringLiteral(" is not a valid Motor Database file"), MessageBox::Buttons::Ok,
                                 this);
                break;
            case MotorDbError::Kind::Locked:
                MessageBox::Show(QString::fromStdString(e.Description())
                                     + QStringLiteral(" Close it there, or choose another file."),
                                 MessageBox::Buttons::Ok, this);
                break;
            case MotorDbError::Kind::TypeMismatch:
            case MotorDbError::Kind::Other:
                MessageBox::Show(QStringLiteral("Unexpected Error: ") + QString::fromStdString(e.Description()),
                                 MessageBox::Buttons::Ok, this);
                // The unexpected kinds end the program instead of offering another file. The kinds
                // above leave the switch, close the connection and go on to the dialog.
                CN.Close();
                MessageBox::EndProgram();
                return false;
            }
            CN.Close();
        }
        path = SelectDBFile();
        if (path.isEmpty())
            return false;
    }
}

// Reads the whole list anew and lets MotorDbError pass to the caller: ConnectTo acts on it,
// commands go through RefreshList. As the list is cleared first, an error leaves only the rows
// read so far.
void MainWin::FillList()
{
    // The selected row counted from 1, to be selected again after the refill. The 9999 stands for
    // no selection, since a shorter list then leaves nothing selected.
    int position = 9999;
    if (lvwDB->topLevelItemCount() > 0 && lvwDB->currentItem() && lvwDB->currentItem()->isSelected())
        position = lvwDB->indexOfTopLevelItem(lvwDB->currentItem()) + 1;
    lvwDB->clear();
    std::vector<const char*> queries = {kLinearList, kRotaryList};
    if (InductionMode)
        queries.push_back(kInductionList);
    for (const char* query : queries) {
        Recordset rs = Recordset::Open(CN.Db(), query);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            auto* item = new QTreeWidgetItem;
            item->setText(ColID, Cell(rs, 0));
            // Any value but zero marks a standard motor, null does not. The star is more than
            // decoration: Selected reads it back to decide whether the motor is protected.
            const QVariant standard = rs.Value(1);
            item->setText(ColStd, !standard.isNull() && standard.toLongLong() != 0 ? QStringLiteral("*")
                                                                                    : QStringLiteral(" "));
            for (int c = ColModel; c < ColumnCount; ++c)
                item->setText(c, Cell(rs, c));
            lvwDB->addTopLevelItem(item);
        }
    }
    btnEdit->setEnabled(lvwDB->topLevelItemCount() > 0);
    // A negative column means that no header has been clicked, so the rows keep the query order.
    // Sorting comes before the selection is restored, because the remembered number counts rows as
    // the user saw them.
    if (m_sortColumn >= 0)
        lvwDB->sortItems(m_sortColumn, m_sortOrder);
    // The row number is restored, not the motor: with row 3 selected before, index 2 is selected
    // again if at least 3 rows came back, and nothing if there are 2.
    if (lvwDB->topLevelItemCount() >= position) {
        QTreeWidgetItem* item = lvwDB->topLevelItem(position - 1);
        lvwDB->setCurrentItem(item);
        item->setSelected(true);
    }
}

// A second click on the same header turns the order round; another header starts ascending. Column
// and order are stored because FillList has to repeat the sort after each refill.
void MainWin::ColumnClick(int column)
{
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortOrder = Qt::AscendingOrder;
    m_sortColumn = column;
    lvwDB->header()->setSortIndicatorShown(true);
    lvwDB->header()->setSortIndicator(column, m_sortOrder);
    lvwDB->sortItems(column, m_sortOrder);
}

void MainWin::FileOpen()
{
    const QString path = SelectDBFile();
    if (path.isEmpty())
        return;
    // An editor that cannot store its record keeps the database open.
    if (!CloseEditors())
        return;
    // From here on there is no way back to the old database. Up to this point a cancelled dialog
    // or an editor that refuses leaves connection and list as they were. The emptied list also
    // keeps FillList from carrying the old selection over to the new file.
    lvwDB->clear();
    btnEdit->setEnabled(false);
    CN.Close();
    ConnectTo(path);
}

// Stops at the first editor that refuses and returns false; those closed before it stay closed.
// The loop runs over a copy, so an editor may leave the map while it closes, and a QPointer reads
// null for an editor already destroyed.
bool MainWin::CloseEditors()
{
    const QList<QPointer<MotorEditor>> open = Editors.values();
    for (const QPointer<MotorEditor>& editor : open)
        if (editor && !editor->close())
            return false;
    return true;
}

void MainWin::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ScreenFit::Fit(*this, *event);
}

// Ignoring the event keeps the window open when an editor cannot close, so its unsaved record is
// not lost with the program.
void MainWin::closeEvent(QCloseEvent* event)
{
    if (!CloseEditors()) {
        event->ignore();
        return;
    }
    if (m_about)
        m_about->close();
    event->accept();
}

void MainWin::FileExit()
{
    CN.Close();
    QCoreApplication::exit(0);
}

// Tells the user why a command failed and leaves the connection alone, unlike ConnectTo, which
// closes it on every error. For a missing table the description is replaced by the path of the
// open database; a refusal or type mismatch is shown as described.
void MainWin::ReportCommandError(const MotorDbError& error)
{
    QString text = QString::fromStdString(error.Description());
    switch (error.GetKind()) {
    case MotorDbError::Kind::Locked:
        text += QStringLiteral(" Nothing was changed; try again later.");
        break;
    case MotorDbError::Kind::MissingTable:
        text = CN.Path() + QStringLiteral(" is not a valid Motor Database file");
        break;
    case MotorDbError::Kind::Other:
        text = QStringLiteral("Unexpected Error: ") + text;
        break;
    case MotorDbError::Kind::Refused:
    case MotorDbError::Kind::TypeMismatch:
        break;
    }
    MessageBox::Show(text, MessageBox::Buttons::Ok, this);
}

// For commands that have finished their work and have no handler of their own left around the
// refill.
void MainWin::RefreshList()
{
    try {
        FillList();
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
    }
}

// Returns false and leaves the argument untouched when no row is selected. Everything is read back
// from the cell texts, so changing what FillList writes into the id, star, type or model column
// changes what the commands act on.
bool MainWin::Selected(Selection& selection) const
{
    const QList<QTreeWidgetItem*> items = lvwDB->selectedItems();
    if (items.isEmpty())
        return false;
    const QTreeWidgetItem* item = items.first();
    selection.motorId = static_cast<short>(item->text(ColID).toInt());
    selection.standard = item->text(ColStd) == QLatin1String("*");
    selection.type = item->text(ColType);
    selection.model = item->text(ColModel);
    return true;
}

// Each name other than Rotary and Linear gets the induction editor, so a new motor type needs its
// own branch here.
MotorEditor* MainWin::CreateEditor(const QString& typeName)
{
    if (typeName == QLatin1String("Rotary"))
        return new EditRotary(*this);
    if (typeName == QLatin1String("Linear"))
        return new EditLinear(*this);
    return new EditInduction(*this);
}

// Motor and mode are set before show, so the editor has both when it appears. It may also be one
// that is already open; raise and activateWindow then bring it to the front.
void MainWin::OpenEditor(MotorEditor* editor, short motorId, bool readOnly)
{
    editor->MyMotor = motorId;
    editor->ReadOnlyMode = readOnly;
    editor->show();
    editor->raise();
    editor->activateWindow();
}

// The record is created first and the editor then works on an existing id, so a failed insert
// opens no window.
void MainWin::NewMotor(const QString& typeName)
{
    short id = 0;
    try {
        id = MotorRecords::AddMotor(CN.Db(), typeName);
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
        return;
    }
    OpenEditor(CreateEditor(typeName), id, false);
}

void MainWin::EditSelected()
{
    Selection selection;
    if (!Selected(selection))
        return;
    bool readOnly = false;
    // Standard motors can still be looked at: without "/Internal" the editor opens read-only after
    // the message, where DeleteSelected stops altogether.
    if (selection.standard && !InternalMode) {
        MessageBox::Show(QStringLiteral("Standard motors may not be edited. Opening read-only."),
                         MessageBox::Buttons::Ok, this);
        readOnly = true;
    }
    // A motor whose editor is already open gets the same window again, so two editors do not work
    // on one record.
    MotorEditor* editor = Editors.value(MotorEditor::EditorKeyFor(selection.motorId));
    if (!editor)
        editor = CreateEditor(selection.type);
    OpenEditor(editor, selection.motorId, readOnly);
}

// There is no check for standard motors: a copy may be made of any motor, and it opens for editing
// in every mode.
void MainWin::DuplicateSelected()
{
    Selection selection;
    if (!Selected(selection))
        return;
    short id = 0;
    try {
        id = MotorRecords::DuplicateMotor(CN.Db(), selection.motorId, selection.type);
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
        return;
    }
    OpenEditor(CreateEditor(selection.type), id, false);
}

// The order matters: protection and confirmation come before the editor is closed, so a cancelled
// command disturbs nothing. The row goes last, so a motor the database would not delete stays in
// the list.
void MainWin::DeleteSelected()
{
    Selection selection;
    if (!Selected(selection))
        return;
    if (selection.standard && !InternalMode) {
        MessageBox::Show(QStringLiteral("Standard motors may not be deleted"), MessageBox::Buttons::Ok, this);
        return;
    }
    if (MessageBox::Show(QStringLiteral("Are you sure you want to delete motor ") + selection.model,
                         MessageBox::Buttons::OkCancel, this)
        != MessageBox::Answer::Ok)
        return;
    // The motor's open editor stores its record first; one that cannot keeps the motor.
    if (MotorEditor* editor = Editors.value(MotorEditor::EditorKeyFor(selection.motorId)))
        if (!editor->close())
            return;
    try {
        MotorRecords::DeleteMotor(CN.Db(), selection.motorId, selection.type);
    } catch (const MotorDbError& e) {
        ReportCommandError(e);
        return;
    }
    // The row is searched by id afresh. A pointer kept from the start would be left dangling if
    // the list were refilled while the question was up or the editor closed.
    const QString id = QString::number(selection.motorId);
    for (int i = 0; i < lvwDB->topLevelItemCount(); ++i)
        if (lvwDB->topLevelItem(i)->text(ColID) == id) {
            // takeTopLevelItem hands the item over to the caller, who has to delete it. The loop
            // ends at once because the row indexes behind it have shifted.
            delete lvwDB->takeTopLevelItem(i);
            break;
        }
}

void MainWin::ToolbarButton(const QString& key)
{
    if (key == QLatin1String("Open"))
        FileOpen();
    else if (key == QLatin1String("Duplicate"))
        DuplicateSelected();
    else if (key == QLatin1String("Delete"))
        DeleteSelected();
}

// The window is made at the first call and brought to the front again at later ones.
void MainWin::ShowAbout()
{
    if (!m_about)
        m_about = new frmAbout(this);
    m_about->show();
    m_about->raise();
}

// The path is the one Load put together from the program folder. A missing help file is mentioned
// once, while one that is there but fails to open is reported at every try.
void MainWin::ShowHelp(int context)
{
    switch (platform::HelpFile::Open(HelpFile.toStdString(), static_cast<unsigned>(context))) {
    case platform::HelpFile::Result::Opened:
        break;
    case platform::HelpFile::Result::NotInstalled:
        // No help is installed with this copy: said once, then the Help buttons stay quiet.
        if (platform::HelpFile::FirstTimeMissing())
            MessageBox::Show(QStringLiteral("Help is not installed: ") + HelpFile + QStringLiteral(" was not found."),
                             MessageBox::Buttons::Ok, this);
        break;
    case platform::HelpFile::Result::Failed:
        MessageBox::Show(QStringLiteral("The help file ") + HelpFile + QStringLiteral(" cannot be opened."),
                         MessageBox::Buttons::Ok, this);
        break;
    }
}

} // namespace kandor
