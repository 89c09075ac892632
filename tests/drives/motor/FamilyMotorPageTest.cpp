// The motor pages of the VexaA, VexaT, VexaNV, VexaNB and VexaND drives: each
// family's attribute set and property order, a model chosen on a network drive
// writing its record with one reset question (and, off line, filling the ".tdb"
// without a question), the firmware gates of the VexaA
// page, the copies between pages of one family and across families, and the
// VexaT Modbus registers.

#include "comm/VexaNBComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace family_motor_page_test {
namespace {

using namespace tztest;

constexpr const char *kResetQuestion =
    "The drive must be reset to make your change take effect. Reset drive now?";

TzMotorPage *MotorOf(TzObject &drive) {
  if (auto *analog = dynamic_cast<VexaADrive *>(&drive))
    return dynamic_cast<TzMotorPage *>(analog->GetMotor());
  if (auto *network = dynamic_cast<VexaNetworkDrive *>(&drive))
    return dynamic_cast<TzMotorPage *>(network->GetMotor());
  return nullptr;
}

std::vector<std::string> PropertyNames(TzObject &page) {
  std::vector<std::string> names;
  for (TzAttribute *attribute : page.GetProperties())
    names.push_back(attribute->GetName());
  return names;
}

TEST(FamilyMotorPages, EachFamilyHasItsClassAttributesAndPropertyOrder) {
  VexaAFactoryScope factory;
  struct Case {
    int driveClass;
    int pageClass;
    std::uint32_t version;
    const char *firstProperty;
    const char *lastProperty;
    std::size_t properties;
    bool countsRow; // "Motor Side Encoder Resolution"
    const char *customEncoder;
    const char *model = "UNKNOWN";
    const char *pwm = nullptr; // the initial PWM text where it is fixed
  } cases[] = {
      {-600, -590, 526, "Inertia Ratio", "Motor Overload Detection Level", 38,
       true, "Incremental"},
      {-700, -690, 516, "Inertia Ratio", "PWM Switching Frequency", 33, false,
       "Incremental"},
      {-1500, -1490, 256, "ZYN Motor Model", "PWM Switching Frequency", 34,
       true, "ZYN 22bit Serial Absolute"},
      {-859, -849, 286, "ZYN Motor Model", "PWM Switching Frequency", 34, true,
       "ZYN 22bit Serial Absolute"},
      {-1259, -1249, 267, "ZYN Motor Model", "Motor Overload Detection Level",
       35, true, "ZYN 22bit Serial Absolute"},
      {-1200, -1190, 256, "ZYN Motor Model", "PWM Switching Frequency", 34,
       true, "ZYN 22bit Serial Absolute", "Default Motor", "20kHz"},
      {-1000, -990, 260, "ZYN Motor Model", "Motor Overload Detection Level",
       35, true, "ZYN 22bit Serial Absolute", "UNKNOWN", "20kHz"},
      {-797, -787, 276, "ZYN Motor Model", "Integral Limits", 33, true, "SA35",
       "Default Motor"},
  };
  for (const Case &c : cases) {
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
    ASSERT_NE(drive, nullptr) << c.driveClass;
    drive->Init();
    TzMotorPage *motor = MotorOf(*drive);
    ASSERT_NE(motor, nullptr) << c.driveClass;
    EXPECT_EQ(motor->GetClass(), c.pageClass);
    EXPECT_EQ(motor->GetVersion(), c.version) << c.pageClass;
    EXPECT_EQ(motor->GetName()->GetAsString(), "Motor");
    const std::string model = c.model;
    EXPECT_EQ(motor->GetModelAttribute().GetAsString().substr(0, model.size()),
              model)
        << c.pageClass;
    if (c.pwm) {
      EXPECT_EQ(motor->Attr("PWM Switching Frequency").GetAsString(), c.pwm)
          << c.pageClass;
      for (const char *current :
           {"Motor Intermittent Current", "Motor Continuous Current"})
        EXPECT_EQ(motor->Attr(current).GetUnits(), "Apeak") << c.pageClass;
      EXPECT_NE(motor->Find("Startup Type"), nullptr) << c.pageClass;
      EXPECT_EQ(motor->Find("Field Weakening Start Velocity"), nullptr)
          << c.pageClass;
    }
    std::vector<std::string> names = PropertyNames(*motor);
    // The object's own name comes first on every object.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Name");
    names.erase(names.begin());
    ASSERT_EQ(names.size(), c.properties)
        << c.pageClass << ::testing::PrintToString(names);
    EXPECT_EQ(names.front(), c.firstProperty) << c.pageClass;
    EXPECT_EQ(names.back(), c.lastProperty) << c.pageClass;
    EXPECT_EQ(
        std::count(names.begin(), names.end(), "Motor Side Encoder Resolution"),
        c.countsRow ? 1 : 0)
        << c.pageClass;
    EXPECT_EQ(motor->CustomEncoderType().GetAsString(), c.customEncoder)
        << c.pageClass;
    // One list of each encoder type; the standard one is shown until a custom
    // motor is chosen.
    EXPECT_TRUE(motor->CustomEncoderType().IsHidden());
    EXPECT_FALSE(motor->StandardEncoderType().IsHidden());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Encoder type"), 1)
        << c.pageClass;
    // The factory makes the page alone from its class id.
    std::unique_ptr<TzObject> alone(factory.factory.CreateObject(c.pageClass));
    EXPECT_NE(dynamic_cast<TzMotorPage *>(alone.get()), nullptr) << c.pageClass;
  }
}

TEST(FamilyMotorPages, TheVexaTPageGivesItsValuesModbusRegisters) {
  VexaAFactoryScope factory;
  std::unique_ptr<TzObject> drive(
      factory.factory.CreateObject(VexaTDrive::kClassId));
  drive->Init();
  TzMotorPage &motor = *MotorOf(*drive);
  struct Case {
    const char *name;
    std::uint32_t address;
    int bytes;
  };
  for (const Case &c :
       {Case{"Inertia Ratio", 5, 2}, Case{"PWM Switching Frequency", 537, 2},
        Case{"Motor Inertia", 910, 4}, Case{"Poles/Revolution", 912, 2},
        Case{"Encoder-lines/Revolution", 913, 4}, Case{"Motor Model", 940, 2},
        Case{"Motor thermal capacitance : winding to ambient", 931, 4}}) {
    EXPECT_EQ(motor.Attr(c.name).GetModbusAddress(), c.address) << c.name;
    EXPECT_EQ(motor.Attr(c.name).GetModbusByteSize(), c.bytes) << c.name;
  }
  EXPECT_EQ(motor.CustomEncoderType().GetModbusAddress(), 907u);
  // The second list reads the same parameter and has no register of its own.
  const auto none = static_cast<std::uint32_t>(-1);
  EXPECT_EQ(motor.StandardEncoderType().GetModbusAddress(), none);
  EXPECT_EQ(motor.Attr("ZYN Motor Model").GetModbusAddress(), none);
  EXPECT_EQ(motor.Attr("Motor Utilization").GetModbusAddress(), none);

  // The VexaA page has no registers at all.
  std::unique_ptr<TzObject> vexaA(factory.factory.CreateObject(-600));
  vexaA->Init();
  for (TzAttribute *attribute : MotorOf(*vexaA)->GetProperties())
    EXPECT_EQ(attribute->GetModbusAddress(), none) << attribute->GetName();
}

TEST(FamilyMotorPages, TheVexaACurrentUnitsFollowTheFirmwareItWasMadeFor) {
  VexaAFactoryScope factory;
  for (const auto &[firmware, units] :
       {std::pair<std::uint32_t, const char *>{512, "Amps"},
        {514, "Amps"},
        {515, "Apeak"},
        {526, "Apeak"}}) {
    auto drive = std::make_unique<VexaADrive>();
    drive->SetVersion(firmware);
    drive->Init();
    TzMotorPage &motor = *MotorOf(*drive);
    for (const char *name :
         {"Motor Intermittent Current", "Motor Continuous Current"})
      EXPECT_EQ(motor.Attr(name).GetUnits(), units) << firmware << " " << name;
  }
}

using VexaAOnLine = AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;

// The drive attached again as one of that firmware.
template <class OnLine>
TzMotorPage &AttachAt(OnLine &online, std::uint32_t firmware) {
  const char *name = online.drive->GetClass() == VexaTDrive::kClassId
                         ? "VexaT Current Firmware Version"
                         : "VexaA Current Firmware Version";
  static_cast<TzUlongAttribute &>(online.drive->Attr(name))
      .SetInternalValue(firmware);
  online.drive->Attach(&online.device, 1, 0);
  online.link.Clear();
  return *MotorOf(*online.drive);
}

class VexaAMotorGates : public MotorDatabaseTest {};

TEST_F(VexaAMotorGates,
       ThePwmChoicesAndTheMotorCodeFollowTheFirmwareOfEachAttach) {
  VexaAOnLine online;
  struct Case {
    std::uint32_t version;
    const char *second; // the PWM choice of value 1
    bool motorCode;     // "ZYN Motor Model" read and written
  };
  // Attached again and again: each attach gives one list of two, never more.
  for (const Case &c : {Case{512, "10kHz", true}, Case{515, "16kHz", true},
                        Case{258, "10kHz", false}, Case{514, "10kHz", true}}) {
    online.link.drive.SetValue("SET530", "1");
    TzMotorPage &motor = AttachAt(online, c.version);
    auto &pwm =
        static_cast<TzIndexSelection &>(motor.Attr("PWM Switching Frequency"));
    ASSERT_NE(pwm.GetOptions(), nullptr);
    // Two choices and the framework's entry for a value no choice has.
    EXPECT_EQ(pwm.GetOptions()->GetCount(), 3) << c.version;
    EXPECT_EQ(pwm.GetOptions()->GetAsString(1), c.second) << c.version;
    ASSERT_TRUE(pwm.Refresh(true));
    EXPECT_EQ(pwm.GetAsString(), c.second)
        << c.version << ": the drive's value is kept";
    EXPECT_EQ(motor.Attr("ZYN Motor Model").IsReadable(), c.motorCode)
        << c.version;
    EXPECT_EQ(motor.Attr("ZYN Motor Model").IsWritable(), c.motorCode)
        << c.version;
    // The field weakening values and the overload detection level on every
    // firmware, on the page and on its node.
    TzFeedbackNodeMgr node(&motor, nullptr, nullptr, feedback_node::kVexaAMotor);
    node.SetupNode();
    for (const char *name :
         {"Field Weakening Start Velocity", "Maximum Extended Velocity",
          "Field Weakening Current Command Gain",
          "Motor Overload Detection Level"}) {
      EXPECT_TRUE(motor.Attr(name).IsReadable()) << c.version << " " << name;
      EXPECT_TRUE(motor.Attr(name).IsWritable()) << c.version << " " << name;
      EXPECT_TRUE(Shows(*node.GetProperties(), name))
          << c.version << " " << name;
    }
  }
}

// An off-line drive of a family made for that firmware (the source of a copy).
template <class DriveT>
std::unique_ptr<DriveT> MadeFor(std::uint32_t firmware) {
  auto drive = std::make_unique<DriveT>();
  drive->SetVersion(firmware);
  drive->Init();
  return drive;
}

TEST_F(VexaAMotorGates,
       ACopyBetweenTwoNewDrivesTakesTheWholeListOtherwiseOnlyTheValues) {
  struct Case {
    std::uint32_t source;
    std::uint32_t target;
    bool whole;
  };
  // Between two drives of firmware 514 or later the whole property list.
  for (const Case &c :
       {Case{522, 522, true}, Case{513, 522, false}, Case{522, 513, false}}) {
    auto from = MadeFor<VexaADrive>(c.source);
    TzMotorPage &source = *MotorOf(*from);
    ASSERT_TRUE(
        static_cast<TzIndexSelection &>(source.Attr("PWM Switching Frequency"))
            .SetValue(1, TzValueOrigin::Given));
    ASSERT_TRUE(
        source.Attr("Field Weakening Start Velocity").SetAsString("1200", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Motor Continuous Current").SetAsString("5.00", TzValueOrigin::Given));
    VexaAOnLine to;
    TzMotorPage &target = AttachAt(to, c.target);
    target.Copy(&source, true);
    const auto sent = to.Sent({"CHP530", "CHP236", "CHP905"});
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "CHP5301") != sent.end(),
              c.whole)
        << c.source << " -> " << c.target << ::testing::PrintToString(sent);
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "CHP2361200") != sent.end(),
              c.whole)
        << c.source << " -> " << c.target;
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP905640"), sent.end())
        << c.source << " -> " << c.target << ": the value list always goes"
        << ::testing::PrintToString(sent);
  }
}

