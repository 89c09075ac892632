/*
 * Binds the public members of a RotaryMotor row to their column names for the append done through
 * TzAppendRS.
 */
#include "app/shell/TzRotaryRS.h"

TzRotaryRS::TzRotaryRS(platform::Database* db) : TzAppendRS(db)
{
    // Must match the eleven pairs in DoFieldExchange; a new column changes both.
    m_fieldCount = 11;
}

std::vector<TzAppendRS::Field> TzRotaryRS::DoFieldExchange()
{
    // The brackets are required for a column name with a space, such as [Torque Constant].
    return {{"[MotorID]", &m_MotorID},
            {"[Torque Constant]", &m_TorqueConstant},
            {"[Inertia]", &m_Inertia},
            {"[PolesPerRevolution]", &m_PolesPerRevolution},
            {"[MaximumSpeed]", &m_MaximumSpeed},
            {"[LinesPerRevolution]", &m_LinesPerRevolution},
            {"[StallTorque]", &m_StallTorque},
            {"[ResolverPoles]", &m_ResolverPoles},
            {"[GearBox]", &m_GearBox},
            {"[GearRatioDenominator]", &m_GearRatioDenominator},
            {"[GearRatioNumerator]", &m_GearRatioNumerator}};
}
