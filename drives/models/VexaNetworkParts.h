#pragma once
// How a drive of the network line makes its pages: `Parts` names the family's class for
// each page kind (void where the family has none), its default class and its gear update
// manager. Included by the drive sources of the four families.

#include "drives/motor/TzMotorValues.h"
#include "app/shell/TzMonitor.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaAnalogGearUpdateMgr.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/service/VexaAFaults.h"
#include "drives/units/ValGearRatio.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <memory>
#include <type_traits>

// The page classes every family has, named after the family: P##Homing and so on. A
// parts list adds Travex, Linear, Rotary, FullyClosed, AnalogOut and Blackbox (void where
// absent).
#define TZ_VEXA_NETWORK_PARTS(P) \
    using Index = P##Index; \
    using Homing = P##Homing; \
    using DigIn = P##DigIn; \
    using DigOut = P##DigOut; \
    using Scope = P##Scope; \
    using Motor = P##Motor; \
    using Encoder = P##Encoder; \
    using Tuning = P##Tuning; \
    using Tuningless = P##Tuningless; \
    using Resonant = P##Resonant; \
    using Vibration = P##Vibration; \
    using BodePlot = P##BodePlot; \
    using Faults = P##Faults; \
    using ServiceInfo = P##ServiceInfo; \
    using GroupMode = P##GroupMode; \
    using ControlPanel = P##ControlPanel; \
    using EcatObjects = P##PDOMapMode; \
    using OperationMode = P##OperationMode; \
    using Default = P##Default; \
    using GearUpdateMgr = P##GearUpdateMgr; \
    using ValGearRatio = P##ValGearRatio

template <class PageClass>
void VexaNetworkDrive::AddPage(Page kind)
{
    if constexpr (!std::is_void_v<PageClass>) {
        auto* page = new PageClass;
        m_pages.push_back({kind, page});
        if constexpr (std::is_base_of_v<TzMotorValues, PageClass>)
            m_motor = page;
        if (kind == Page::Linear)
            m_linear = page;
        if constexpr (std::is_base_of_v<VexaNetworkScope, PageClass>)
            m_scope = page;
        if constexpr (std::is_base_of_v<VexaAFaults, PageClass>)
            m_faults = page;
    }
}

template <class Parts>
void VexaNetworkDrive::MakeParts()
{
    m_makeDefault = [](VexaNetworkDrive* drive) -> std::unique_ptr<VexaADefault> {
        return std::make_unique<typename Parts::Default>(drive);
    };
    m_makeGearMgr = [](VexaNetworkDrive* drive) -> std::unique_ptr<VexaAnalogGearUpdateMgr> {
        auto* master = static_cast<TzUlongAttribute*>(drive->Find("1st Gear Ratio, Master Counts"));
        auto* follower = static_cast<TzUlongAttribute*>(drive->Find("1st Gear Ratio, Follower Counts"));
        auto* ratio = static_cast<TzStringAttribute*>(drive->Find("1st Gear Ratio"));
        // The typed ratio is checked and written into the counts before the row stores it.
        if (ratio && master && follower)
            ratio->AddValidation(new typename Parts::ValGearRatio(master, follower));
        return std::make_unique<typename Parts::GearUpdateMgr>(master, follower, ratio);
    };
    AddPage<typename Parts::Travex>(Page::Travex);
    AddPage<typename Parts::Index>(Page::Index);
    AddPage<typename Parts::Homing>(Page::Homing);
    AddPage<typename Parts::DigIn>(Page::DigIn);
    AddPage<typename Parts::DigOut>(Page::DigOut);
    AddPage<typename Parts::Scope>(Page::Scope);
    AddPage<typename Parts::Motor>(Page::Motor);
    AddPage<typename Parts::Linear>(Page::Linear);
    AddPage<typename Parts::Rotary>(Page::Rotary);
    AddPage<typename Parts::Encoder>(Page::Encoder);
    AddPage<typename Parts::Tuning>(Page::Tuning);
    AddPage<typename Parts::Tuningless>(Page::Tuningless);
    AddPage<typename Parts::Resonant>(Page::Resonant);
    AddPage<typename Parts::Vibration>(Page::Vibration);
    AddPage<typename Parts::BodePlot>(Page::BodePlot);
    AddPage<typename Parts::AnalogOut>(Page::AnalogOut);
    AddPage<typename Parts::Faults>(Page::Faults);
    AddPage<typename Parts::Blackbox>(Page::Blackbox);
    AddPage<typename Parts::ServiceInfo>(Page::ServiceInfo);
    AddPage<typename Parts::FullyClosed>(Page::FullyClosed);
    AddPage<typename Parts::GroupMode>(Page::GroupMode);
    AddPage<typename Parts::ControlPanel>(Page::ControlPanel);
    AddPage<typename Parts::EcatObjects>(Page::EcatObjects);
    AddPage<typename Parts::OperationMode>(Page::OperationMode);
    m_monitor = new TzMonitor;
}
