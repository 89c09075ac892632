-- A motor database as the schema script made it before the columns that the motor files
-- read had defaults: the migration test makes its "old" database from this copy.
--
-- Declared types tell the record layer how to convert an entered text: INTEGER (long),
-- SMALLINT (16 bits), TINYINT (byte), REAL (single), DOUBLE (double), BOOLEAN (0 or 1,
-- tested as "<> 0"), TEXT. A rule's name is the message the user sees when a value breaks it.

CREATE TABLE MotorTypes (
    TypeID INTEGER PRIMARY KEY,
    TypeName TEXT NOT NULL
);

CREATE TABLE EncoderTypes (
    EncoderID INTEGER PRIMARY KEY,
    EncoderName TEXT NOT NULL
);

CREATE TABLE CommutationTypes (
    CommutationID INTEGER PRIMARY KEY,
    CommutationName TEXT NOT NULL
);

CREATE TABLE StartupTypes (
    StartupID INTEGER PRIMARY KEY,
    StartupName TEXT NOT NULL
);

CREATE TABLE Version (
    Version INTEGER NOT NULL
);

CREATE TABLE Motor (
    MotorID INTEGER PRIMARY KEY
        CONSTRAINT "MotorID must lie between -32768 and 32767" CHECK (MotorID BETWEEN -32768 AND 32767),
    Model TEXT NOT NULL
        CONSTRAINT "Model must be 1 to 255 characters long" CHECK (length(Model) BETWEEN 1 AND 255),
    StandardMotor BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Standard Motor must be 0 or 1" CHECK (StandardMotor IN (0, 1)),
    TypeID INTEGER NOT NULL DEFAULT 0 REFERENCES MotorTypes (TypeID),
    Resistance REAL
        CONSTRAINT "Resistance must not be negative" CHECK (Resistance >= 0),
    Inductance REAL
        CONSTRAINT "Inductance must not be negative" CHECK (Inductance >= 0),
    IntermittentCurrent REAL
        CONSTRAINT "Intermittent Current must not be negative" CHECK (IntermittentCurrent >= 0),
    ContinuousCurrent REAL
        CONSTRAINT "Continuous Current must not be negative" CHECK (ContinuousCurrent >= 0),
    EncoderID INTEGER REFERENCES EncoderTypes (EncoderID),
    CommutationID INTEGER REFERENCES CommutationTypes (CommutationID),
    StartupID INTEGER REFERENCES StartupTypes (StartupID),
    HallInputOffset SMALLINT
        CONSTRAINT "Hall Input Offset must lie between -32768 and 32767" CHECK (HallInputOffset BETWEEN -32768 AND 32767),
    IntegralThermostat BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Integral Thermostat must be 0 or 1" CHECK (IntegralThermostat IN (0, 1)),
    SoftwareProtection BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Software Protection must be 0 or 1" CHECK (SoftwareProtection IN (0, 1)),
    RatedVoltage INTEGER
        CONSTRAINT "Rated Voltage must not be negative" CHECK (RatedVoltage >= 0),
    IntegralLimits BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Integral Limits must be 0 or 1" CHECK (IntegralLimits IN (0, 1)),
    MtrFileName TEXT,
    MtrModel TEXT,
    MtrMotorId TEXT,
    MtrRevision TEXT,
    MtrPublic BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Public must be 0 or 1" CHECK (MtrPublic IN (0, 1)),
    RatedOutput REAL
        CONSTRAINT "Rated Output must not be negative" CHECK (RatedOutput >= 0),
    MaxBoost REAL
        CONSTRAINT "Max Current Boost must not be negative" CHECK (MaxBoost >= 0)
);

CREATE TABLE RotaryMotor (
    MotorID INTEGER PRIMARY KEY REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    "Torque Constant" REAL
        CONSTRAINT "Torque Constant must not be negative" CHECK ("Torque Constant" >= 0),
    Inertia DOUBLE
        CONSTRAINT "Inertia must not be negative" CHECK (Inertia >= 0),
    PolesPerRevolution TINYINT
        CONSTRAINT "Poles Per Revolution must lie between 0 and 255" CHECK (PolesPerRevolution BETWEEN 0 AND 255),
    MaximumSpeed DOUBLE
        CONSTRAINT "Maximum Speed must not be negative" CHECK (MaximumSpeed >= 0),
    LinesPerRevolution INTEGER
        CONSTRAINT "Lines Per Revolution must not be negative" CHECK (LinesPerRevolution >= 0),
    StallTorque REAL
        CONSTRAINT "Stall Torque must not be negative" CHECK (StallTorque >= 0),
    ResolverPoles INTEGER
        CONSTRAINT "Resolver Poles must not be negative" CHECK (ResolverPoles >= 0),
    GearBox BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Integral Gearbox must be 0 or 1" CHECK (GearBox IN (0, 1)),
    GearRatioNumerator SMALLINT
        CONSTRAINT "Gear ratio output shaft revs must lie between 0 and 32767" CHECK (GearRatioNumerator BETWEEN 0 AND 32767),
    GearRatioDenominator SMALLINT
        CONSTRAINT "Gear ratio motor revs must lie between 0 and 32767" CHECK (GearRatioDenominator BETWEEN 0 AND 32767)
);

