#include "motor_database_editor/records/EditLinear.h"

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/database/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace kandor {

namespace {

using Kind = MotorEditor::FieldKind;

// The divisor of the RMS companions, as the drives' tools use it (not the exact root of two).
constexpr double kRootTwo = 1.4142135623731;

bool ReadNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

} // namespace

EditLinear::EditLinear(MainWin& main) : MotorEditor(main, QStringLiteral("Linear Motor"), QStringLiteral("Linear"), 1133)
{
    // clang-format off
    Build({{"General", 0, 0, 1, 1}, {"Electrical", 1, 0, 1, 1}, {"Ratings", 2, 0, 1, 1},
           {"Feedback", 0, 1, 1, 1}, {"Thermal", 1, 1, 1, 1}, {"Mtr/Blob Data", 3, 0, 1, 2}},
          {
           {"General", "txtModel", "Model:", "Model", "", Kind::Text, true},
           {"General", "chkStandardMotor", "Standard Motor:", "StandardMotor", "", Kind::Check, true},
           {"General", "txtForceConstant", "Force Constant:", "ForceConstant", "N/Apeak", Kind::Text, true},
           {"General", "txtMass", "Mass:", "Mass", "Kg", Kind::Text, true},
           {"General", "txtElectricalCycleLength", "Electrical Cycle Length:", "ElectricalCycleLength", "meters", Kind::Text, true},
           {"Electrical", "txtResistance", "Resistance:", "Resistance", "Ohms", Kind::Text, true},
           {"Electrical", "txtInductance", "Inductance:", "Inductance", "mH", Kind::Text, true},
           {"Electrical", "txtRatedVoltage", "Rated Voltage:", "RatedVoltage", "Volts", Kind::Text, true},
           {"Ratings", "txtMaximumSpeed", "Maximum Speed:", "MaximumSpeed", "m/s", Kind::Text, true},
           {"Ratings", "txtIntermittentCurrent", "Intermittent Current:", "IntermittentCurrent", "Apeak", Kind::Text, true},
           {"Ratings", "txtIntermittentCurrent2", "", "", "Arms", Kind::Text, false},
           {"Ratings", "txtContinuousCurrent", "Continuous Current:", "ContinuousCurrent", "Apeak", Kind::Text, true},
           {"Ratings", "txtContinuousCurrent2", "", "", "Arms", Kind::Text, false},
           {"Ratings", "txtMaxBoost", "Max Current Boost:", "MaxBoost", "%", Kind::Text, true},
           {"Feedback", "dcEncoder", "Encoder Type:", "EncoderID", "", Kind::Choice, false},
           {"Feedback", "dcCommutation", "Commutation Type:", "CommutationID", "", Kind::Choice, false},
           {"Feedback", "dcStartup", "Startup Type:", "StartupID", "", Kind::Choice, false},
           {"Feedback", "txtHallInputOffset", "Hall Input Offset:", "HallInputOffset", "Degrees", Kind::Text, true},
           {"Feedback", "txtLinesPerMeter", "Lines Per Meter:", "LinesPerMeter", "", Kind::Text, true},
           {"Feedback", "txtLinesPerMeter2", "", "", "um", Kind::Text, false},
           {"Feedback", "chkIntegralLimits", "Integral Limits:", "IntegralLimits", "", Kind::Check, true},
           {"Thermal", "chkIntegralThermostat", "Integral Thermostat:", "IntegralThermostat", "", Kind::Check, true},
           {"Thermal", "chkSoftwareProtection", "Software Protection:", "SoftwareProtection", "", Kind::Check, true},
           {"Mtr/Blob Data", "chkIronless", "Ironless:", "Ironless", "", Kind::Check, true, 2, 0},
           {"Mtr/Blob Data", "txtStallForce", "Stall Force:", "StallForce", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtRatedOutput", "Rated Output:", "RatedOutput", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtMotorId", "Motor Id:", "MtrMotorId", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtFileName", ".mtr file name:", "MtrFileName", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "txtMtrModel", ".mtr Model:", "MtrModel", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "txtRev", "Rev:", "MtrRevision", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "chkPublic", "Public:", "MtrPublic", "", Kind::Check, false, 2, 2},
          },
          {{"dcEncoder", "Select * FROM EncoderTypes WHERE EncoderTypes.EncoderID = 1 OR EncoderTypes.EncoderID = 7",
            "EncoderID", "EncoderName"},
           {"dcCommutation", "Select * FROM CommutationTypes", "CommutationID", "CommutationName"},
           {"dcStartup", "Select * FROM StartupTypes", "StartupID", "StartupName"}},
          2, 1, ButtonRow::SideBySide);
    // clang-format on
    AddSideTableButtons();
    connect(findChild<QComboBox*>(QStringLiteral("dcEncoder")), &QComboBox::activated, this, &EditLinear::EncoderRule);
    connect(findChild<QLineEdit*>(QStringLiteral("txtIntermittentCurrent")), &QLineEdit::textChanged, this,
            &EditLinear::UpdateIntermittentCurrent2);
    connect(findChild<QLineEdit*>(QStringLiteral("txtContinuousCurrent")), &QLineEdit::textChanged, this,
            &EditLinear::UpdateContinuousCurrent2);
    connect(findChild<QLineEdit*>(QStringLiteral("txtLinesPerMeter")), &QLineEdit::textChanged, this,
            &EditLinear::UpdateLinesPerMeter2);
}

QString EditLinear::RmsText(const QString& peak)
{
    double value = 0;
    if (!ReadNumber(peak, value))
        return {};
    return Recordset::FormatNumber(std::floor(value / kRootTwo * 100) / 100);
}

QString EditLinear::LinePitchText(const QString& linesPerMeter)
{
    double value = 0;
    if (!ReadNumber(linesPerMeter, value) || value == 0)
        return {};
    return Recordset::FormatNumber(250000 / value);
}

void EditLinear::UpdateIntermittentCurrent2()
{
    findChild<QLineEdit*>(QStringLiteral("txtIntermittentCurrent2"))
        ->setText(RmsText(findChild<QLineEdit*>(QStringLiteral("txtIntermittentCurrent"))->text()));
}

void EditLinear::UpdateContinuousCurrent2()
{
    findChild<QLineEdit*>(QStringLiteral("txtContinuousCurrent2"))
        ->setText(RmsText(findChild<QLineEdit*>(QStringLiteral("txtContinuousCurrent"))->text()));
}

void EditLinear::UpdateLinesPerMeter2()
{
    findChild<QLineEdit*>(QStringLiteral("txtLinesPerMeter2"))
        ->setText(LinePitchText(findChild<QLineEdit*>(QStringLiteral("txtLinesPerMeter"))->text()));
}

void EditLinear::EncoderRule()
{
    auto* encoder = findChild<QComboBox*>(QStringLiteral("dcEncoder"));
    auto* startup = findChild<QComboBox*>(QStringLiteral("dcStartup"));
    auto* offset = findChild<QLineEdit*>(QStringLiteral("txtHallInputOffset"));
    const bool hallEncoder = encoder->currentIndex() >= 0 && encoder->currentData().toString() == QLatin1String("7");
    // A read-only window shows the rule but changes no value of the record.
    if (hallEncoder && !ReadOnlyMode) {
        offset->setText(QStringLiteral("0"));
        const int hallInputs = startup->findText(QStringLiteral("Hall Inputs"));
        if (hallInputs >= 0)
            startup->setCurrentIndex(hallInputs);
    }
    offset->setEnabled(!hallEncoder);
    startup->setEnabled(!hallEncoder && !ReadOnlyMode);
    LabelOf(QStringLiteral("dcStartup"))->setEnabled(!hallEncoder);
    LabelOf(QStringLiteral("txtHallInputOffset"))->setEnabled(!hallEncoder);
}

void EditLinear::AfterLoad()
{
    if (!m_main.BlobMode) {
        Frame(QStringLiteral("Mtr/Blob Data"))->hide();
        adjustSize();
    }
    for (const char* name : {"txtIntermittentCurrent2", "txtContinuousCurrent2", "txtLinesPerMeter2"})
        findChild<QLineEdit*>(QLatin1String(name))->setEnabled(false);
    m_loadedFully = true;
    EnableThermalButton();
    EnableStandardMotor();
    UpdateLinesPerMeter2();
    UpdateIntermittentCurrent2();
    UpdateContinuousCurrent2();
    EncoderRule();
    // Stores only what the encoder rule changed; an unchanged record writes nothing.
    SaveRecord();
}

} // namespace kandor