// A VexaN or a Brenn drive copied into a connected VexaA drive, of either firmware: the
// lines go to the drive once (the counts row of the same parameter is not sent again).
TEST_F(VexaAMotorGates, ACopyFromAnotherFamilySendsTheLinesOnce) {
  auto vexaN = MadeFor<VexaNDrive>(517);
  ASSERT_TRUE(MotorOf(*vexaN)->Attr("Encoder-lines/Revolution").SetAsString("10000", TzValueOrigin::Given));
  BrennDrive brenn;
  brenn.Init();
  ASSERT_TRUE(brenn.GetMotor()->Attr("Lines/Revolution").SetAsString("10000", TzValueOrigin::Given));
  for (std::uint32_t firmware : {513u, 522u}) {
    for (TzObject *source : {static_cast<TzObject *>(vexaN.get()),
                             static_cast<TzObject *>(&brenn)}) {
      SCOPED_TRACE(::testing::Message() << source->GetClass() << " into "
                                        << firmware);
      VexaAOnLine to;
      TzMotorPage &target = AttachAt(to, firmware);
      target.Copy(source, true);
      EXPECT_EQ(to.Sent({"CHP912"}), std::vector<std::string>{"CHP91210000"});
      // The counts row of the same parameter shows what the drive now holds (10000 lines
      // are 40000 counts; it read 0 before), so a later save of the page stores the lines,
      // not its old value.
      TzAttribute *counts = target.Find("Motor Side Encoder Resolution");
      if (counts &&
          counts->GetAttribute() ==
              target.Attr("Encoder-lines/Revolution").GetAttribute()) {
        EXPECT_EQ(counts->GetAsString(), "40000");
      }
    }
  }
}

