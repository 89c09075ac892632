/*
 * Shows four serial line values in a dialog and finds the machine's serial devices, giving each a
 * COM number. Values travel from the public members to the controls in Prepare and back in
 * Exchange, which OK runs before the dialog closes. The port list is rebuilt from ListPorts at
 * each opening, and the stored port is then selected again by name. ListPorts reads the per-user
 * port map and also writes to it, so merely listing ports can record new names.
 */
#include "app/online/TzCommSetup.h"

#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzAppServices.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBaudRates[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
constexpr const char* kFormats[] = {"7 Data Bits, Even Parity", "7 Data Bits, Odd Parity", "8 Data Bits, No Parity",
                                    "8 Data Bits, Even Parity", "8 Data Bits, Odd Parity"};
constexpr int kBaudLimit = 6;
constexpr int kFormatLimit = 25;
// Just fits "COM128", the longest name that kHighestPort allows.
constexpr int kPortLimit = 6;

// The kinds of serial device listed, with the description a port of the kind gets.
struct DeviceKind {
    const char* prefix;
    const char* description;
    bool usb;
    bool needsUart;
};
// The row order matters: PresentDevices sorts by row address, so new devices are numbered with
// UART ports first, then ttyUSB, then ttyACM.
constexpr DeviceKind kKinds[] = {
    {"ttyS", "Communications Port", false, true},
    {"ttyUSB", "USB Serial Port", true, false},
    {"ttyACM", "USB Communications Device", true, false},
};

// The number after the kind's prefix, or -1.
int DeviceNumber(const std::string& name, const std::string& prefix)
{
    // A bare prefix without digits is no device. Names such as "ttySAC0" pass here and fail at the
    // first non-digit below.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    int number = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // The limit is tested before the multiplication, so the number never exceeds 1000009 and
        // cannot overflow an int.
        if (name[i] < '0' || name[i] > '9' || number > 100000)
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// A standard port has a UART behind it when the kernel names its type (0: none).
bool HasUart(const fs::path& ttyDir)
{
    // A missing or unreadable type file fails the extraction and counts as no UART.
    std::ifstream type(ttyDir / "type");
    int value = 0;
    return type >> value && value != 0;
}

// The kind points into kKinds, which lives as long as the program, so copies made while sorting
// stay valid.
struct Present {
    std::string name;  // ttyUSB0
    std::string path;  // /dev/ttyUSB0
    const DeviceKind* kind;
    int number;
};

std::vector<Present> PresentDevices(const std::string& ttyClassDir, const std::string& deviceDir)
{
    std::vector<Present> found;
    std::error_code error;
    // With the error code given, a class folder that cannot be opened yields no entries instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(ttyClassDir, error)) {
        const std::string name = entry.path().filename().string();
        for (const DeviceKind& kind : kKinds) {
            const int number = DeviceNumber(name, kind.prefix);
            if (number < 0)
                continue;
            if (kind.needsUart && !HasUart(entry.path()))
                break;
            // The kernel's class entry alone is not enough: the node to open must exist in the
            // device folder too.
            const fs::path device = fs::path(deviceDir) / name;
            if (fs::exists(device, error))
                found.push_back({name, device.string(), &kind, number});
            break;
        }
    }
    // Numbers are compared as integers, so ttyUSB2 comes before ttyUSB10. A fixed order makes the
    // numbering of several new devices independent of the directory order.
    std::sort(found.begin(), found.end(), [](const Present& a, const Present& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.number < b.number;
    });
    return found;
}

void Refuse(const std::string& text, QWidget* control)
{
    TzMsgBox().Show(text, platform::MsgType::kOk | platform::MsgType::kIconWarning);
    if (control)
        control->setFocus();
}

std::string Text(const QComboBox* list)
{
    return list->currentText().toStdString();
}

// A drop-down list that runs a handler each time it is opened, before its entries show.
class DropDownList : public QComboBox {
public:
    DropDownList(QWidget* parent, std::function<void()> onDropDown) : QComboBox(parent), m_onDropDown(std::move(onDropDown))
    {
    }
    // The handler must run before the base call, which shows whatever entries the list holds by
    // then.
    void showPopup() override
    {
        m_onDropDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_onDropDown;
};

} // namespace

