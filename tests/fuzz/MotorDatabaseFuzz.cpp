// The motor database as Tavrin opens it: the fuzzer's bytes are the rows and schema of a
// plain database, keyed with the shared password into the install folder's "Motors.mdb"
// (the encryption would turn any change of the stored file into a refused key), then the
// global data manager opens it from the settings as at start-up and every recordset the
// motor pages read runs over all its rows, with the motor choice list built from them.
// The raw bytes are also offered as the keyed file itself, for the key check to judge.
#include "app/shell/TzGlobalDataMgr.h"
#include "framework/model/TzCommutationRS.h"
#include "framework/model/TzEncoderRS.h"
#include "framework/model/TzFluxRS.h"
#include "framework/model/TzLinearMotorRS.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzRotaryMotorRS.h"
#include "framework/model/TzStartupRS.h"
#include "platform/Database.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzProgram.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

tzfuzz::FuzzFolder& Install()
{
    return tzfuzz::InstallFolder();
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The plain database of the input, keyed into `target`; false when it is no database the
// engine can copy (a damaged one is the engine's own concern, not the motor readers').
bool KeyInto(const std::string& plain, const std::string& target)
{
    try {
        platform::Database db = platform::Database::Open(plain, platform::Database::Mode::ReadWrite);
        db.Prepare("ATTACH DATABASE ? AS keyed KEY ?")
            .Bind(1, target)
            .Bind(2, platform::MotorDatabaseSettings::Password())
            .Execute();
        platform::Statement copy = db.Prepare("SELECT sqlcipher_export('keyed')");
        copy.Step();
        db.Prepare("DETACH DATABASE keyed").Execute();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Every row of the recordset, as the motor pages move through them.
void ReadAll(TzDynasetRS& rs)
{
    try {
        rs.Open();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        }
        for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrev()) {
        }
        rs.Close();
    } catch (const std::exception&) {
    }
}

void ReadMotorDatabase()
{
    TzGlobalDataMgr::DestroyInstance();
    if (!TzGlobalDataMgr::Instance()->Open())
        return;
    platform::Database* db = &TzGlobalDataMgr::Instance()->GetMotorDatabase();
    TzMotorRS motors(db);
    ReadAll(motors);
    TzRotaryMotorRS rotary(db);
    ReadAll(rotary);
    TzLinearMotorRS linear(db);
    ReadAll(linear);
    TzCommutationRS commutation(db);
    ReadAll(commutation);
    TzEncoderRS encoders(db);
    ReadAll(encoders);
    TzStartupRS startup(db);
    ReadAll(startup);
    TzFluxRS flux(db);
    ReadAll(flux);
    try {
        TzMotorOptions options(nullptr, &motors, "");
        for (int i = 0; i < options.GetCount(); ++i)
            options.GetData(i);
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    tzfuzz::StartProgram(argc, argv);
    platform::Settings machine(platform::Settings::Scope::Machine);
    machine.SetString("", "Install", Install().File(""));
    machine.Sync();
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString("", platform::MotorDatabaseSettings::kFileName, "Motors.mdb");
    user.Sync();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string plain = Install().File("input.db");
    const std::string keyed = Install().File("Motors.mdb");
    std::filesystem::remove(keyed);
    WriteFile(keyed, data, size);
    ReadMotorDatabase();
    TzGlobalDataMgr::DestroyInstance();

    // An empty file for the keyed copy: the plain database's connection makes no files.
    WriteFile(keyed, data, 0);
    WriteFile(plain, data, size);
    if (KeyInto(plain, keyed))
        ReadMotorDatabase();
    TzGlobalDataMgr::DestroyInstance();
    return 0;
}