TEST_F(VexaAMotorGates,
       AVexaTCopyWritesThePwmFrequencyOnlyBetweenDrivesThatHaveIt) {
  using VexaTOnLine = AnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;
  struct Case {
    std::uint32_t source;
    std::uint32_t target;
    bool written;
  };
  for (const Case &c :
       {Case{512, 515, false}, Case{515, 515, true}, Case{515, 512, false}}) {
    auto from = MadeFor<VexaTDrive>(c.source);
    TzMotorPage &source = *MotorOf(*from);
    source.Attach(nullptr, 1,
                  0); // the access of an off-line page of that firmware
    ASSERT_TRUE(
        static_cast<TzIndexSelection &>(source.Attr("PWM Switching Frequency"))
            .SetValue(1, TzValueOrigin::Given));
    VexaTOnLine to;
    TzMotorPage &target = AttachAt(to, c.target);
    target.Copy(&source, true);
    EXPECT_EQ(to.Sent({"CHP530"}).empty(), !c.written)
        << c.source << " -> " << c.target;
    // After the copy each page's access follows its own firmware again.
    EXPECT_EQ(target.Attr("PWM Switching Frequency").IsHidden(),
              c.target < 515);
    EXPECT_EQ(source.Attr("PWM Switching Frequency").IsWritable(),
              c.source >= 515);
  }
}

