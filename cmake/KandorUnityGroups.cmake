# The unity batches of kandor_core (cmake/BuildSpeed.cmake, tz_unity_group): units of one
# folder that give no file-local name twice, as in cmake/TavrinLibUnityGroups.cmake. A unit in
# no batch (Recordset.cpp, MotorExchangeFile.cpp, MtrWriter.cpp: their names clash with a
# neighbour's, or a new unit) is compiled alone.
tz_unity_group(kandor_core kandor_app_1
  motor_database_editor/app/MainWin.cpp
  motor_database_editor/app/MessageBox.cpp
  motor_database_editor/app/ScreenFit.cpp
  motor_database_editor/app/UpdateForm.cpp
  motor_database_editor/app/WheelFocus.cpp
  motor_database_editor/app/frmAbout.cpp
)
tz_unity_group(kandor_core kandor_database_1
  motor_database_editor/database/MotorDatabase.cpp
  motor_database_editor/database/MotorDatabaseSetup.cpp
  motor_database_editor/database/MotorDbError.cpp
  motor_database_editor/database/MotorSchemaMigration.cpp
)
tz_unity_group(kandor_core kandor_exchange_1
  motor_database_editor/exchange/LegacyMtrImport.cpp
  motor_database_editor/exchange/LegacyMtrRecord.cpp
  motor_database_editor/exchange/MotorExchange.cpp
  motor_database_editor/exchange/MotorMigration.cpp
)
tz_unity_group(kandor_core kandor_motor_files_1
  motor_database_editor/motor_files/BlobWriter.cpp
  motor_database_editor/motor_files/MotorImage.cpp
  motor_database_editor/motor_files/MtrFormat.cpp
  motor_database_editor/motor_files/TefWriter.cpp
  motor_database_editor/motor_files/frmGenBlob.cpp
)
tz_unity_group(kandor_core kandor_records_1
  motor_database_editor/records/AccessibleNames.cpp
  motor_database_editor/records/ComboBoxAccessible.cpp
  motor_database_editor/records/EditInduction.cpp
  motor_database_editor/records/EditLinear.cpp
  motor_database_editor/records/EditRotary.cpp
  motor_database_editor/records/MotorEditor.cpp
  motor_database_editor/records/MotorRecords.cpp
  motor_database_editor/records/MotorRowsDialog.cpp
  motor_database_editor/records/RecordBinder.cpp
  motor_database_editor/records/frmFlux.cpp
  motor_database_editor/records/frmProtection.cpp
)
