-- The motor database: the tables Kandor edits and Tavrin reads, their types, defaults,
-- validation rules and the lookup rows the programs rely on. Every new motor database and
-- every test fixture is made from this one script.
--
-- Declared types tell the record layer how to convert an entered text: INTEGER (long),
-- SMALLINT (16 bits), TINYINT (byte), REAL (single), DOUBLE (double), BOOLEAN (0 or 1,
-- tested as "<> 0"), TEXT. A rule's name is the message the user sees when a value breaks it.
--
-- A new motor is written with its keys, its Model and (for linear and induction motors)
-- its TypeID only; every other column starts at its default. The motor files read columns
-- that the editors leave disabled or that a user need not fill in for a first motor file
-- (gear ratio without a gearbox, thermal values without software protection, the flux
-- table, the blob-data band), so those columns have defaults that describe "none" in a
-- form the files can carry: a new motor is written to its files as soon as its visible
-- fields are filled. Columns the user must fill (the electrical and mechanical data, the
-- texts of the motor files) have none. MotorDatabaseSetup adds these defaults to a file
-- made before them without changing a row.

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
    -- Degrees: 0 until the Hall sensors' position is measured.
    HallInputOffset SMALLINT DEFAULT 0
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
    -- kW: 0 stands for a rating not stated.
    RatedOutput REAL DEFAULT 0
        CONSTRAINT "Rated Output must not be negative" CHECK (RatedOutput >= 0),
    -- %: no current beyond the continuous rating.
    MaxBoost REAL DEFAULT 0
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
    -- Nm: 0 stands for a stall torque not stated.
    StallTorque REAL DEFAULT 0
        CONSTRAINT "Stall Torque must not be negative" CHECK (StallTorque >= 0),
    -- No resolver fitted.
    ResolverPoles INTEGER DEFAULT 0
        CONSTRAINT "Resolver Poles must not be negative" CHECK (ResolverPoles >= 0),
    GearBox BOOLEAN NOT NULL DEFAULT 0
        CONSTRAINT "Integral Gearbox must be 0 or 1" CHECK (GearBox IN (0, 1)),
    -- Without a gearbox the shaft is the output: one motor revolution per output revolution.
    GearRatioNumerator SMALLINT DEFAULT 1
        CONSTRAINT "Gear ratio output shaft revs must lie between 0 and 32767" CHECK (GearRatioNumerator BETWEEN 0 AND 32767),
    GearRatioDenominator SMALLINT DEFAULT 1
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
    -- N: 0 stands for a stall force not stated.
    StallForce REAL DEFAULT 0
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

-- The motor files carry the thermal model whether or not the motor has software protection
-- (they have no flag for it), so a new row holds a mild model rather than nothing: a
-- winding well coupled to its frame and the frame to the air, so that ordinary losses
-- raise the modelled temperature little (100 W give 5 degrees C over the encoder and 10 over
-- the ambient), with time constants Rth x Cth of 10 s and 100 s. No value is 0, so a
-- model that divides by a resistance or a time constant stays defined.
CREATE TABLE Protection (
    MotorID INTEGER PRIMARY KEY REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    -- degrees C per W, winding to encoder
    RthWE DOUBLE DEFAULT 0.05 CONSTRAINT "Rth(w-e) must not be negative" CHECK (RthWE >= 0),
    -- W-s per degree C, winding to encoder
    CthWE DOUBLE DEFAULT 200 CONSTRAINT "Cth(w-e) must not be negative" CHECK (CthWE >= 0),
    -- degrees C per W, winding to ambient
    RthWA DOUBLE DEFAULT 0.1 CONSTRAINT "Rth(w-a) must not be negative" CHECK (RthWA >= 0),
    -- W-s per degree C, winding to ambient
    CthWA DOUBLE DEFAULT 1000 CONSTRAINT "Cth(w-a) must not be negative" CHECK (CthWA >= 0)
);

CREATE TABLE FluxSaturation (
    MotorID INTEGER NOT NULL REFERENCES Motor (MotorID) DEFERRABLE INITIALLY DEFERRED,
    `Index` INTEGER NOT NULL
        CONSTRAINT "Index must lie between 1 and 8" CHECK (`Index` BETWEEN 1 AND 8),
    `Current` REAL
        CONSTRAINT "Current must lie between 0 and 1" CHECK (`Current` BETWEEN 0 AND 1),
    -- A fraction of full flux: 1.0 (100 %), a motor that does not saturate.
    Saturation REAL DEFAULT 1.0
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