// A VexaT drive of a ".tdb" file, its pages never read since the file was opened: a copy
// onto a connected drive and onto another file's drive takes the PWM frequency the file
// holds, an option or a value that no option names (which the page shows as the option it
// showed before). A value one byte cannot hold stays in the other file; the connected
// drive's storage refuses it with a warning, and the drive keeps its own.
TEST_F(VexaAMotorGates, AVexaTDriveOfAFileGivesThePwmFrequencyTheFileHolds) {
  using VexaTOnLine = AnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;
  constexpr const char *kFirmware = "VexaT Current Firmware Version";
  struct Case {
    std::int32_t held;
    const char *shown; // by the file's page after the copy
    std::optional<std::int64_t> unlisted;
    std::vector<std::string> sent;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {1, "16kHz", std::nullopt, {"CHP5301"}, {}},
      {7, "8kHz", 7, {"CHP5307"}, {}},
      {7777, "8kHz", 7777, {}, {"PWM Switching Frequency: Invalid data value"}},
  };
  // The communication warnings, kept while the test runs.
  struct Warnings {
    std::vector<std::string> texts;
    Warnings() {
      TzCommWarning::SetSink(
          [this](const std::string &text) { texts.push_back(text); });
    }
    ~Warnings() { TzCommWarning::SetSink(nullptr); }
  } warnings;
  VexaTOnLine connected;
  // A drive of a new file, of firmware 516.
  const auto newDrive = [&](OffLineFile &file) -> TzObject & {
    auto *made = file.Add(MadeFor<VexaTDrive>(516).release());
    static_cast<TzUlongAttribute &>(made->Attr(kFirmware)).SetInternalValue(516);
    EXPECT_TRUE(made->Attr(kFirmware).Save());
    return *made;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.held);
    OffLineFile file;
    TzMotorPage &page = *MotorOf(newDrive(file));
    ASSERT_TRUE(file.Db().WriteLong(page.GetClass(), page.GetInstance(), 530,
                                    c.held, 1));
    TzKestFolder &root = file.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    TzMotorPage &stored = *MotorOf(*root.GetChildren().front());
    auto &source =
        static_cast<TzIndexSelection &>(stored.Attr("PWM Switching Frequency"));
    EXPECT_EQ(source.GetAsString(), "8kHz");

    connected.link.drive.SetValue("SET530", "0");
    TzMotorPage &target = AttachAt(connected, 516);
    warnings.texts.clear();
    target.Copy(&stored, true);
    EXPECT_EQ(connected.Sent({"CHP530"}), c.sent);
    EXPECT_EQ(warnings.texts, c.warnings);
    if (c.sent.empty()) {
      EXPECT_EQ(connected.link.drive.Value("SET530"), "0");
    }
    EXPECT_EQ(source.GetAsString(), c.shown);
    EXPECT_EQ(source.GetUnlisted(), c.unlisted);

    OffLineFile other;
    MotorOf(newDrive(other))->Copy(&stored, true);
    TzMotorPage &copied = *MotorOf(*other.SaveAndReopen().GetChildren().front());
    std::int32_t kept = -1;
    ASSERT_TRUE(other.Db().ReadLong(copied.GetClass(), copied.GetInstance(), 530,
                                    kept, 1));
    EXPECT_EQ(kept, c.held) << "in the other file";
  }
}

