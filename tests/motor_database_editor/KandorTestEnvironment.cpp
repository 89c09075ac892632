/*
 * Sets up what the Kandor tests stand on: message, end and input boxes answered from queues, file
 * dialogs answered from preset paths, and a fixture database filled by plain SQL. A test queues
 * its answers, then drives the real window, and the handlers note each text as it comes. The
 * fixture keeps two connections to one file: rows go in through m_db, and checks read through
 * m_watch, which sees what others have committed. Motors must be added before the window loads or
 * refills its list, since OpenEditor looks for them in its rows.
 */
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include "motor_database_editor/records/MotorEditor.h"

#include <QTest>

#include <memory>

namespace kandortest {

Messages::Messages()
{
    kandor::MessageBox::SetHandler([this](const QString& text, kandor::MessageBox::Buttons) {
        texts << text;
        // Without a queued answer a box gets Ok, so a test queues answers up to the last one that
        // differs: with {Cancel} the first box gets Cancel and the next Ok.
        if (answers.empty())
            return kandor::MessageBox::Answer::Ok;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    });
    kandor::MessageBox::SetEndHandler([this] { ++endRequests; });
    kandor::MessageBox::SetTextHandler([this](const QString& prompt, const QString&) {
        prompts << prompt;
        if (names.empty())
            return QString();
        QString name = names.front();
        names.pop_front();
        return name;
    });
}

Messages::~Messages()
{
    kandor::MessageBox::SetHandler({});
    kandor::MessageBox::SetEndHandler({});
    kandor::MessageBox::SetTextHandler({});
}

QString TestMainWin::SelectDBFile()
{
    ++dialogs;
    if (files.empty())
        return {};
    QString file = files.front();
    files.pop_front();
    return file;
}

QString TestMainWin::GetMtrFileName(const QString& proposedName)
{
    proposedMtrName = proposedName;
    return mtrPath;
}

// Members are built in the order the class declares them: folder, path, the connection that
// creates the file, then the one that opens it.
KandorTest::KandorTest()
    : m_path(m_dir.File("Motors.mdb")), m_db(tztest::CreateMotorDatabase(m_path)),
      m_watch(tztest::OpenMotorDatabase(m_path))
{
}

void KandorTest::AddMotor(int id, const std::string& model, int typeId, bool standard)
{
    m_db.Prepare("INSERT INTO Motor (MotorID, Model, TypeID, StandardMotor, EncoderID, CommutationID, StartupID) "
                 "VALUES (?, ?, ?, ?, 2, 1, 2)")
        .Bind(1, id).Bind(2, model).Bind(3, typeId).Bind(4, standard ? 1 : 0).Execute();
    const char* table = typeId == 0 ? "INSERT INTO RotaryMotor (MotorID, MaximumSpeed, Inertia) VALUES (?, 3000, 1.5)"
                        : typeId == 1 ? "INSERT INTO LinearMotor (MotorID, MaximumSpeed, Mass) VALUES (?, 2, 4.5)"
                                      : "INSERT INTO InductionMotor (MotorID, MaximumSpeed, Inertia) VALUES (?, 1500, 0.5)";
    m_db.Prepare(table).Bind(1, id).Execute();
    if (typeId == 2)
        return;
    for (int index = 1; index <= 8; ++index)
        m_db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, ?, ?, 1)")
            .Bind(1, id).Bind(2, index).Bind(3, index / 8.0).Execute();
    m_db.Prepare("INSERT INTO Protection (MotorID, RthWE) VALUES (?, 0.5)").Bind(1, id).Execute();
}

std::string KandorTest::Rows(platform::Database& db, int id)
{
    std::string text;
    // A table without a row for the motor still adds its line break, so a value cannot pass for
    // one of another table.
    for (const char* sql :
         {"SELECT * FROM Motor WHERE MotorID = ?", "SELECT * FROM RotaryMotor WHERE MotorID = ?",
          "SELECT * FROM LinearMotor WHERE MotorID = ?", "SELECT * FROM InductionMotor WHERE MotorID = ?",
          "SELECT * FROM Protection WHERE MotorID = ?",
          "SELECT `Index`, `Current`, Saturation FROM FluxSaturation WHERE MotorID = ? ORDER BY `Index`"}) {
        auto st = db.Prepare(sql);
        st.Bind(1, id);
        while (st.Step())
            for (int c = 0; c < st.ColumnCount(); ++c)
                if (st.ColumnName(c) != "MotorID")
                    text += (st.IsNull(c) ? "<null>" : st.Text(c)) + "|";
        text += "\n";
    }
    return text;
}

std::string KandorTest::Query(const std::string& sql, int id)
{
    auto st = m_watch.Prepare(sql);
    if (st.ParameterCount() > 0)
        st.Bind(1, id);
    if (!st.Step())
        return "<no row>";
    return st.IsNull(0) ? "<null>" : st.Text(0);
}

int KandorTest::Count(const std::string& sql, int id)
{
    return std::stoi(Query(sql, id));
}

int KandorTest::DataVersion()
{
    // The number moves when another connection commits and not for m_watch's own writes, so
    // compare readings from this connection alone.
    auto st = m_watch.Prepare("PRAGMA data_version");
    st.Step();
    return static_cast<int>(st.Int64(0));
}

kandor::MotorEditor* OpenEditor(TestMainWin& window, const QString& model)
{
    for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
        if (window.lvwDB->topLevelItem(i)->text(kandor::MainWin::ColModel) == model)
            window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(i));
    window.EditSelected();
    return window.Editors.value(
        kandor::MotorEditor::EditorKeyFor(static_cast<short>(window.lvwDB->currentItem()->text(0).toInt())));
}

void EveryEditorTest::SetUp()
{
    AddMotor(1, "R1", 0);
    AddMotor(2, "L2", 1);
    AddMotor(3, "I3", 2);
    window.files = {Path()};
    ASSERT_TRUE(window.Load(QString()));
    // The empty command line turned no mode on, so the modes are set by hand and the list is
    // filled again to take in I3.
    window.InductionMode = true;
    window.BlobMode = true;
    window.FillList();
}

kandor::MotorEditor* EveryEditorTest::Open(const QString& model)
{
    kandor::MotorEditor* editor = OpenEditor(window, model);
    Settle();
    return editor;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        // One round may queue further events, so several run, with short waits between for timers.
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

} // namespace kandortest
