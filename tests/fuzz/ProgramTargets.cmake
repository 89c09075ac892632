# The fuzz targets over the whole application library (TavrinLib). The fuzz build makes
# them libFuzzer targets like the others (tools/run-fuzz.sh searches them when named); the
# test build makes each a replay of its kept inputs (tests/fuzz/ReplayMain.cpp), one CTest
# test "fuzz_replay.<target>", so CI runs them under the test build's sanitizers without
# compiling the application library a second time with clang.

# A ".tdb" goes through the program's own open path: the application library.
tz_add_fuzz(fuzz_tdb_open SOURCES TdbOpenFuzz.cpp LIBS TavrinLib)
# The motor database as Tavrin opens it (the global data manager of the application
# library) and the recordsets the motor pages read.
tz_add_fuzz(fuzz_motor_database SOURCES MotorDatabaseFuzz.cpp LIBS TavrinLib)
# The INI settings as the program reads them (start-up, serial port, recent files, scan).
tz_add_fuzz(fuzz_settings SOURCES SettingsFuzz.cpp LIBS TavrinLib MotorDatabaseSchema)
# The tips of the tip of the day and the help set's context map.
tz_add_fuzz(fuzz_help_files SOURCES HelpFilesFuzz.cpp LIBS TavrinLib MotorDatabaseSchema)