TEST_F(VexaAMotorGates,
       TheVexaTMotorNodeReportsItsRegistersAndTheVexaANodeNone) {
  using VexaTOnLine = AnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;
  {
    VexaTOnLine vexaT;
    vexaT.link.drive.SetValue("SET907", "3");
    vexaT.link.drive.SetValue("SET950", "AB");
    vexaT.link.drive.SetValue("SET910", "11796");
    TzFeedbackNodeMgr node(vexaT.drive->GetMotor(), nullptr, nullptr,
                           *feedback_node::RecordOf("VexaTMotorNodeMgr"));
    node.SetupNode();
    std::string report;
    node.ModbusReport(report);
    for (const char *line : {"  907:0004\r\n", "  940:4142\r\n  941:2020\r\n",
                             "  955:2020\r\n", "  910:00002E14\r\n"})
      EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  }
  // One simulated line at a time.
  VexaAOnLine vexaA;
  TzFeedbackNodeMgr vexaANode(vexaA.drive->GetMotor(), nullptr, nullptr,
                              *feedback_node::RecordOf("VexaAMotorNodeMgr"));
  vexaANode.SetupNode();
  std::string none;
  vexaANode.ModbusReport(none);
  EXPECT_EQ(none.find(':'), std::string::npos) << none;
}

