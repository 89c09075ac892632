/*
 * Enables and disables a drive through its storage and reads back whether it is enabled. Both
 * requests use the same service id with a two-character argument, and the state is read under that
 * id too. ToggleEnable reads the state first and then takes one of the two ways. Storage errors do
 * not leave these methods: they become a message box, or "not enabled" when the state is read.
 */
#include "drives/models/TzKestDevice.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/FennParameters.h"
#include "drives/models/FennStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"

#include <exception>
#include <optional>

namespace {

constexpr int kOffLineText = 33040;
// The top bit of the 32-bit input status word, set while the enable input is active. It is also
// the sign bit of the signed value that ReadLong delivers.
constexpr std::uint32_t kEnableInputBit = 0x80000000u;

bool SendEnable(TzStorage& storage, const char* data)
{
    // The argument goes out as the two characters of the string, not as a number, and the length 2
    // leaves out the terminating null. Data must therefore hold at least two characters. The
    // response is not looked at; only the success of the call is returned.
    std::optional<TzStorage::Bytes> response;
    return storage.InvokeService(0, 0, fenn::kEnableService, reinterpret_cast<const std::uint8_t*>(data), 2,
                                 response);
}

} // namespace

void TzKestDevice::Disable()
{
    if (IsOffLine() || !GetStorage())
        return;
    // The disable stops whatever the drive runs: it goes as a stop (TzDriveStop), kept while
    // the line is lost and sent first once it answers.
    if (auto* fenn = dynamic_cast<FennStorage*>(GetStorage())) {
        // The request is handed over and the method returns, so no result is reported here. Other
        // kinds of storage take the direct request below.
        fenn->GiveStop(fenn::kEnableService, "00");
        return;
    }
    try {
        SendEnable(*GetStorage(), "00");
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
    } catch (const std::exception&) {
        TzMsgBox().Show("Problem with Disable function.");
    }
}

bool TzKestDevice::IsEnabled()
{
    // Off line, without storage or after a failed read the answer is false. ToggleEnable then goes
    // on to Enable, which has its own checks before it sends anything.
    if (IsOffLine() || !GetStorage())
        return false;
    try {
        std::uint32_t value = 0;
        return GetStorage()->ReadUlong(0, 0, fenn::kEnableService, value, 1) && value == 1;
    } catch (const TzError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void TzKestDevice::ToggleEnable()
{
    if (IsEnabled())
        Disable();
    else
        Enable();
}

void TzKestDevice::Enable()
{
    if (IsOffLine() || !GetStorage()) {
        TzMsgBox().Show(TzAppStrings::Load(kOffLineText));
        return;
    }
    TzStorage& storage = *GetStorage();
    std::int32_t status = 0;
    // Without a status word nothing is enabled: the enable input's state is unknown.
    try {
        if (!storage.ReadLong(0, 0, fenn::kInputStatus, status, 4)) {
            TzMsgBox().Show("Unable to determine drive enable status. Enable failed.");
            return;
        }
    } catch (const TzError&) {
        TzMsgBox().Show("Unable to determine drive enable status. Enable failed.");
        return;
    } catch (const std::exception&) {
        TzMsgBox().Show("Problem with Enable function.");
        return;
    }
    // The cast to unsigned makes the bit test independent of the sign: 0x80000001 arrives as a
    // negative number and still counts as active. An inactive input only brings the message. The
    // request is sent all the same, so that the drive enables once the input becomes active.
    if ((static_cast<std::uint32_t>(status) & kEnableInputBit) == 0)
        TzMsgBox().Show("The Enable input is not active.  The drive will enable when the enable input is set active.");
    try {
        if (!SendEnable(storage, "01"))
            TzMsgBox().Show("Problem with Enable function.");
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
    } catch (const std::exception&) {
        TzMsgBox().Show("Problem with Enable function.");
    }
}
