/*
 * Runs the drive's identify service when "Auto Motor Iden" is switched on and the end service when
 * it is switched off. Init prepares both commands and observes the switch and the encoder, and
 * OnOwnUpdate turns their changes into service calls or field access. The start value and the
 * values read on attaching are set under Suppress, so that loading them starts no service.
 */
#include "drives/motor/TzMotorGalt.h"

#include "app/shell/TzValAutoMotorIden.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

void TzMotorGalt::Init()
{
    TzDrivePage::Init();
    // The Galt drive keeps an object's name in its attribute 2.
    GetName()->Define(2);
    GetName()->SetValue("Motor", TzValueOrigin::Own);
    for (TzCommand* command : {&m_identify, &m_endIdentify}) {
        command->SetObject(this);
        AddCommand(command);
    }
    m_identify.Define(kIdentifyService);
    m_endIdentify.Define(kEndIdentifyService);
    TzAttribute* autoIden = Find("Auto Motor Iden");
    autoIden->AddValidation(new TzValAutoMotorIden(Find("Encoder"), autoIden));
    {
        Suppress suppress(*this);
        autoIden->SetAsString("Enabled", TzValueOrigin::Own);
    }
    Observe(Find("Encoder"));
    Observe(autoIden);
}

void TzMotorGalt::AttachAndRefresh(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    // An enabled switch read back from the drive would otherwise reach OnOwnUpdate and start the
    // identify service.
    Suppress suppress(*this);
    for (const char* name : {"Motor Model", "Motor Type", "Encoder"})
        Find(name)->Refresh(true);
    auto* autoIden = static_cast<TzBoolAttribute*>(Find("Auto Motor Iden"));
    if (autoIden->IsSupported())
        autoIden->Refresh(true);
    else
        autoIden->SetValue(false, TzValueOrigin::Own);
}

void TzMotorGalt::Copy(TzObject* source, bool withChildren)
{
    TzLegacyMotor::Copy(source, withChildren);
    auto* autoIden = static_cast<TzBoolAttribute*>(Find("Auto Motor Iden"));
    if (!autoIden->IsSupported()) {
        Suppress suppress(*this);
        autoIden->SetValue(false, TzValueOrigin::Own);
        return;
    }
    // Identification follows the base copy, so the source's values are in place before the drive
    // reads its encoder.
    if (IsOnLine() && autoIden->GetValue())
        Identify();
}

void TzMotorGalt::Identify()
{
    if (!m_identify.Execute(false))
        TzMsgBox().Show(kIdentifyFailed, platform::MsgType::kOk);
}

void TzMotorGalt::OnOwnUpdate(TzAttribute* subject)
{
    if (subject == Find("Encoder")) {
        const std::string encoder = subject->GetAsString();
        Find("Motor Encoder Interpolation")->SetEnabled(encoder == "SRS/SRM" || encoder == "Sine/Cosine");
    } else if (subject == Find("Auto Motor Iden")) {
        // Without a device, off line or under Suppress the switch is just a stored value. The
        // encoder branch above has no such test, as it sends nothing to the drive.
        if (!GetDevice() || IsSuppressed() || !IsOnLine())
            return;
        if (static_cast<TzBoolAttribute*>(subject)->GetValue())
            Identify();
        else
            m_endIdentify.Execute(true);
    }
}
