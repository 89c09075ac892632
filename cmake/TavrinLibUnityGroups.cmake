# The unity batches of TavrinLib (cmake/BuildSpeed.cmake, tz_unity_group): units of one folder
# that give no file-local name twice, checked by compiling each batch. A unit that is in no
# batch (a new one, or one whose names clash with a neighbour's) is compiled alone. A unit
# joins a batch of its folder only when no unit there has a file-local function, constant
# or type of one of its names: two such types or constants do not compile, but a function of
# the same name with other parameters would silently answer the other unit's calls.
tz_unity_group(TavrinLib app_factory_1
  app/factory/Drive.cpp
  app/factory/DriveCommand.cpp
  app/factory/TzMasterFactory.cpp
  app/factory/TzMasterRowFactory.cpp
  app/factory/TzPackedVersionRow.cpp
  app/factory/TzRowRules.cpp
  app/factory/TzRowRulesMain.cpp
  app/factory/TzVersionRow.cpp
  app/factory/TzVersionRowFenn.cpp
)
tz_unity_group(TavrinLib app_online_1
  app/online/CCommWarningHistory.cpp
  app/online/HandleCommError.cpp
  app/online/TzBackgroundExchange.cpp
  app/online/TzCommSetup.cpp
  app/online/TzDriveDataClass.cpp
  app/online/TzDriveStorage.cpp
  app/online/TzDriveText.cpp
  app/online/TzExchangeWait.cpp
  app/online/TzOnLine.cpp
  app/online/TzOnLineNodeMgr.cpp
  app/online/TzOnLineStorage.cpp
  app/online/TzRecoverComm.cpp
)
tz_unity_group(TavrinLib app_online_2
  app/online/TzRescanDlg.cpp
  app/online/TzScanFamily.cpp
  app/online/TzScanInfo.cpp
  app/online/TzScanning.cpp
)
tz_unity_group(TavrinLib app_programs_1
  app/programs/GaltArchivesFileNodeMgr.cpp
  app/programs/GaltArchivesNodeMgr.cpp
  app/programs/GaltArchivesProjectNodeMgr.cpp
  app/programs/ProgramMenus.cpp
  app/programs/ProgramMessages.cpp
  app/programs/ProgramNodes.cpp
  app/programs/ProgramWindows.cpp
  app/programs/TzCamFile.cpp
  app/programs/TzCamFileNodeMgr.cpp
  app/programs/TzCamGalt.cpp
  app/programs/TzCamPane.cpp
)
tz_unity_group(TavrinLib app_programs_2
  app/programs/TzCamPlotView.cpp
  app/programs/TzCamProfile.cpp
  app/programs/TzCamPropsView.cpp
  app/programs/TzCamTable.cpp
)
tz_unity_group(TavrinLib app_programs_3
  app/programs/TzCamTableView.cpp
  app/programs/TzCamUpdate.cpp
  app/programs/TzCamView.cpp
  app/programs/TzFile.cpp
  app/programs/TzFileNodeMgr.cpp
  app/programs/TzJxConverter.cpp
  app/programs/TzJxProjects.cpp
  app/programs/TzJxVocabulary.cpp
)
tz_unity_group(TavrinLib app_programs_4
  app/programs/TzMotionCmd.cpp
  app/programs/TzMotionCmdsDlgBar.cpp
  app/programs/TzFolder.cpp
  app/programs/TzGenFileNodeMgr.cpp
  app/programs/TzGenFolderNodeMgr.cpp
  app/programs/TzMemberFolderNodeMgr.cpp
  app/programs/TzNewVariableDlg.cpp
  app/programs/TzProgram.cpp
  app/programs/TzProgramNodeMgr.cpp
  app/programs/TzProgramsFolder.cpp
  app/programs/TzProgramsNodeMgr.cpp
  app/programs/TzProject.cpp
)
tz_unity_group(TavrinLib app_programs_5
  app/programs/TzProjectNodeMgr.cpp
  app/programs/TzProjectsFolder.cpp
  app/programs/TzVarValueEditRow.cpp
  app/programs/TzVariableNodeMgr.cpp
  app/programs/TzVariablesNodeMgr.cpp
)
tz_unity_group(TavrinLib app_shell_1
  app/shell/CDlgSelectKandor.cpp
  app/shell/CFaultDetailServicesView.cpp
  app/shell/CFaultDetailView.cpp
  app/shell/TzAboutDlg.cpp
  app/shell/TzAppendRS.cpp
  app/shell/TzAppCommands.cpp
  app/shell/TzAppMenus.cpp
  app/shell/TzAppStrings.cpp
  app/shell/TzBatchArchive.cpp
  app/shell/TzChildFrame.cpp
  app/shell/TzChoicesNoshow.cpp
  app/shell/TzColorStatic.cpp
)
tz_unity_group(TavrinLib app_shell_2
  app/shell/TzCommandIcons.cpp
  app/shell/TzCommandLineInfo.cpp
  app/shell/TzCrashDump.cpp
  app/shell/TzFWUpgrade.cpp
  app/shell/TzFirmwareDialog.cpp
  app/shell/TzFirstPlacement.cpp
  app/shell/TzGlobalDataMgr.cpp
  app/shell/TzHexEdit.cpp
  app/shell/TzInitFileDlg.cpp
  app/shell/TzKestFolder.cpp
  app/shell/TzLanguageLibrary.cpp
)
tz_unity_group(TavrinLib app_shell_3
  app/shell/TzMainFrame.cpp
  app/shell/TzMainWindowEvent.cpp
  app/shell/TzMessageNoshow.cpp
  app/shell/TzModalDialog.cpp
  app/shell/TzMonitor.cpp
  app/shell/TzMonitorNodeMgr.cpp
  app/shell/TzMorvaneApp.cpp
  app/shell/TzMorvaneAppDriveWindows.cpp
  app/shell/TzMorvaneAppFirmware.cpp
  app/shell/TzMorvaneAppLoaders.cpp
  app/shell/TzNewDriveTypeDlg.cpp
  app/shell/TzOffLineDBNodeMgr.cpp
)
tz_unity_group(TavrinLib app_shell_4
  app/shell/TzProtectionRS.cpp
  app/shell/TzRotaryRS.cpp
  app/shell/TzScopeLog.cpp
  app/shell/TzSelfTests.cpp
  app/shell/TzTestRunnerDlg.cpp
  app/shell/TzTimeFormat.cpp
  app/shell/TzTipOfDay.cpp
  app/shell/TzValAutoMotorIden.cpp
  app/shell/TzValEnableInput.cpp
  app/shell/TzValFileNameLength.cpp
  app/shell/TzVersionInfo.cpp
)
tz_unity_group(TavrinLib app_views_1
  app/views/TzEditDoc.cpp
  app/views/TzEditFrame.cpp
  app/views/TzEditView.cpp
  app/views/TzEditorController.cpp
  app/views/TzOutputDoc.cpp
  app/views/TzOutputView.cpp
  app/views/TzReportDoc.cpp
  app/views/TzReportLexer.cpp
  app/views/TzReportView.cpp
  app/views/TzTextController.cpp
  app/views/TzTextView.cpp
  app/views/TzSnapShotChart.cpp
)
tz_unity_group(TavrinLib app_views_2
  app/views/TzSnapShotDialog.cpp
  app/views/TzSnapShotTuningDialog.cpp
  app/views/TzWebView.cpp
)
tz_unity_group(TavrinLib drives_io_1
  drives/io/BrennDigIn.cpp
  drives/io/TzSerialIOPage.cpp
  drives/io/AnalogOutputPage.cpp
  drives/io/AnalogOutputTables.cpp
  drives/io/VexaAAnalogOutSignals.cpp
)
tz_unity_group(TavrinLib drives_io_2
  drives/io/DigitalIOMenus.cpp
  drives/io/DigitalIONodes.cpp
)
tz_unity_group(TavrinLib drives_io_3
  drives/io/DigitalIOTables.cpp
  drives/io/TzDigitalIONodeMgr.cpp
  drives/io/TzDigInFenn.cpp
  drives/io/TzDigInNodeMgrFenn.cpp
  drives/io/TzDigOutNodeMgrFenn.cpp
  drives/io/TzDigitalIOPage.cpp
)
tz_unity_group(TavrinLib drives_models_1
  drives/models/AccelerationLimits.cpp
  drives/models/BrennDrive.cpp
  drives/models/BrennHostCmnd.cpp
  drives/models/BrennMenus.cpp
  drives/models/BrennMotorModels.cpp
  drives/models/BrennNodeMgr.cpp
  drives/models/BrennParameters.cpp
  drives/models/BrennStorage.cpp
  drives/models/DriveNodeHandlers.cpp
  drives/models/LinearDevice.cpp
  drives/models/LinearIOUpdateMgr.cpp
  drives/models/LinearMenus.cpp
)
tz_unity_group(TavrinLib drives_models_2
  drives/models/LinearNodeMgr.cpp
  drives/models/LinearParameters.cpp
)
tz_unity_group(TavrinLib drives_models_3
  drives/models/LinearStatusText.cpp
  drives/models/OstrelDrive.cpp
  drives/models/DriveRules.cpp
  drives/models/CompositeCopy.cpp
  drives/models/MotorCatalogue.cpp
  drives/models/PramoDrive.cpp
  drives/models/PramoMotorModels.cpp
  drives/models/PramoParameters.cpp
  drives/models/DriveParameterBuilder.cpp
)
tz_unity_group(TavrinLib drives_models_4
  drives/models/PramoStorage.cpp
  drives/models/SerialDriveParts.cpp
  drives/models/StoredChildren.cpp
  drives/models/TzBlockDownloadNodeMgr.cpp
  drives/models/TzBootDrive.cpp
  drives/models/TzBootModeNodes.cpp
  drives/models/TzBrokenNodeMgr.cpp
  drives/models/TzBrokenDrive.cpp
  drives/models/FennBrokenNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_models_5
  drives/models/GaltBrokenDrive.cpp
  drives/models/GaltBrokenNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_models_6
  drives/models/SoltDevice.cpp
  drives/models/SoltDrive.cpp
  drives/models/SoltJogWorker.cpp
  drives/models/SoltMenus.cpp
  drives/models/SoltNodeMgr.cpp
  drives/models/SoltParameters.cpp
  drives/models/SoltStorage.cpp
  drives/models/LumeqStorage.cpp
  drives/models/TzHostTerminal.cpp
  drives/models/TzPageNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_models_7
  drives/models/VexaABDrive.cpp
  drives/models/VexaACopyFromVexaN.cpp
  drives/models/VexaADefault.cpp
  drives/models/VexaDeferredReset.cpp
  drives/models/VexaDevice.cpp
  drives/models/VexaDriveCommon.cpp
  drives/models/VexaADrive.cpp
  drives/models/VexaANodeMgr.cpp
  drives/models/VexaTNodeMgr.cpp
  drives/models/VexaAParameters.cpp
  drives/models/VexaAStatusText.cpp
)
tz_unity_group(TavrinLib drives_models_8
  drives/models/VexaAnalogGearUpdateMgr.cpp
  drives/models/VexaAnalogIOUpdateMgr.cpp
  drives/models/VexaAnalogMenus.cpp
  drives/models/VexaAnalogStorage.cpp
  drives/models/VexaNBDrive.cpp
  drives/models/VexaNetworkDevice.cpp
  drives/models/VexaNetworkDrive.cpp
  drives/models/VexaNetworkIOUpdateMgr.cpp
)
tz_unity_group(TavrinLib drives_models_9
  drives/models/VexaNetworkMenus.cpp
  drives/models/VexaNetworkNodeMgr.cpp
  drives/models/VexaNetworkParameters.cpp
  drives/models/VexaTDrive.cpp
)
tz_unity_group(TavrinLib drives_motion_1
  drives/motion/IndexNodeMgr.cpp
  drives/motion/IndexTable.cpp
  drives/motion/LinearIndexRecords.cpp
  drives/motion/JogAction.cpp
  drives/motion/MotionMenus.cpp
  drives/motion/MotionNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_2
  drives/motion/ControlPanelFolder.cpp
  drives/motion/ControlPanelTables.cpp
  drives/motion/IndexingPanelNodeMgr.cpp
  drives/motion/VelocityControlPanelNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_pdo_1
  drives/pdo/QuenPDOMapMode.cpp
  drives/pdo/QuenPdoFamily.cpp
  drives/pdo/QuenManufacturerTable.cpp
  drives/pdo/QuenOperationModeFamily.cpp
  drives/pdo/QuenPdoTables.cpp
  drives/pdo/OstrelOperationModeFamily.cpp
)
tz_unity_group(TavrinLib drives_pdo_2
  drives/pdo/OstrelManufacturerTable.cpp
  drives/pdo/OstrelPdoTables.cpp
  drives/pdo/OstrelProfileTables.cpp
)
tz_unity_group(TavrinLib drives_tuning_1
  drives/tuning/QuenTuning.cpp
  drives/tuning/QuenTuningTables.cpp
  drives/tuning/TzFrfBodePlot.cpp
)
tz_unity_group(TavrinLib drives_motor_1
  drives/motor/BrennMotor.cpp
  drives/motor/PramoMotor.cpp
  drives/motor/SoltMotor.cpp
  drives/motor/SerialMotorNodeMgr.cpp
  drives/motor/SerialMotorTables.cpp
  drives/motor/TzMotorValues.cpp
  drives/motor/ConverterImage.cpp
  drives/motor/FeedbackMenus.cpp
  drives/motor/FeedbackNodeTables.cpp
  drives/motor/FeedbackWait.cpp
  drives/motor/TzFeedbackNodeMgr.cpp
  drives/motor/TefImage.cpp
)
tz_unity_group(TavrinLib drives_motor_2
  drives/motor/TzEncoderPage.cpp
  drives/motor/TzSetupObject.cpp
  drives/motor/TzMotorPage.cpp
  drives/motor/VexaABLinearTables.cpp
)
tz_unity_group(TavrinLib drives_motor_3
  drives/motor/VexaABMotorTables.cpp
  drives/motor/TravexPalletRecord.cpp
  drives/motor/TravexPalletMonitor.cpp
)
tz_unity_group(TavrinLib drives_motor_4
  drives/motor/TzPalletModule.cpp
  drives/motor/TzPalletModuleNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_params_1
  drives/params/GroupMode.cpp
  drives/params/GroupModeFolderNode.cpp
  drives/params/GroupModeNodes.cpp
  drives/params/GroupModeOwners.cpp
  drives/params/GroupModeTables.cpp
  drives/params/GroupModeVexaTTables.cpp
  drives/params/GroupModeLinearTables.cpp
  drives/params/VexaAMotorCodes.cpp
  drives/params/ModeConfiguration.cpp
  drives/params/ModeNodeTables.cpp
  drives/params/ModeNodes.cpp
  drives/params/ModePage.cpp
)
tz_unity_group(TavrinLib drives_params_2
  drives/params/ModeTables.cpp
  drives/params/PresetVelocities.cpp
  drives/params/SetupWizard.cpp
  drives/params/SetupWizardPages.cpp
)
tz_unity_group(TavrinLib drives_pdo_3
  drives/pdo/TzDictionaryNodeMgr.cpp
  drives/pdo/TzDictionaryPage.cpp
  drives/pdo/TzOperationMode.cpp
  drives/pdo/TzOperationModeFamily.cpp
  drives/pdo/TzOperationModeNodeMgr.cpp
  drives/pdo/TzOperationPageNodeMgr.cpp
  drives/pdo/TzPdoEditorNodeMgr.cpp
  drives/pdo/TzPdoEntryEditor.cpp
  drives/pdo/TzPdoFamily.cpp
  drives/pdo/TzPdoFolder.cpp
  drives/pdo/TzPdoFolderNodeMgr.cpp
  drives/pdo/TzPdoMapText.cpp
)
tz_unity_group(TavrinLib drives_pdo_4
  drives/pdo/TzPdoMapping.cpp
  drives/pdo/TzPdoNodeMgr.cpp
  drives/pdo/TzPdoTestPanelNodeMgr.cpp
  drives/pdo/TzPdoTestRecord.cpp
  drives/pdo/VexaNBPDOMapMode.cpp
  drives/pdo/VexaNPDOMapMode.cpp
  drives/pdo/VexaNDPDOMapMode.cpp
  drives/pdo/VexaNVPDOMapMode.cpp
  drives/pdo/VexaNetworkDictionaryTables.cpp
  drives/pdo/VexaNetworkManufacturerTable.cpp
  drives/pdo/VexaNetworkPdoFamily.cpp
)
tz_unity_group(TavrinLib drives_scope_1
  drives/scope/TzKestChannelOptionList.cpp
  drives/scope/TzKestChannelRow.cpp
  drives/scope/TzKestChannelScales.cpp
  drives/scope/FennChannelData.cpp
  drives/scope/TzKestScope.cpp
  drives/scope/ParameterScope.cpp
  drives/scope/LegacyScopeNodeMgr.cpp
  drives/scope/TzScopeNodeMgr.cpp
  drives/scope/TzScopeGalt.cpp
  drives/scope/TzScopeChannelGalt.cpp
  drives/scope/TzChannelDataGalt.cpp
)
tz_unity_group(TavrinLib drives_scope_2
  drives/scope/TzScopeNodeMgrGalt.cpp
  drives/scope/VexaABChannelRow.cpp
  drives/scope/VexaChannelRows.cpp
  drives/scope/BrennChannelOptionList.cpp
)
tz_unity_group(TavrinLib drives_scope_3
  drives/scope/PramoChannelOptionList.cpp
  drives/scope/SoltChannelOptionList.cpp
  drives/scope/SerialScope.cpp
  drives/scope/SoltChannelRow.cpp
  drives/scope/SerialScopeNodeTables.cpp
  drives/scope/TzSnapShot.cpp
  drives/scope/VexaBlackboxNodeMgr.cpp
  drives/scope/VexaScopeNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_scope_4
  drives/scope/VexaScopeWindowNodeMgr.cpp
  drives/scope/VexaScopeCapture.cpp
  drives/scope/VexaScopeSettings.cpp
  drives/scope/VexaNetworkScope.cpp
)
tz_unity_group(TavrinLib drives_service_1
  drives/service/TzFaultsIvo.cpp
  drives/service/TzServiceInfoIvo.cpp
  drives/service/VexaAFaults.cpp
  drives/service/VexaFaultTables.cpp
  drives/service/VexaFaultsNodeMgr.cpp
  drives/service/VexaAServiceInfo.cpp
)
tz_unity_group(TavrinLib drives_service_2
  drives/service/VexaServiceInfoNodeMgr.cpp
  drives/service/VexaServiceInfoTables.cpp
)
tz_unity_group(TavrinLib drives_tuning_2
  drives/tuning/TuningMeasureTactTime.cpp
  drives/tuning/VexaABodePlot.cpp
  drives/tuning/VexaABodePlotTables.cpp
  drives/tuning/VexaATuning.cpp
  drives/tuning/OstrelTuning.cpp
  drives/tuning/OstrelResonant.cpp
  drives/tuning/OstrelTuningless.cpp
  drives/tuning/TzGainTuning.cpp
  drives/tuning/SerialTuning.cpp
)
tz_unity_group(TavrinLib drives_tuning_3
  drives/tuning/BrennTuningTables.cpp
  drives/tuning/BrennTuning.cpp
  drives/tuning/TzBodePlot.cpp
  drives/tuning/TzBodeResponse.cpp
  drives/tuning/TzTuningWindowParts.cpp
  drives/tuning/TzBodePlotNodeMgr.cpp
  drives/tuning/TzBodePlotPage.cpp
  drives/tuning/TzSystemFrf.cpp
  drives/tuning/OstrelBodePlot.cpp
  drives/tuning/TzGainTuningNodeMgr.cpp
  drives/tuning/TzResonant.cpp
  drives/tuning/TzResonantNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_tuning_4
  drives/tuning/TzTuningless.cpp
  drives/tuning/TzTuninglessNodeMgr.cpp
  drives/tuning/TzVibration.cpp
  drives/tuning/TzVibrationNodeMgr.cpp
  drives/tuning/TzTuningNodes.cpp
  drives/tuning/TzTuningPageBody.cpp
  drives/tuning/VexaABTuning.cpp
  drives/tuning/VexaABTuningAutoSetup.cpp
  drives/tuning/OstrelTuningAutoSetup.cpp
)
tz_unity_group(TavrinLib drives_tuning_5
  drives/tuning/VexaATuningTables.cpp
  drives/tuning/VexaATuningless.cpp
  drives/tuning/VexaATuningAutoSetup.cpp
  drives/tuning/VexaAVibration.cpp
)
tz_unity_group(TavrinLib drives_units_1
  drives/units/SoltUnitObjects.cpp
  drives/units/UnitObjectSet.cpp
  drives/units/UnitRules.cpp
  drives/units/ValGearRatio.cpp
  drives/units/VexaASourceObserver.cpp
  drives/units/VexaAUnitObjects.cpp
)
tz_unity_group(TavrinLib drives_io_4
  drives/io/FennAnalogOut.cpp
  drives/io/AnalogInputPage.cpp
  drives/io/AnalogInputTables.cpp
  drives/io/GaltAnaIn.cpp
  drives/io/GaltAnaInBank.cpp
  drives/io/GaltAnaOutBank.cpp
  drives/io/GaltPinNode.cpp
  drives/io/TzDNetFennNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_io_5
  drives/io/TzDeviceNetNodeMgrGalt.cpp
  drives/io/TzDigInNodeMgrGalt.cpp
  drives/io/TzDigOutGalt.cpp
  drives/io/TzDigOutNodeMgrGalt.cpp
)
tz_unity_group(TavrinLib drives_models_10
  drives/models/FennMenus.cpp
  drives/models/FennNodeTables.cpp
  drives/models/FennParameters.cpp
  drives/models/GaltDrive.cpp
  drives/models/TzDriveNodeMgr.cpp
  drives/models/TzLumeq.cpp
  drives/models/TzLumeqDevice.cpp
)
tz_unity_group(TavrinLib drives_models_11
  drives/models/TzLumeqNodeMgr.cpp
  drives/models/TzSequencerFrame.cpp
  drives/models/TzSercosDriveNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_3
  drives/motion/GaltAxis.cpp
  drives/motion/GaltAxisNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_4
  drives/motion/GaltMotionNodeMgr.cpp
  drives/motion/HtmlPrintHelper.cpp
  drives/motion/GaltMotionTables.cpp
  drives/motion/TzIndexingNodeMgr.cpp
  drives/motion/TzMotionNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_5
  drives/motion/TzJogGalt.cpp
  drives/motion/TzMotion.cpp
)
tz_unity_group(TavrinLib drives_motor_6
  drives/motor/TzEncodersFenn.cpp
  drives/motor/BlobImage.cpp
  drives/motor/FennMotorTables.cpp
  drives/motor/TzLegacyMotor.cpp
  drives/motor/TzMotorFenn.cpp
  drives/motor/TzMotorGalt.cpp
  drives/motor/TzEncodersGalt.cpp
  drives/motor/TzEncoderNodeMgrGalt.cpp
)
tz_unity_group(TavrinLib drives_motor_7
  drives/motor/TzLegacyMotorNodeMgr.cpp
  drives/motor/TzMotorNodeMgrFenn.cpp
)
tz_unity_group(TavrinLib drives_params_3
  drives/params/TzFollower.cpp
  drives/params/TzOperMode.cpp
  drives/params/TzPreset.cpp
  drives/params/TzOperModeNodes.cpp
)
tz_unity_group(TavrinLib drives_programs_1
  drives/programs/GaltArchiveFolder.cpp
  drives/programs/TzIvoArchive.cpp
  drives/programs/TzIvoConverter.cpp
  drives/programs/TzIvoVal.cpp
  drives/programs/TzVarOptions.cpp
  drives/programs/TzVarValue.cpp
  drives/programs/TzVarValueAttribute.cpp
  drives/programs/TzVarValueIndexSelection.cpp
  drives/programs/TzVariable.cpp
  drives/programs/TzVariablesList.cpp
)
tz_unity_group(TavrinLib drives_service_3
  drives/service/TzResetPeaksGalt.cpp
  drives/service/TzFaults.cpp
)
tz_unity_group(TavrinLib drives_tuning_6
  drives/tuning/TzTuning.cpp
  drives/tuning/GaltRegulator.cpp
)
tz_unity_group(TavrinLib drives_units_2
  drives/units/FennUnitObjects.cpp
  drives/units/FennUnitRules.cpp
)
tz_unity_group(TavrinLib app_programs_6
  app/programs/ProjectLists.cpp
  app/programs/TzCamNodeMgrGalt.cpp
)
tz_unity_group(TavrinLib app_shell_5
  app/shell/TzBatchAnswers.cpp
  app/shell/TzBatchScript.cpp
  app/shell/TzFWUpgradeASIC.cpp
  app/shell/TzTreeImages.cpp
  app/shell/TzUserOptions.cpp
)
tz_unity_group(TavrinLib drives_io_6
  drives/io/BrennDigOut.cpp
  drives/io/TzDeviceNetGalt.cpp
  drives/io/TzDigOutFenn.cpp
)
tz_unity_group(TavrinLib drives_models_12
  drives/models/FennStorage.cpp
  drives/models/FirmwareImage.cpp
  drives/models/GaltBootReplies.cpp
  drives/models/GaltMenus.cpp
  drives/models/HostTerminalAnswer.cpp
  drives/models/QuenDrive.cpp
  drives/models/QueuedCommand.cpp
  drives/models/SoltHostCmnd.cpp
  drives/models/TzKestDevice.cpp
  drives/models/TzKestHostCmnd.cpp
  drives/models/TzLineDownloadNodeMgr.cpp
  drives/models/VexaAVariantParameters.cpp
  drives/models/VexaTouchProbe.cpp
)
tz_unity_group(TavrinLib drives_models_13
  drives/models/LegacyPage.cpp
  drives/models/TravexDrive.cpp
)
tz_unity_group(TavrinLib drives_models_14
  drives/models/TzDrive.cpp
  drives/models/VexaADDrive.cpp
)
tz_unity_group(TavrinLib drives_motion_6
  drives/motion/AnalogHoming.cpp
  drives/motion/FollowerNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_7
  drives/motion/EcatHoming.cpp
  drives/motion/HomingNodeMgr.cpp
)
tz_unity_group(TavrinLib drives_motion_8
  drives/motion/GaltMotionNodes.cpp
  drives/motion/SerialHoming.cpp
)
tz_unity_group(TavrinLib drives_motor_8
  drives/motor/FullyClosedTables.cpp
  drives/motor/GaltMotorTables.cpp
  drives/motor/TzMotorNodeMgrGalt.cpp
)
tz_unity_group(TavrinLib drives_motor_9
  drives/motor/LinearModuleTables.cpp
  drives/motor/TzEncoderGalt.cpp
)
tz_unity_group(TavrinLib drives_motor_10
  drives/motor/TzEncoderOutputGalt.cpp
  drives/motor/VexaABRotaryTables.cpp
)
tz_unity_group(TavrinLib drives_pdo_5
  drives/pdo/OstrelPDOMapMode.cpp
  drives/pdo/OstrelPdoFamily.cpp
  drives/pdo/TzPdoTestPanel.cpp
  drives/pdo/VexaNetworkPdoTables.cpp
)
tz_unity_group(TavrinLib drives_scope_5
  drives/scope/TzChannelOptionListGalt.cpp
  drives/scope/TzSnapShotTuning.cpp
  drives/scope/VexaAScope.cpp
)
tz_unity_group(TavrinLib drives_scope_6
  drives/scope/VexaBlackbox.cpp
  drives/scope/VexaChannelCatalog.cpp
)
tz_unity_group(TavrinLib drives_service_4
  drives/service/FaultRecords.cpp
  drives/service/LinearServiceInfoTables.cpp
  drives/service/PramoFaults.cpp
  drives/service/TzFaultsGalt.cpp
)
tz_unity_group(TavrinLib drives_service_5
  drives/service/SerialServiceInfoTables.cpp
  drives/service/TzServiceInfo.cpp
)
tz_unity_group(TavrinLib drives_tuning_7
  drives/tuning/LinearTuningTables.cpp
  drives/tuning/TzTuningMenus.cpp
)
