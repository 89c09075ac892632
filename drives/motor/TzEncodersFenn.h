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

#include <functional>
#include <vector>

namespace encoders_fenn {

// "Status" of the encoder programming, in the order a run shows them.
inline constexpr const char* kStatusWaiting = "Waiting for Start. . . . . . . . .";
inline constexpr const char* kStatusPreparing = "Preparing to program encoder...";
inline constexpr const char* kStatusOffset = "Determining commutation offset...";
inline constexpr const char* kStatusWriting = "Writing encoder data...";
inline constexpr const char* kStatusComplete = "Programming Complete";
// Its failures.
inline constexpr const char* kStatusCannotOpen = "Could not open blob file.";
inline constexpr const char* kStatusInvalid = "Invalid blob file.";
inline constexpr const char* kStatusCancelled = "Cancelled";
inline constexpr const char* kStatusUnsupportedMotor = "Unsupported blob motor type";
inline constexpr const char* kStatusCorrupted = "Corrupted or Invalid Blob File";
inline constexpr const char* kStatusNotSmartEncoder = "Blob file is not for SRS, SRM, SKS or SKM encoder(s).";
inline constexpr const char* kStatusEncoderTypeUnread = "Unable to read encoder type from drive.";
inline constexpr const char* kStatusPortSetup = "Unable to configure drive's encoder serial port.";
inline constexpr const char* kStatusInterface = "Unable to set drive's encoder interface type.";
inline constexpr const char* kStatusAddress = "Unable to set drive's encoder address.";
inline constexpr const char* kStatusReset = "Unable to reset encoder.";
inline constexpr const char* kStatusWrongEncoder = "File does not specify the actual encoder.";
inline constexpr const char* kStatusModeUnread = "Unable to read the drive's operating mode.";
inline constexpr const char* kStatusStartupTimeout = "The drive did not finish its commutation startup in time.";
inline constexpr const char* kStatusOffsetUnread = "Unable to read commutation offset from drive.";

inline constexpr const char* kRevisionWarning =
    "Warning: This process uses information from the blob file you specified\n"
    "to set up the drive to calculate commutation offset. This process was developed\n"
    "and used beginning with revision 2 of the blob definition. The blob file you have selected is\n";
inline constexpr const char* kHardwareEnable = "The drive must be hardware enabled to continue with encoder "
                                               "programming.\nEnable the drive and click OK to continue.";

} // namespace encoders_fenn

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

    // The local date the programming stamps into the blob; tests give their own.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };
    using Today = std::function<Date()>;
    // Replaces the clock (an empty function restores it); answers the previous one.
    static Today SetToday(Today today);
    // The programming's wait for the drive's commutation startup, in seconds (setting
    // "Encoder Programming"/"Commutation Startup Timeout", 30 unless set).
    static int CommutationStartupTimeout();

    // The whole programming from the blob file named by "Blob File": its outcome is the
    // last "Status" text ("Programming Complete" when it ran to the end).
    void ProgramEncoder();

    // Steps of the encoder programming; a failure sets "Status" to its text and answers
    // false. The file is read (the first 256 bytes are the image), then checked (an
    // unknown revision asks whether to go on).
    bool ReadBlobFile(blob::Image& image);
    bool VerifyBlob(const blob::Image& image);
    // "Serial Number" and today's date into the image; then the sums made again.
    void PutSerialNumber(blob::Image& image);
    void PutProgrammingDate(blob::Image& image);
    void UpdateBlobChecksums(blob::Image& image);
    // The encoder memory's areas 0 to 3 are defined (type 1) unless they already are.
    bool ConfigureEncoderMemory();
    // Bytes 0 to 127 of the image into memory areas 0 to 3, byte by byte; the first
    // refusal ends the writes.
    bool WriteBlobData(const blob::Image& image);
    // The blob's motor data into the drive's motor page.
    void ApplyBlobToMotor(const blob::Image& image);

private:
    bool SetUpEncoderPort();
    bool CheckActualEncoder(std::uint8_t blobType);
    // Velocity mode, the hardware enable, the commutation startup and the offset read;
    // the drive is disabled and back in mode 0 afterwards, whatever the outcome.
    bool MeasureOffset(std::int32_t& offset);
    bool WaitForCommutationStartup();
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
