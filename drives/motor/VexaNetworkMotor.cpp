/*
 * Offers the encoder choices of the motor page and handles a linear motor on a BiSS scale.
 * WarnBissAngleSearch reads the two choices, reaches the linear page through the parent drive,
 * clears the stored angle there and then prompts the user.
 */
#include "drives/motor/VexaNetworkMotor.h"

#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

namespace {

struct EncoderType {
    int value;
    const char* text;
};
constexpr EncoderType kEncoderTypes[] = {
    {1, "Incremental"},           {2, "Tamagawa Serial Incremental"}, {3, "Tamagawa Serial Absolute"},
    {4, "ZYN 22bit Serial Absolute"}, {5, "Reserved"},                {6, "Tamagawa Incremental"},
    {7, "BiSS(Renishaw Linear Scale)"}, {8, "Pel Incremental"},
};

} // namespace

void VexaNetworkMotor::Init()
{
    TzMotorValues::Init();
    auto* types = new TzLongOptions(this, 2);
    for (const EncoderType& type : kEncoderTypes)
        types->Add(type.value, type.text);
    m_encoderType.SetObject(this);
    m_encoderType.Define(907);
    m_encoderType.SetName("Encoder type");
    m_encoderType.SetOptions(types);
    m_encoderType.SetAsString("Incremental");
    m_encoderType.SetHidden(true);
    AddProperty(&m_encoderType);
}

void VexaNetworkMotor::WarnBissAngleSearch()
{
    TzMotorValues::WarnBissAngleSearch();
    // The texts are compared literally, so the second must match the entry for value 7 in
    // kEncoderTypes; rewording that entry alone would silence the warning.
    if (GetMotorType().GetAsString() != "Linear" || m_encoderType.GetAsString() != "BiSS(Renishaw Linear Scale)")
        return;
    auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent());
    if (!drive)
        return;
    drive->Wait(100);
    // A linear page without the command skips only the clearing; the message is still shown.
    if (DriveCommand* clear = ClearAngleCommandOf(drive->GetLinear()))
        clear->Execute(true);
    TzMsgBox().Show("You must do 'BiSS Commutation Angle Search' operation !!!", platform::MsgType::kOk);
}
