#pragma once
// A drive of a line other than the ASCII drives' on the port the settings map "COM3" to, as
// the windows' suites put it there: a Fenn indexing drive of the Kest protocol at node 1
// (firmware 1.51, enabled, its enable input on) or a Galt drive of DF1 at station 1 with
// the programs it keeps (SimGaltPrograms); the program started on it, the drive found by
// the suite's own scan of the node. Each request the drive takes is handed on (a Kest
// request's text; a Galt object request as "class/instance/service"), and the line stays
// silent while the suite says it is down.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "tests/app/online/GaltLine.h"
#include "tests/support/EventWait.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimGaltPrograms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

// The Galt line's program: the drive is found by the suite's own scan.
class GaltLineApp : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

class OtherLineDrive {
public:
    using Heard = std::function<void(const std::string& request)>;
    using Down = std::function<bool()>;

    // Puts the Fenn drive on a line of the Kest protocol; the start-up scan looks for no
    // family. The line's path, for "COM3".
    std::string PutFenn(Heard heard, Down down)
    {
        m_line = std::make_unique<SimDrive>(SimFraming::Kest);
        TzScanInfo scan;
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            scan.At(i).scan = 0;
        scan.Write();
        fenn.SetValue("0020", "0133");     // firmware 1.51
        fenn.SetValue("1790", "01");
        fenn.SetValue("0000", "00000001"); // with indexing
        fenn.SetValue("1590", "01");
        fenn.SetValue("0CF0", "00000001");
        fenn.SetValue("0610", "00");
        fenn.SetValue("06B0", "01");       // enabled
        fenn.SetValue("0BA0", "80000000"); // the enable input on
        m_line->SetResponder([this, heard, down](const std::string& frame) -> std::string {
            if (down && down())
                return {};
            const std::size_t before = fenn.Requests().size();
            std::string answer = fenn.Respond(frame);
            const std::vector<std::string> requests = fenn.Requests();
            for (std::size_t i = before; heard && i < requests.size(); ++i)
                heard(requests[i]);
            return answer;
        });
        return m_line->Path();
    }
    // Puts the Galt drive on a DF1 line. The line's path, for "COM3".
    std::string PutGalt(Heard heard, Down down)
    {
        m_line = std::make_unique<SimDrive>(SimFraming::Df1);
        galt.SetHandler([this, heard](const std::string& request) {
            const auto byte = [&](std::size_t at) { return std::to_string(static_cast<unsigned char>(request[at])); };
            if (heard)
                heard(byte(0) + "/" + byte(2) + "/" + byte(1));
            return galtPrograms.Handler()(request);
        });
        m_line->SetResponder([down, responder = galt.Responder()](const std::string& frame) {
            return down && down() ? std::string() : responder(frame);
        });
        return m_line->Path();
    }
    bool IsPut() const { return m_line != nullptr; }

    // The program started with the arguments, its start-up scan over, and node 1 of the
    // Fenn line scanned: the drive found, or null.
    static TzObject* StartFenn(std::unique_ptr<TzMorvaneApp>& app, const std::vector<std::string>& arguments)
    {
        app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(app->InitInstance(arguments));
        TzOnLine& online = app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        TzObject* attached = nullptr;
        std::string message;
        online.ScanNode(1, attached, message, TzOnLine::kFennScanType);
        EXPECT_NE(attached, nullptr) << message;
        return attached;
    }
    // The program started with the arguments on the DF1 line, and station 1 scanned: the
    // Galt drive found, or null.
    static TzObject* StartGalt(std::unique_ptr<TzMorvaneApp>& app, const std::vector<std::string>& arguments)
    {
        app = std::make_unique<GaltLineApp>();
        EXPECT_TRUE(app->InitInstance(arguments));
        OpenDf1Line(*app, 1000);
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(app->GetOnLine().ScanNode(1, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark)
            << message;
        return attached;
    }

    // Before the program ends: its line closed while the drive still answers.
    void CloseTheLine(TzMorvaneApp* app) const
    {
        if (m_line && app && app->HasOnLine())
            app->GetOnLine().Shutdown();
    }
    // Once the program has ended: the drive off the line.
    void Remove()
    {
        if (m_line)
            m_line->SetResponder({});
        m_line.reset();
    }

    SimKestDrive fenn{1};
    SimGaltDrive galt{1};
    SimGaltPrograms galtPrograms;

private:
    std::unique_ptr<SimDrive> m_line;
};

} // namespace tztest
