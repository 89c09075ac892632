#include "motor_database_editor/records/EditInduction.h"


namespace kandor {

namespace {

using Kind = MotorEditor::FieldKind;

} // namespace

EditInduction::EditInduction(MainWin& main)
    : MotorEditor(main, QStringLiteral("Induction Motor"), QStringLiteral("Induction"), 1134)
{
    // clang-format off
    Build({{"General", 0, 0, 1, 1}, {"Ratings", 0, 1, 1, 1}, {"Electrical", 1, 0, 1, 1}, {"Mtr Data", 1, 1, 1, 1}},
          {
           {"General", "txtModel", "Model:", "Model", "", Kind::Text, true},
           {"General", "chkStandardMotor", "Standard Motor:", "StandardMotor", "", Kind::Check, true},
           {"General", "txtComment", "Comment:", "MtrNameComment", "", Kind::Text, true},
           {"General", "txtInertia", "Inertia:", "Inertia", "Kg-m^2", Kind::Text, true},
           {"General", "txtPolesPerRevolution", "Poles Per Revolution:", "PolesPerRevolution", "", Kind::Text, true},
           {"Electrical", "txtR1", "R1:", "R1", "Ohms/phase", Kind::Text, true},
           {"Electrical", "txtR2", "R2:", "R2", "Ohms/phase", Kind::Text, true},
           {"Electrical", "txtX1", "X1:", "X1", "Ohms/phase", Kind::Text, true},
           {"Electrical", "txtX2", "X2:", "X2", "Ohms/phase", Kind::Text, true},
           {"Electrical", "txtXm", "Xm:", "Xm", "Ohms/phase", Kind::Text, true},
           {"Electrical", "txtBaseVoltage", "Base Voltage:", "RatedVoltage", "Volts (rms)", Kind::Text, true},
           {"Electrical", "txtMaxVoltage", "Maximum Voltage:", "MaxVoltage", "Volts (rms)", Kind::Text, true},
           {"Ratings", "txtBaseSpeed", "Base Speed:", "BaseSpeed", "RPM", Kind::Text, true},
           {"Ratings", "txtMaximumSpeed", "Maximum Speed:", "MaximumSpeed", "RPM", Kind::Text, true},
           {"Ratings", "txtIntermittentCurrent", "Intermittent Current:", "IndIntCurrent", "Amps (rms)", Kind::Text, true},
           {"Ratings", "txtContinuousCurrent", "Continuous Current:", "IndContCurrent", "Amps (rms)", Kind::Text, true},
           {"Ratings", "txtMaxBoost", "Max Current Boost:", "MaxBoost", "%", Kind::Text, true},
           {"Ratings", "txtMagCurrent", "Magnetizing Current:", "MagnetizingCurrent", "Amps (rms)", Kind::Text, true},
           {"Ratings", "txtBaseFrequency", "Base Frequency:", "BaseFrequency", "Hz el", Kind::Text, true},
           {"Mtr Data", "txtStallTorque", "Stall Torque:", "StallTorque", "Nm", Kind::Text, true},
           {"Mtr Data", "txtRatedOutput", "Rated Output:", "RatedOutput", "kw", Kind::Text, true},
           {"Mtr Data", "txtMotorId", "Motor Id:", "MtrMotorId", "(e.g. 0x123)", Kind::Text, true},
           {"Mtr Data", "txtFileName", ".mtr file name:", "MtrFileName", "", Kind::Text, true},
           {"Mtr Data", "txtMtrModel", ".mtr Model:", "MtrModel", "", Kind::Text, true},
           {"Mtr Data", "txtResolverPoles", "Resolver Poles:", "ResolverPoles", "", Kind::Text, true},
           {"Mtr Data", "txtRev", "Rev:", "MtrRevision", "(e.g. 0x0002)", Kind::Text, true},
          },
          {}, 2, 1);
    // clang-format on
}

} // namespace kandor