TzCommSetup::TzCommSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TzCommSetup"));
    setWindowTitle(QStringLiteral("PC Communications Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Communication Parameters"), this);
    auto* form = new QFormLayout(group);
    // An adapter plugged in while the dialog is open is listed when the list is opened.
    m_pPortList = new DropDownList(group, [this] { OnDropDownPort(); });
    m_pPortList->setObjectName(QString::number(kPortListId));
    m_pBaudList = new QComboBox(group);
    m_pBaudList->setObjectName(QString::number(kBaudListId));
    for (const char* baud : kBaudRates)
        m_pBaudList->addItem(QString::fromUtf8(baud));
    m_pFormatList = new QComboBox(group);
    m_pFormatList->setObjectName(QString::number(kFormatListId));
    for (const char* format : kFormats)
        m_pFormatList->addItem(QString::fromUtf8(format));
    m_pTimeout = new QLineEdit(group);
    m_pTimeout->setObjectName(QString::number(kTimeoutId));
    // Letters and signs cannot be typed, but an empty text or 99999 still can, so Exchange checks
    // the range itself.
    m_pTimeout->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pTimeout));
    form->addRow(QStringLiteral("Serial Port:"), m_pPortList);
    form->addRow(QStringLiteral("Baud Rate:"), m_pBaudList);
    form->addRow(QStringLiteral("Format:"), m_pFormatList);
    form->addRow(QStringLiteral("Timeout:"), m_pTimeout);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    layout->addWidget(buttons);
    // OK goes to the override, which closes the dialog only when Exchange succeeds; Cancel goes
    // straight to QDialog and leaves the members as they are.
    connect(buttons, &QDialogButtonBox::accepted, this, &TzCommSetup::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] {
        if (TzAppServices* services = TzAppServices::Instance())
            services->WinHelp(kHelpTopic, 1);
    });
}

void TzCommSetup::SetDeviceRoots(const std::string& ttyClassDir, const std::string& deviceDir)
{
    m_ttyClassDir = ttyClassDir;
    m_deviceDir = deviceDir;
}

// The caller sets the four members first, since this copies them into the controls. FillPorts uses
// m_strPort to find the selection.
void TzCommSetup::Prepare()
{
    m_pTimeout->setText(QString::number(m_nResponseTimeout));
    const auto choose = [](QComboBox* list, const std::string& text) {
        list->setCurrentIndex(list->findText(QString::fromStdString(text), Qt::MatchFixedString));
    };
    choose(m_pBaudList, m_strBaudRate);
    choose(m_pFormatList, m_strFormat);
    FillPorts();
}

// All checks come before the first assignment, so a refused value leaves all four members
// unchanged.
bool TzCommSetup::Exchange()
{
    bool number = false;
    // The flag turns false for an empty text and for a number too large for an int, so both end in
    // the same message as a value out of range.
    const int timeout = m_pTimeout->text().toInt(&number);
    if (!number || timeout < kMinTimeout || timeout > kMaxTimeout) {
        Refuse("Please enter an integer between " + std::to_string(kMinTimeout) + " and " +
                   std::to_string(kMaxTimeout) + ".",
               m_pTimeout);
        return false;
    }
    const std::pair<QComboBox*, int> limits[] = {{m_pBaudList, kBaudLimit}, {m_pFormatList, kFormatLimit}};
    for (const auto& [list, limit] : limits)
        if (static_cast<int>(Text(list).size()) > limit) {
            Refuse("Enter no more than " + std::to_string(limit) + " characters.", list);
            return false;
        }
    // The item data holds the bare name ("COM3"), while the visible text also carries the device
    // path. With nothing selected the port becomes empty, which is accepted.
    const std::string port = m_pPortList->currentIndex() >= 0 ? m_pPortList->currentData().toString().toStdString()
                                                               : std::string();
    if (static_cast<int>(port.size()) > kPortLimit) {
        Refuse("Enter no more than " + std::to_string(kPortLimit) + " characters.", m_pPortList);
        return false;
    }
    m_nResponseTimeout = timeout;
    m_strBaudRate = Text(m_pBaudList);
    m_strFormat = Text(m_pFormatList);
    m_strPort = port;
    return true;
}

void TzCommSetup::accept()
{
    if (Exchange())
        QDialog::accept();
}

void TzCommSetup::OnDropDownPort()
{
    // FillPorts clears the list, so the current choice is first saved in m_strPort for SelectPort
    // to find again. With nothing selected this is skipped: reading back would replace a stored
    // port that is not plugged in by an empty name.
    if (m_pPortList->currentIndex() >= 0)
        Exchange();
    FillPorts();
}

void TzCommSetup::FillPorts()
{
    m_pPortList->clear();
    std::vector<SSerInfo> ports;
    ListPorts(ports);
    for (const SSerInfo& port : ports) {
        const std::string name = DisplayName(port.strFriendlyName);
        m_pPortList->addItem(QString::fromStdString(name + "    " + port.strDevPath), QString::fromStdString(name));
    }
    SelectPort();
}

void TzCommSetup::SelectPort()
{
    // Qt selects the first entry added to an empty combo box. Resetting the index keeps an empty
    // or unmatched stored port from appearing as that entry.
    m_pPortList->setCurrentIndex(-1);
    if (m_strPort.empty())
        return;
    const QString wanted = QString::fromStdString(m_strPort);
    for (int i = 0; i < m_pPortList->count(); ++i)
        if (m_pPortList->itemData(i).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            m_pPortList->setCurrentIndex(i);
            return;
        }
    for (int i = 0; i < m_pPortList->count(); ++i)
        if (m_pPortList->itemData(i).toString().startsWith(wanted, Qt::CaseInsensitive)) {
            m_pPortList->setCurrentIndex(i);
            return;
        }
}

