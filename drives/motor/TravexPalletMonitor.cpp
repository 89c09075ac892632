#include "drives/motor/TravexPalletMonitor.h"

#include "platform/CText.h"

TravexPalletMonitor::TravexPalletMonitor(int axes) : m_axes(axes)
{
    for (int k = 0; k < axes * TravexPalletRecord::kFields; ++k)
        m_values.push_back(std::make_unique<TzLongAttribute>(m_device, 4));
}

TzLongAttribute& TravexPalletMonitor::Value(int axis, int field)
{
    return *m_values[static_cast<std::size_t>(axis * TravexPalletRecord::kFields + field)];
}

void TravexPalletMonitor::Define(TzObject* owner, int ftBase)
{
    const std::string prefix = platform::FormatC("%d", ftBase);
    int counter = 0;
    for (int a = 0; a < m_axes; ++a) {
        const std::string axis = platform::FormatC("Axis-%c", 'A' + a);
        for (int f = 0; f < TravexPalletRecord::kFields; ++f) {
            TzLongAttribute& value = Value(a, f);
            const char* field = TravexPalletRecord::kFieldNames[static_cast<std::size_t>(f)];
            value.SetObject(owner);
            value.Define(-1);
            value.SetFTNumber(platform::FormatC("%s:%02X", prefix.c_str(), ++counter));
            value.SetName(m_axes > 1 ? platform::FormatC("%s %s", axis.c_str(), field) : std::string(field));
            value.SetValue(0, TzValueOrigin::Own);
            value.SetEnabled(false);
        }
    }
}

void TravexPalletMonitor::SetFrom(const std::string& reply)
{
    const std::vector<std::int32_t> fields = TravexPalletRecord::ReplyFields(reply);
    for (std::size_t k = 0; k < m_values.size(); ++k)
        m_values[k]->SetValue(k < fields.size() ? fields[k] : 0, TzValueOrigin::Held);
}