CREATE TABLE LinearMotor (
    MotorID INTEGER PRIMARY KEY REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    ForceConstant REAL
        CONSTRAINT "Force Constant must not be negative" CHECK (ForceConstant >= 0),
    Mass DOUBLE
        CONSTRAINT "Mass must not be negative" CHECK (Mass >= 0),
    ElectricalCycleLength REAL
        CONSTRAINT "Electrical Cycle Length must not be negative" CHECK (ElectricalCycleLength >= 0),
    MaximumSpeed DOUBLE
        CONSTRAINT "Maximum Speed must not be negative" CHECK (MaximumSpeed >= 0),
    LinesPerMeter INTEGER
        CONSTRAINT "Lines Per Meter must not be negative" CHECK (LinesPerMeter >= 0),
    StallForce REAL
        CONSTRAINT "Stall Force must not be negative" CHECK (StallForce >= 0),
    Ironless BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Ironless must be 0 or 1" CHECK (Ironless IN (0, 1))
);

CREATE TABLE InductionMotor (
    MotorID INTEGER PRIMARY KEY REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    MaximumSpeed DOUBLE
        CONSTRAINT "Maximum Speed must not be negative" CHECK (MaximumSpeed >= 0),
    IndContCurrent DOUBLE
        CONSTRAINT "Continuous Current must not be negative" CHECK (IndContCurrent >= 0),
    IndIntCurrent DOUBLE
        CONSTRAINT "Intermittent Current must not be negative" CHECK (IndIntCurrent >= 0),
    MagnetizingCurrent DOUBLE
        CONSTRAINT "Magnetizing Current must not be negative" CHECK (MagnetizingCurrent >= 0),
    Inertia DOUBLE
        CONSTRAINT "Inertia must not be negative" CHECK (Inertia >= 0),
    PolesPerRevolution INTEGER
        CONSTRAINT "Poles Per Revolution must lie between 0 and 255" CHECK (PolesPerRevolution BETWEEN 0 AND 255),
    BaseSpeed DOUBLE
        CONSTRAINT "Base Speed must not be negative" CHECK (BaseSpeed >= 0),
    BaseFrequency DOUBLE
        CONSTRAINT "Base Frequency must not be negative" CHECK (BaseFrequency >= 0),
    MaxVoltage DOUBLE
        CONSTRAINT "Maximum Voltage must not be negative" CHECK (MaxVoltage >= 0),
    R1 DOUBLE CONSTRAINT "R1 must not be negative" CHECK (R1 >= 0),
    R2 DOUBLE CONSTRAINT "R2 must not be negative" CHECK (R2 >= 0),
    X1 DOUBLE CONSTRAINT "X1 must not be negative" CHECK (X1 >= 0),
    X2 DOUBLE CONSTRAINT "X2 must not be negative" CHECK (X2 >= 0),
    Xm DOUBLE CONSTRAINT "Xm must not be negative" CHECK (Xm >= 0),
    StallTorque DOUBLE
        CONSTRAINT "Stall Torque must not be negative" CHECK (StallTorque >= 0),
    ResolverPoles INTEGER
        CONSTRAINT "Resolver Poles must not be negative" CHECK (ResolverPoles >= 0),
    MtrNameComment TEXT
);

CREATE TABLE Protection (
    MotorID INTEGER PRIMARY KEY REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    RthWE DOUBLE CONSTRAINT "Rth(w-e) must not be negative" CHECK (RthWE >= 0),
    CthWE DOUBLE CONSTRAINT "Cth(w-e) must not be negative" CHECK (CthWE >= 0),
    RthWA DOUBLE CONSTRAINT "Rth(w-a) must not be negative" CHECK (RthWA >= 0),
    CthWA DOUBLE CONSTRAINT "Cth(w-a) must not be negative" CHECK (CthWA >= 0)
);

CREATE TABLE FluxSaturation (
    MotorID INTEGER NOT NULL REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    `Index` INTEGER NOT NULL
        CONSTRAINT "Index must lie between 1 and 8" CHECK (`Index` BETWEEN 1 AND 8),
    `Current` REAL
        CONSTRAINT "Current must lie between 0 and 1" CHECK (`Current` BETWEEN 0 AND 1),
    Saturation REAL
        CONSTRAINT "Saturation must lie between 0 and 1" CHECK (Saturation BETWEEN 0 AND 1),
    PRIMARY KEY (MotorID, `Index`)
);

INSERT INTO MotorTypes (TypeID, TypeName) VALUES (0, 'Rotary');
INSERT INTO MotorTypes (TypeID, TypeName) VALUES (1, 'Linear');
INSERT INTO MotorTypes (TypeID, TypeName) VALUES (2, 'Induction');

INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (1, 'Incremental');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (2, 'Incremental with Hall Sensors');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (3, 'SRS/SRM');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (4, 'SA35');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (5, 'Resolver');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (6, 'Sine/Cosine');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (7, 'Analog Hall Sensors');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (8, 'EnDat');
INSERT INTO EncoderTypes (EncoderID, EncoderName) VALUES (9, 'Absolute Serial');

INSERT INTO CommutationTypes (CommutationID, CommutationName) VALUES (1, 'Hall Based');
INSERT INTO CommutationTypes (CommutationID, CommutationName) VALUES (2, 'Encoder Based');
INSERT INTO CommutationTypes (CommutationID, CommutationName) VALUES (3, 'Absolute Encoder');

INSERT INTO StartupTypes (StartupID, StartupName) VALUES (1, 'Hall Inputs');
INSERT INTO StartupTypes (StartupID, StartupName) VALUES (2, 'Phase Finding');
INSERT INTO StartupTypes (StartupID, StartupName) VALUES (3, 'Absolute Position');

INSERT INTO Version (Version) VALUES (150504);
