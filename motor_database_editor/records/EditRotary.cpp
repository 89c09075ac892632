#include "motor_database_editor/records/EditRotary.h"

#include "motor_database_editor/app/MainWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kandor {

namespace {

using Kind = MotorEditor::FieldKind;

} // namespace

EditRotary::EditRotary(MainWin& main) : MotorEditor(main, QStringLiteral("Rotary Motor"), QStringLiteral("Rotary"), 1134)
{
    // clang-format off
    Build({{"General", 0, 0, 1, 1}, {"Electrical", 1, 0, 1, 1}, {"Ratings", 2, 0, 1, 1},
           {"Feedback", 0, 1, 1, 1}, {"Thermal", 1, 1, 1, 1}, {"Gearing", 2, 1, 1, 1},
           {"Mtr/Blob Data", 3, 0, 1, 2}},
          {
           {"General", "txtModel", "Model:", "Model", "", Kind::Text, true},
           {"General", "chkStandardMotor", "Standard Motor:", "StandardMotor", "", Kind::Check, true},
           {"General", "txtTorqueConstant", "Torque Constant:", "Torque Constant", "N-m/Apeak", Kind::Text, true},
           {"General", "txtInertia", "Inertia:", "Inertia", "Kg-cm^2", Kind::Text, true},
           {"General", "txtPolesPerRevolution", "Poles Per Revolution:", "PolesPerRevolution", "", Kind::Text, true},
           {"Electrical", "txtResistance", "Resistance:", "Resistance", "Ohms", Kind::Text, true},
           {"Electrical", "txtInductance", "Inductance:", "Inductance", "mH", Kind::Text, true},
           {"Electrical", "txtRatedVoltage", "Rated Voltage:", "RatedVoltage", "Volts", Kind::Text, true},
           {"Ratings", "txtMaximumSpeed", "Maximum Speed:", "MaximumSpeed", "RPM", Kind::Text, true},
           {"Ratings", "txtIntermittentCurrent", "Intermittent Current:", "IntermittentCurrent", "Apeak", Kind::Text, true},
           {"Ratings", "txtContinuousCurrent", "Continuous Current:", "ContinuousCurrent", "Apeak", Kind::Text, true},
           {"Ratings", "txtMaxBoost", "Max Current Boost:", "MaxBoost", "%", Kind::Text, true},
           {"Feedback", "dcEncoder", "Encoder Type:", "EncoderID", "", Kind::Choice, false},
           {"Feedback", "dcCommutation", "Commutation Type:", "CommutationID", "", Kind::Choice, false},
           {"Feedback", "dcStartup", "Startup Type:", "StartupID", "", Kind::Choice, false},
           {"Feedback", "txtHallInputOffset", "Hall Input Offset:", "HallInputOffset", "Degrees", Kind::Text, true},
           {"Feedback", "txtLinesPerRevolution", "Lines Per Revolution:", "LinesPerRevolution", "", Kind::Text, true},
           {"Feedback", "chkIntegralLimits", "Integral Limits:", "IntegralLimits", "", Kind::Check, true},
           {"Thermal", "chkIntegralThermostat", "Integral Thermostat:", "IntegralThermostat", "", Kind::Check, true},
           {"Thermal", "chkSoftwareProtection", "Software Protection:", "SoftwareProtection", "", Kind::Check, true},
           {"Gearing", "chkGearBox", "Integral Gearbox:", "GearBox", "", Kind::Check, true},
           {"Gearing", "txtGearRatioDen", "Gear Ratio:", "GearRatioDenominator", "Motor revs", Kind::Text, true},
           {"Gearing", "txtGearRatioNum", "", "GearRatioNumerator", "output shaft revs", Kind::Text, true, 0, 3},
           {"Mtr/Blob Data", "txtStallTorque", "Stall Torque:", "StallTorque", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtRatedOutput", "Rated Output:", "RatedOutput", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtMotorId", "Motor Id (0xNNN):", "MtrMotorId", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtRev", "Rev (0xNNNN):", "MtrRevision", "", Kind::Text, false},
           {"Mtr/Blob Data", "txtFileName", ".mtr file name:", "MtrFileName", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "txtMtrModel", ".mtr Model:", "MtrModel", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "txtResolverPoles", "Resolver Poles:", "ResolverPoles", "", Kind::Text, false, 1},
           {"Mtr/Blob Data", "chkPublic", "Public:", "MtrPublic", "", Kind::Check, false, 1},
          },
          {{"dcEncoder", "Select * FROM EncoderTypes WHERE EncoderTypes.EncoderID <= 6 or "
                         "EncoderTypes.EncoderID = 8 or EncoderTypes.EncoderID = 9", "EncoderID", "EncoderName"},
           {"dcCommutation", "Select * FROM CommutationTypes", "CommutationID", "CommutationName"},
           {"dcStartup", "Select * FROM StartupTypes", "StartupID", "StartupName"}},
          3, 1);
    // clang-format on
    AddSideTableButtons();
    // "Gear Ratio:" denominator "Motor revs" "per" numerator "output shaft revs": "per" stands
    // at the right, on a row of its own between the two ratio fields.
    QGroupBox* gearing = Frame(QStringLiteral("Gearing"));
    auto* per = new QLabel(QStringLiteral("per"), gearing);
    per->setObjectName(QStringLiteral("lblPer"));
    per->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static_cast<QGridLayout*>(gearing->layout())->addWidget(per, 2, 2);
    connect(findChild<QCheckBox*>(QStringLiteral("chkGearBox")), &QCheckBox::toggled, this,
            &EditRotary::EnableGearRatio);
    // The Mtr/Blob band keeps its room when hidden, so the window keeps its size.
    QSizePolicy policy = Frame(QStringLiteral("Mtr/Blob Data"))->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    Frame(QStringLiteral("Mtr/Blob Data"))->setSizePolicy(policy);
}

void EditRotary::AfterLoad()
{
    if (!m_main.BlobMode)
        Frame(QStringLiteral("Mtr/Blob Data"))->hide();
    EnableThermalButton();
    EnableStandardMotor();
    EnableGearRatio();
}

void EditRotary::EnableGearRatio()
{
    const bool gearbox = findChild<QCheckBox*>(QStringLiteral("chkGearBox"))->isChecked();
    for (const char* name : {"txtGearRatioDen", "txtGearRatioNum"}) {
        findChild<QLineEdit*>(QLatin1String(name))->setEnabled(gearbox);
        // A disabled label is drawn in the grey-text colour.
        LabelOf(QLatin1String(name))->setEnabled(gearbox);
        findChild<QLabel*>(QStringLiteral("unit") + QLatin1String(name))->setEnabled(gearbox);
    }
    findChild<QLabel*>(QStringLiteral("lblPer"))->setEnabled(gearbox);
}

} // namespace kandor