// The search covers the last eight characters, the length of "(COM128)", so a "COM" earlier in the
// description is not taken. "USB Serial Port (COM3)" has 22 characters: the search starts at 14,
// finds "COM" at 17 and takes 22 - 1 - 17 = 4 characters, "COM3", without the closing bracket.
std::string TzCommSetup::DisplayName(const std::string& friendlyName)
{
    if (friendlyName.size() <= 8)
        return friendlyName;
    const std::size_t at = friendlyName.find("COM", friendlyName.size() - 8);
    if (at == std::string::npos)
        return friendlyName;
    return friendlyName.substr(at, friendlyName.size() - 1 - at);
}

// Names are appended and the size of the whole list is returned, so pass an empty list to get the
// number of ports.
int TzCommSetup::GetPortNames(QStringList& names)
{
    std::vector<SSerInfo> ports;
    ListPorts(ports);
    for (const SSerInfo& port : ports)
        names << QString::fromStdString(DisplayName(port.strFriendlyName));
    return static_cast<int>(names.size());
}

// Names are settled in order of precedence: the user's map, then the fixed number of a standard
// port, then the lowest free number. The result is ordered by COM number.
void TzCommSetup::ListPorts(std::vector<SSerInfo>& ports)
{
    ports.clear();
    platform::Settings user(platform::Settings::Scope::User);
    // The names already given, by the device they stand for.
    std::map<int, std::string> mapped;  // COM number -> device
    for (const std::string& name : user.Names(TzMorvaneApp::kPortMapSection)) {
        const int number = TzMorvaneApp::ComNumber(name);
        if (number >= 1 && number <= kHighestPort)
            mapped[number] = TzMorvaneApp::DeviceOfPort("COM" + std::to_string(number));
    }
    // Zero means no name, as numbers start at 1. A device mapped under several names gets the
    // lowest here; the others are added by the last loop.
    const auto nameOf = [&](const std::string& device) {
        for (const auto& [number, path] : mapped)
            if (path == device)
                return number;
        return 0;
    };

    const std::vector<Present> present = PresentDevices(m_ttyClassDir, m_deviceDir);
    // A standard port that nobody renamed answers to its own number (COM1 is ttyS0).
    std::map<std::string, int> standard;
    for (const Present& device : present) {
        // ttyS0 gives 1 and so COM1, provided the user's map does not use that number. Such names
        // are not recorded, since the same rule finds them again next time.
        const int own = device.number + 1;
        if (device.kind->needsUart && own <= kHighestPort && !mapped.count(own) &&
            TzMorvaneApp::DeviceOfPort("COM" + std::to_string(own)) == device.path)
            standard[device.path] = own;
    }
    // Every known number is reserved before a new one is given, including those of devices now
    // unplugged. With COM1 standard and COM3 mapped to an absent adapter, two new devices get COM2
    // and COM4.
    std::set<int> taken;
    for (const auto& [number, path] : mapped)
        taken.insert(number);
    for (const auto& [path, number] : standard)
        taken.insert(number);

    std::map<int, SSerInfo> byNumber;
    for (const Present& device : present) {
        int number = nameOf(device.path);
        if (!number && standard.count(device.path))
            number = standard[device.path];
        if (!number) {
            for (int candidate = 1; candidate <= kHighestPort && !number; ++candidate)
                if (!taken.count(candidate))
                    number = candidate;
            if (!number)
                continue;  // every name is in use
            // Reserved at once, so the next new device in this pass cannot get the same number.
            taken.insert(number);
            mapped[number] = device.path;
            // A device directly in /dev is recorded by its bare name, any other by its full
            // path: a bare name holds no folder (DeviceOfPort refuses one that does).
            const bool inDev = device.path.rfind("/dev/", 0) == 0 && device.path.find('/', 5) == std::string::npos;
            // "/dev/ttyUSB0" is recorded as "ttyUSB0", while a device in another folder keeps its
            // full path.
            user.SetString(TzMorvaneApp::kPortMapSection, "COM" + std::to_string(number),
                           inDev ? device.path.substr(5) : device.path);
        }
        const std::string port = "COM" + std::to_string(number);
        // The friendly name must end in the bracketed port name, because DisplayName cuts it out
        // of the last eight characters.
        byNumber[number] = {device.path, port, std::string(device.kind->description) + " (" + port + ")",
                            device.kind->usb, device.kind->description};
    }
    // Names the user mapped to other devices that are there (links, pseudo-terminals).
    for (const auto& [number, path] : mapped) {
        // Numbers already listed keep their fuller description. Empty paths and devices that do
        // not exist are not shown, though their numbers stay reserved.
        std::error_code error;
        if (byNumber.count(number) || path.empty() || !fs::exists(path, error))
            continue;
        const std::string port = "COM" + std::to_string(number);
        byNumber[number] = {path, port, "Serial Port (" + port + ")", false, "Serial Port"};
    }
    user.Sync();
    for (auto& [number, info] : byNumber)
        ports.push_back(std::move(info));
}
