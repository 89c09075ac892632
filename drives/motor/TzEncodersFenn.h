#pragma once
// Encoders page of a Fenn drive: the motor and auxiliary feedback settings, the encoder
// output, the live feedback signals, the parameters and results of the drive's feedback
// tests, and the attributes and commands that program an intelligent motor encoder from a
// motor blob. Its visibility follows the output signal, the auxiliary encoder type and the
// motor page's encoder and automatic identification.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/motor/BlobImage.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzGearAttribute.h"
#include "platform/Observer.h"

#include <vector>

class TzEncodersFenn : public TzDrivePage<-169, legacy::kFennVersion, legacy::TablePage>, public platform::Observer {
public:
    ~TzEncodersFenn() override;

    // Under a drive without indexing (-177) "Position Feedback Source" is not stored.
    void Init() override;
    // Attaches the page and reads the values the drive's units follow.
    void AttachAndRefresh(TzDevice* device, int instance);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The encoder output of an older drive's parameter file (its output code).
    void ApplyLegacyEncoderOutput(int code);

    // The factor of a "Motor Encoder Interpolation" value 0 to 10: 2 to that power (counts
    // per line are 4 times the factor). Callers pass only selection values.
    static int GetInterpolationFactor(int index);

    TzGearAttribute& GetEncoderRatio() { return m_ratio; }
    // The unnamed test trigger (1 starts the test of the drive's mode, 0 stops it).
    TzAttribute* GetTestTrigger() const { return m_trigger; }
    // The encoder programming commands.
    TzCommand& GetResetEncoder() { return m_resetEncoder; }
    TzCommand& GetWriteEncoderMemory() { return m_writeMemory; }
    TzCommand& GetConfigureEncoderMemory() { return m_configureMemory; }

    // Steps of the encoder programming; a failure sets "Status" to its text and answers
    // false. The encoder memory's areas 0 to 3 are defined (type 1) unless they already are.
    bool ConfigureEncoderMemory();
    // Bytes 0 to 127 of the image into memory areas 0 to 3, byte by byte; the first
    // refusal ends the writes.
    bool WriteBlobData(const blob::Image& image);
    // The blob's motor data into the drive's motor page.
    void ApplyBlobToMotor(const blob::Image& image);

private:
    void ApplyPositionFeedbackRule();
    void SetStatus(const char* text);
    void Observe(TzAttribute* attribute);

    TzGearAttribute m_ratio{GetDevice()};
    TzAttribute* m_trigger = nullptr;
    TzAttribute* m_motorEncoder = nullptr;
    TzAttribute* m_motorAutoIden = nullptr;
    TzCommand m_resetEncoder{GetDevice()};
    TzCommand m_writeMemory{GetDevice()};
    TzCommand m_configureMemory{GetDevice()};
    std::vector<TzAttribute*> m_observed;
};