class NetworkMotorChoice : public MotorDatabaseTest {
protected:
  void SetUp() override {
    MotorDatabaseTest::SetUp();
    AddMotor(Db(), {.id = 1, .model = "X-100BA"});
    AddMotor(Db(), {.id = 2, .model = "L-200BB", .type = 1, .encoder = 7});
    AddMotor(Db(), {.id = 3, .model = "I-300BA", .type = 2});
  }
};

TEST_F(NetworkMotorChoice,
       ARotaryModelOnAVexaNVDriveWritesItsRecordAndAsksOnce) {
  NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice> on{
      VexaNVComm::Instance(), "307", 256};
  TzMotorPage &motor = *MotorOf(*on.drive);
  ASSERT_TRUE(motor.GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
  const auto &sent = on.link.Commands();
  for (const char *frame : {"CHP9010", "CHP9000", "CHP9092048", "CHP9133000",
                            "CHP9122500", "CHP001589824"})
    EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end())
        << frame << ::testing::PrintToString(sent);
  EXPECT_EQ(motor.Attr("Motor Side Encoder Resolution").GetAsString(), "10000");
  EXPECT_FALSE(motor.CustomEncoderType().IsHidden())
      << "a custom motor shows the first list";

  on.boxes.Clear();
  TzIdleController::Instance()->DoIdle();
  TzIdleController::Instance()->DoIdle();
  const auto texts = on.boxes.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), kResetQuestion), 1)
      << ::testing::PrintToString(texts);

  // Writing the PWM frequency asks for the reset as well, and the scope's
  // sample period follows the drive's new base interval.
  on.link.drive.SetValue("MDM78", "250");
  on.link.Clear();
  ASSERT_TRUE(
      static_cast<TzIndexSelection &>(motor.Attr("PWM Switching Frequency"))
          .SetAsString("16kHz", TzValueOrigin::Given));
  EXPECT_TRUE(on.drive->IsResetPromptPending());
  const auto after = on.link.Commands();
  EXPECT_NE(std::find(after.begin(), after.end(), "MDM78"), after.end())
      << ::testing::PrintToString(after);
  ASSERT_NE(on.drive->GetScopePage(), nullptr);
  EXPECT_EQ(on.drive->GetScopePage()->GetSamplePeriod().GetScale(), 4.0);
}

TEST_F(NetworkMotorChoice, OffLineAModelFillsTheTdbAndAsksNothing) {
  VexaAFactoryScope factory;
  for (int driveClass :
       {VexaADrive::kClassId, VexaTDrive::kClassId, VexaNVDrive::kClassId,
        VexaNBDrive::kClassId, VexaNDDrive::kClassId}) {
    m_messages.Clear();
    OffLineFile tdb;
    TzObject *made = factory.factory.CreateObject(driveClass);
    ASSERT_NE(made, nullptr) << driveClass;
    made->Init();
    tdb.Add(made);
    ASSERT_TRUE(MotorOf(*made)->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given))
        << driveClass;
    TzIdleController::Instance()->DoIdle();
    EXPECT_TRUE(m_messages.Texts().empty())
        << driveClass << ::testing::PrintToString(m_messages.Texts());

    TzKestFolder &root = tdb.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u) << driveClass;
    TzMotorPage *stored = MotorOf(*root.GetChildren().front());
    ASSERT_NE(stored, nullptr) << driveClass;
    stored->Refresh();
    EXPECT_EQ(stored->GetModelAttribute().GetAsString().substr(0, 7),
              "X-100BA")
        << driveClass;
    for (const auto &[name, value] :
         {std::pair{"Phase-phase Motor Resistance", "2.500"},
          std::pair{"Torque Constant,(Sine Kt)", "0.5000"},
          std::pair{"Maximum rotary speed - RPM", "3000"},
          std::pair{"Encoder-lines/Revolution", "2500"}})
      EXPECT_EQ(stored->Attr(name).GetAsString(), value)
          << driveClass << " " << name;
    TzIdleController::DestroyInstance();
  }
}

