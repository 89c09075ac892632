# The unity batches of the test suites (cmake/BuildSpeed.cmake, tz_unity_group): units of one
# folder of one suite whose file-local names differ, checked by compiling each batch. A unit
# in no batch is compiled alone: a new one, or one whose fixture in an anonymous namespace
# would become the base of a test class outside it (GCC warns of that in a batch).
tz_unity_group(test_platform test_platform_platform_1
  tests/platform/CTextTest.cpp
  tests/platform/DatabaseTest.cpp
  tests/platform/MessageBoxTest.cpp
  tests/platform/SettingsTest.cpp
  tests/platform/SharedMemoryTest.cpp
)
tz_unity_group(test_model test_model_framework_model_1
  tests/framework/model/MotorRecordsetTest.cpp
  tests/framework/model/TzAttributeTest.cpp
  tests/framework/model/TzClipboardTest.cpp
)
tz_unity_group(test_model test_model_framework_model_2
  tests/framework/model/TzExchangeFileTest.cpp
  tests/framework/model/TzEyeTest.cpp
  tests/framework/model/TzMonitorFileTest.cpp
)
tz_unity_group(test_model test_model_framework_model_3
  tests/framework/model/TzMvcModelTest.cpp
  tests/framework/model/TzObjectTest.cpp
  tests/framework/model/TzObjectInUseTest.cpp
  tests/framework/model/TzOptionsTest.cpp
  tests/framework/model/TzScopeDataTest.cpp
  tests/framework/model/TzStorageTest.cpp
  tests/framework/model/TzStringAttributeTest.cpp
)
tz_unity_group(test_model test_model_framework_model_4
  tests/framework/model/TzTestTest.cpp
  tests/framework/model/TzUnitsScaleTest.cpp
  tests/framework/model/TzValidationTest.cpp
  tests/framework/model/TzValSpinStepTest.cpp
)
tz_unity_group(test_views test_views_framework_views_1
  tests/framework/views/TzEyeWidgetTest.cpp
  tests/framework/views/TzJogControlViewTest.cpp
  tests/framework/views/TzMonitorSetupTest.cpp
  tests/framework/views/TzMonitorViewTest.cpp
  tests/framework/views/TzNodeMgrTest.cpp
  tests/framework/views/TzPaneSizingTest.cpp
)
tz_unity_group(test_views test_views_framework_views_2
  tests/framework/views/TzPropertiesViewTest.cpp
  tests/framework/views/TzScopeViewTest.cpp
  tests/framework/views/TzViewsTest.cpp
)
tz_unity_group(test_app test_app_app_factory_1
  tests/app/factory/TzMasterFactoryTest.cpp
  tests/app/factory/TzMasterRowFactoryTest.cpp
  tests/app/factory/TzVersionRowTest.cpp
)
tz_unity_group(test_app test_app_app_online_1
  tests/app/online/TzOnLineStorageTest.cpp
  tests/app/online/TzOnLineTest.cpp
  tests/app/online/TzTuningWindowsTest.cpp
)
tz_unity_group(test_app test_app_app_shell_1
  tests/app/shell/CDlgSelectKandorTest.cpp
  tests/app/shell/CFaultDetailViewTest.cpp
  tests/app/shell/TzAppCommandsTest.cpp
  tests/app/shell/TavrinWorkspaceTest.cpp
  tests/app/shell/TzAppStringsTest.cpp
  tests/app/shell/TzCommandLineInfoTest.cpp
  tests/app/shell/TzCrashDumpTest.cpp
  tests/app/shell/TzDialogsTest.cpp
)
tz_unity_group(test_app test_app_app_shell_2
  tests/app/shell/TzFileCommandsTest.cpp
  tests/app/shell/TzGlobalDataMgrTest.cpp
  tests/app/shell/TzMessageNoshowTest.cpp
  tests/app/shell/TzMorvaneAppTest.cpp
  tests/app/shell/TzOffLineNodesTest.cpp
  tests/app/shell/TzRecordsetsTest.cpp
  tests/app/shell/TzScopeLogTest.cpp
  tests/app/shell/TzSelfTestsTest.cpp
)
tz_unity_group(test_app test_app_app_shell_3
  tests/app/shell/TzSmallWindowsTest.cpp
  tests/app/shell/TzStartupTest.cpp
  tests/app/shell/TzTimeFormatTest.cpp
  tests/app/shell/TzValidatorsTest.cpp
)
tz_unity_group(test_app_views test_app_views_app_views_1
  tests/app/views/TzEditorTest.cpp
  tests/app/views/TzSnapShotDialogTest.cpp
  tests/app/views/TzOutputViewTest.cpp
  tests/app/views/TzPrintViewTest.cpp
  tests/app/views/TzReportTest.cpp
  tests/app/views/TzTextControllerTest.cpp
)
tz_unity_group(test_app_programs test_app_programs_app_programs_1
  tests/app/programs/CamProfileTest.cpp
  tests/app/programs/ProgramNodeTest.cpp
  tests/app/programs/ProjectNodeTest.cpp
  tests/app/programs/TzJxConverterTest.cpp
)
tz_unity_group(test_app_programs test_app_programs_app_programs_2
  tests/app/programs/TzMotionCmdsDlgBarTest.cpp
  tests/app/programs/FilesAndArchivesTest.cpp
  tests/app/programs/VariableNodesTest.cpp
  tests/app/programs/VariablesTest.cpp
)
tz_unity_group(test_app_looks test_app_looks_app_programs_1
  tests/app/programs/TzCamViewLooksTest.cpp
  tests/app/programs/TzNewVariableDlgLooksTest.cpp
  tests/app/programs/TzMotionCmdsLooksTest.cpp
)
tz_unity_group(test_drives test_drives_drives_motion_1
  tests/drives/motion/EcatHomingOnLineTest.cpp
  tests/drives/motion/JogActionTest.cpp
)
tz_unity_group(test_drives test_drives_drives_models_1
  tests/drives/models/LegacyStorageTest.cpp
  tests/drives/models/SoltUpdateMgrTest.cpp
  tests/drives/models/VexaADeviceTest.cpp
)
tz_unity_group(test_drives test_drives_drives_pdo_1
  tests/drives/pdo/TzOperationModeTest.cpp
  tests/drives/pdo/VexaNVNDDictionaryTest.cpp
)
tz_unity_group(test_drives test_drives_drives_scope_1
  tests/drives/scope/VexaScopeCaptureTest.cpp
  tests/drives/scope/VexaScopePageTest.cpp
  tests/drives/scope/TzSnapShotTest.cpp
)
tz_unity_group(test_drives test_drives_drives_tuning_1
  tests/drives/tuning/TzBodeResponseTest.cpp
  tests/drives/tuning/NetworkBodePlotTest.cpp
  tests/drives/tuning/TzSystemFrfTest.cpp
)
tz_unity_group(test_drives test_drives_drives_units_1
  tests/drives/units/AnalogOutUnitsTest.cpp
  tests/drives/units/SerialMotorUnitsTest.cpp
  tests/drives/units/UnitRulesTest.cpp
  tests/drives/units/VexaAUnitObjectsTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_1
  tests/drives/motor/VexaABMotorTest.cpp
  tests/drives/motor/SetupObjectTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_2
  tests/drives/motor/LinearLineSetupTest.cpp
  tests/drives/motor/EncoderPageTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_3
  tests/drives/motor/FeedbackNodeTest.cpp
  tests/drives/motor/FaultPageTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_service_1
  tests/drives/service/VexaFaultPageTest.cpp
  tests/drives/service/VexaFaultsNodeTest.cpp
  tests/drives/service/VexaServiceInfoTest.cpp
  tests/drives/service/FennServiceInfoTest.cpp
  tests/drives/service/GaltServicePagesTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_4
  tests/drives/motor/BlobImageTest.cpp
  tests/drives/motor/FamilyMotorPageTest.cpp
  tests/drives/motor/AnalogEncoderPageTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_5
  tests/drives/motor/NetworkEncoderPageTest.cpp
  tests/drives/motor/VexaLinearSetupTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_6
  tests/drives/motor/VexaNDLinearTest.cpp
  tests/drives/motor/LinearMotorPageTest.cpp
)
tz_unity_group(test_motor_pages test_motor_pages_drives_motor_7
  tests/drives/motor/TravexMotorPageTest.cpp
  tests/drives/motor/PalletModuleTest.cpp
)
tz_unity_group(test_drives_io test_drives_io_drives_io_1
  tests/drives/io/SerialIOPageTest.cpp
  tests/drives/io/FennDigitalInputsTest.cpp
)
tz_unity_group(test_kandor test_kandor_motor_database_editor_1
  tests/motor_database_editor/KandorTestEnvironment.cpp
  tests/motor_database_editor/BlobWriterTest.cpp
  tests/motor_database_editor/EditorTest.cpp
  tests/motor_database_editor/ExchangeTest.cpp
  tests/motor_database_editor/MainWinTest.cpp
  tests/motor_database_editor/MotorDatabaseSetupTest.cpp
  tests/motor_database_editor/MotorDatabaseTest.cpp
  tests/motor_database_editor/MotorRecordsTest.cpp
)
tz_unity_group(test_kandor test_kandor_motor_database_editor_2
  tests/motor_database_editor/MtrWriterTest.cpp
  tests/motor_database_editor/RecordsetTest.cpp
)
