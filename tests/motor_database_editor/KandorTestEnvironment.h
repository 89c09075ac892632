#pragma once
// What the Kandor tests share (their application is made by KandorApplication.cpp, or on an
// X server by tests/app/outside/X11Environment.cpp): message boxes that answer themselves and
// remember what they said, a main window whose Open dialog answers from a list, and motor
// fixtures made from the schema.

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/app/MessageBox.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <deque>
#include <ostream>
#include <string>

// Readable QStrings in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kandor {
class MotorEditor;
}

namespace kandortest {

// Answers every message box (OK unless told otherwise) and records its text.
class Messages {
public:
    Messages();
    ~Messages();
    QStringList texts;
    std::deque<kandor::MessageBox::Answer> answers;
    // Answers of the input boxes, and their prompts.
    std::deque<QString> names;
    QStringList prompts;
    int endRequests = 0;
};

// The main window with an Open dialog that returns the queued paths, then "cancelled".
class TestMainWin : public kandor::MainWin {
public:
    std::deque<QString> files;
    int dialogs = 0;
    QString SelectDBFile() override;
    // The Save dialog of motor text files: returns mtrPath, remembers the proposal.
    QString mtrPath;
    QString proposedMtrName;
    QString GetMtrFileName(const QString& proposedName) override;
    // The Export and Import dialogs return this path.
    QString exchangePath;
    QString SelectExportFile(const QString&) override { return exchangePath; }
    QString SelectImportFile() override { return exchangePath; }
};

// A motor fixture database in a temporary folder.
class KandorTest : public ::testing::Test {
protected:
    KandorTest();
    QString Path() const { return QString::fromStdString(m_path); }

    // Adds a motor with its type-table row (and, for rotary and linear, the eight flux rows
    // and the protection row of a motor Kandor made).
    void AddMotor(int id, const std::string& model, int typeId, bool standard = false);
    // One value of the database, read through a second connection.
    std::string Query(const std::string& sql, int id);
    int Count(const std::string& sql, int id);
    // How often another connection has committed (SQLite's data version).
    int DataVersion();
    // Every stored value of the motor (Motor, its type table, Protection, FluxSaturation) as
    // text, without its MotorID, to compare a motor before and after or across databases.
    static std::string Rows(platform::Database& db, int id);

    tztest::TempDir m_dir;
    std::string m_path;
    platform::Database m_db;
    platform::Database m_watch;
};

// Selects the motor of that model in the list and runs "Edit...": its editor, or null.
kandor::MotorEditor* OpenEditor(TestMainWin& window, const QString& model);

// A rotary, a linear and an induction motor ("R1", "L2", "I3") listed in a main window
// that runs in blob and induction mode, so that every editor shows every frame.
class EveryEditorTest : public KandorTest {
protected:
    void SetUp() override;
    kandor::MotorEditor* Open(const QString& model);

    Messages messages;
    TestMainWin window;
};

// Lets queued events and zero timers run.
void Settle();

} // namespace kandortest