TEST_F(NetworkMotorChoice,
       ALinearRecordOnAVexaNBDriveSetsTheTargetUnitsAndLeavesTheWarning) {
  NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice> on{
      VexaNBComm::Instance(), "1305", 522};
  TzMotorPage &motor = *MotorOf(*on.drive);
  auto *tuningless = dynamic_cast<TzTuningless *>(on.drive->GetTuningless());
  ASSERT_NE(tuningless, nullptr);
  struct Case {
    const char *model;
    const char *units;
    const char *ratio;
  };
  for (const Case &c : {Case{"L-200BB", "Pole Pitch", "Mass Ratio"},
                        Case{"I-300BA", "Turn", "Mass Ratio"},
                        Case{"X-100BA", "Turn", "Inertia Ratio"}}) {
    ASSERT_TRUE(motor.GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given));
    EXPECT_EQ(tuningless->Attr("Target Position").GetUnits(), c.units)
        << c.model;
    EXPECT_EQ(motor.GetInertiaRatio().GetName(), c.ratio) << c.model;
  }
  ASSERT_TRUE(motor.GetModelAttribute().SetAsString("L-200BB", TzValueOrigin::Given));
  EXPECT_TRUE(motor.IsBissWarningPending());
  EXPECT_TRUE(motor.Attr("Torque Constant,(Sine Kt)").IsHidden());

  // The same model written again loads its record once more and takes the
  // standard code, but leaves the target units as they are.
  TzAttribute &target = tuningless->Attr("Target Position");
  target.SetUnits("Turn");
  on.link.Clear();
  ASSERT_TRUE(motor.GetModelAttribute().SetAsString("L-200BB", TzValueOrigin::Given));
  EXPECT_EQ(target.GetUnits(), "Turn");
  const auto rewrite = on.link.Commands();
  EXPECT_NE(std::find(rewrite.begin(), rewrite.end(), "CHP001589824"),
            rewrite.end())
      << ::testing::PrintToString(rewrite);
}

TEST_F(NetworkMotorChoice, AVexaNDPageTakesTheValueListOfAVexaADrive) {
  VexaAFactoryScope factory;
  std::unique_ptr<TzObject> vexaA(factory.factory.CreateObject(-600));
  vexaA->Init();
  TzMotorPage &source = *MotorOf(*vexaA);
  ASSERT_TRUE(source.Attr("Motor Type").SetAsString("Linear", TzValueOrigin::Given));
  ASSERT_TRUE(source.Attr("Motor Overload Method Selection")
                  .SetAsString("I Squared T Method", TzValueOrigin::Given));
  ASSERT_TRUE(source.Attr("Motor Overload Detection Level").SetAsString("40", TzValueOrigin::Given));
  ASSERT_TRUE(source.CustomEncoderType().SetAsString("Pel Incremental", TzValueOrigin::Given));
  ASSERT_TRUE(source.GetModelAttribute().SetAsString("NOT IN THE DATABASE", TzValueOrigin::Given));

  std::unique_ptr<TzObject> vexaND(
      factory.factory.CreateObject(VexaNDDrive::kClassId));
  vexaND->Init();
  TzMotorPage &target = *MotorOf(*vexaND);
  target.Copy(vexaA.get(), true);
  EXPECT_EQ(target.Attr("Motor Type").GetAsString(), "Linear");
  EXPECT_EQ(target.Attr("Motor Overload Method Selection").GetAsString(),
            "I Squared T Method");
  EXPECT_EQ(target.GetModelAttribute().GetAsString().substr(0, 19),
            "NOT IN THE DATABASE");
  EXPECT_EQ(target.CustomEncoderType().GetAsString(), "Pel Incremental");
  EXPECT_EQ(target.StandardEncoderType().GetAsString(), "Travex")
      << "both lists from the first";
  EXPECT_EQ(target.Attr("Motor Overload Detection Level").GetAsString(), "0")
      << "not in the value list";

  // A VexaNV page copies only from its own class.
  std::unique_ptr<TzObject> vexaNV(
      factory.factory.CreateObject(VexaNVDrive::kClassId));
  vexaNV->Init();
  TzMotorPage &nv = *MotorOf(*vexaNV);
  nv.Copy(vexaA.get(), true);
  EXPECT_EQ(nv.Attr("Motor Type").GetAsString(), "Rotary");
}

}  // namespace
}  // namespace family_motor_page_test
